#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Watches what the player opens and does, and brings up the lesson or the bubble that belongs to it. So the
/// panels themselves know nothing of the tutorial.
class LessonGuide : public engine::Component {
public:
    /// How far the shop lesson has come. It is kept in the lesson's save key.
    enum Step { kUnseen, kSkipped, kBuying, kRouting, kReading, kPricing, kFinished };

    /// The close events of the shop lesson and of the company lesson.
    static void OpenTutAirplane();
    static void CallbackTutorial();

private:
    /// Turns a state that is looked at in every frame into the moments at which it changes.
    struct Watch {
        /// Gives whether it has just become true.
        bool Update(bool now) {
            const bool before = std::exchange(state, now);
            fell = before && !now;
            return now && !before;
        }

        bool state = false;
        bool fell = false;
    };

    void LateUpdate() override;
    /// Before the spotlight, so that one bubble hands over to the next before its target is missed.
    int UpdateOrder() const override { return -1; }
    void FollowShopLesson();
    static void OnAirplanePanel(int step);
    static void OnFleetList();

    Watch market_, company_, city_, airplane_, fleetList_, routeMode_, routesList_, routeDetails_, tickets_;
    bool hasSeenMarket_ = false;
    std::size_t airplanes_ = 0;
    std::size_t routes_ = 0;
};

}  // namespace airline
