#pragma once

#include <vector>

#include "company/challenges/ChalengeData.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace airline {

/// Runs the clock on every goal that the route network meets, and pays the awards.
class Chalenges : public engine::Component {
public:
    struct ChalengeSave {
        int idParent = 0;
        /// Game hours for which the goal has been held without a break.
        float value = 0;
        bool isFinish = false;

        void Fields(auto& field) {
            field("idParent", idParent);
            field("value", value);
            field("isFinish", isFinish);
        }
    };

    struct Chalenge : ChalengeData {
        ChalengeSave saved;

        /// The goal and its award, as rich text.
        std::string Text() const;
        float TimeShare() const { return valueToFinish > 0 ? saved.value / valueToFinish : 0; }
    };

    explicit Chalenges(const std::vector<ChalengeData>& data);

    std::vector<Chalenge> chalenges;
    /// Set at the end of the load.
    bool isUpdating = false;
    engine::Signal<> awarded;

    /// Measures every goal against the network. Any thread, under the world lock.
    void UpdateDataStart();

    std::vector<ChalengeSave> Progress() const;
    void Restore(const std::vector<ChalengeSave>& chalengesSave);

private:
    void Update() override;
    void Award(Chalenge& chalenge) const;
};

}  // namespace airline
