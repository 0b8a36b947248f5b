#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "sim/Units.h"

namespace airline {

class City;
class SaveSnapshot;

/// The game's clock and calendar. It turns frame time into game hours, and runs the daily tick that drives
/// the economy. It updates before everything else.
class TimeController : public engine::Component {
public:
    /// The speeds of the buttons, with their labels.
    static constexpr std::array<std::pair<float, std::string_view>, 4> kSpeeds{
        {{0, "| |"}, {0.3f, "1x"}, {1, "2x"}, {1.8f, "4x"}}};

    static inline engine::Handle<TimeController> instance;

    /// Game hours to a second.
    float speed = 1;
    float speedScroll = 6;
    /// The pointer is over the speed control, so the wheel changes the speed.
    bool isEnter = false;

    /// This frame in game hours, and in passenger ticks.
    float deltaTime = 0;
    int deltaPassanger = 0;

    /// Hours into the day.
    float dayTimer = 0;
    int year = 2023;
    int dayOfYear = 95;
    int month = 1;
    int dayOfMonth = 1;
    int dayOfWeek = 0;
    int lastDayOfWeek = 0;

    /// Seconds since the last save.
    float lastTimeSave = 0;
    /// Game hours since a change of level was last announced.
    float timerUpdateLevel = 0;
    /// In whole minutes.
    std::int64_t timerAllPlayTime = 0;

    /// The date and the speed as they are shown.
    std::string text;
    std::string textSpeed;

    void BtnSetTime(float value);
    void UpdTextSpeed();
    void OnEnter() { isEnter = true; }
    void OnExit() { isEnter = false; }
    void UpdateDate();

    void Save(SaveSnapshot& snapshot) const;
    /// Into the file that the save writes, so that the menu shows after a restart what the upload sends.
    void SavePlayTime(SaveSnapshot& snapshot) const;

    static float AveragePercentForGrants(const std::vector<float>& percents);
    static void OpenPanelGrant(const std::string& city, Money summ);
    static void ClosePanelGrant() {}

    engine::Routine _NextDay();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    int UpdateOrder() const override { return -100; }

    void Load();
    void ShowWheelSpeed();
    void TurnDay();
    void RunDailyTick(int day);
    void RunWeeklyTick(int day);
    void PayGrant(City& city, int day);
    static engine::Routine _GrantsShow(std::vector<std::string> cities, std::vector<Money> sums);

    float timerAllPlayTimeSeconds = 0;
    /// The cities and the sums of the grants that the last tick paid.
    std::vector<std::string> names;
    std::vector<Money> summs;
};

}  // namespace airline
