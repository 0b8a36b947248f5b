/*
 * Judges how the company stands and acts on it: it sends achievements, announces levels, grants
 * the win and ends the game on bankruptcy. UpdateStat() works out one Standing and hands it to
 * each of these steps, so they agree with each other. Update() only advances the timers that hold
 * refreshes and level messages back. CalculateLose() is a separate path that forces a last refresh
 * when the game is lost. The announced level and the win are remembered in PlayerSave.
 */
#include "app/Utils.h"
#include "app/analytics/Achivement.h"
#include "app/analytics/MyAnalytics.h"
#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/books/Milestones.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "engine/scene/Time.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

constexpr auto kAnnouncedLevelKey = "_company_lvl_last";
constexpr auto kWinnerKey = "_winner";

/// Seconds that must have passed before a refresh or a level message, and a timer value that is past them.
constexpr float kQuietSeconds = 4;
constexpr float kDue = 5;
constexpr float kLevelNoticeSeconds = 10;

// Sends the id together with a matching statistic name, such as "win" and "win_stat".
void Achieve(std::string_view id) {
    Achivement::SendEvent(id, fmt::format("{}_stat", id));
}

/// Where a level begins and where it ends.
std::pair<std::int64_t, std::int64_t> SpanOf(int level, const std::vector<std::int64_t>& thresholds) {
    // With thresholds 100 and 300, level 0 runs from 0 to 100 and level 1 from 100 to 300. The
    // table needs an entry for the top level too, or at() throws.
    return {level == 0 ? 0 : thresholds.at(level - 1), thresholds.at(level)};
}

}  // namespace

engine::Routine MyCompany::_Start() {
    // Nothing is judged before the load has ended. After one more frame the timer is set past its
    // limit, so the next UpdateStat() goes through without the usual wait.
    co_await engine::Until([this] { return isLoad; });
    co_await engine::NextFrame();
    timerUpdateStat = kDue;
}

void MyCompany::Update() {
    // This timer stops growing once it is past the limit, as it only has to cover the start of the
    // scene.
    if (timerUpdateLevel < kDue) timerUpdateLevel += engine::Time::Delta();
    timerUpdateStat += engine::Time::Delta();
}

MyCompany::Standing MyCompany::GetStanding() const {
    return StandingAt(Hub().myLevel(), Hub().GetAllPassangerTrafficWithoutCache(), GetAllAssets());
}

MyCompany::Standing MyCompany::StandingAt(int level, int traffic, Money assets) {
    const auto [trafficFrom, trafficTo] = SpanOf(level, Hub()._levelTraffic());
    const auto [assetsFrom, assetsTo] = SpanOf(level, Hub()._levelAssets());
    const auto trafficFloor = static_cast<float>(trafficFrom);
    // Assets below the start of the level count as no gain. The division is done in double because
    // amounts of money can exceed what a float holds exactly.
    const auto assetsGained = static_cast<double>(std::max<Money>(assets - assetsFrom, 0));
    // In a level from 100 to 300, traffic of 200 gives a share of 0.5. Shares are not capped at 1,
    // so callers compare with "at least 1".
    return {.level = level,
            .traffic = traffic,
            .assets = assets,
            .trafficShare =
                (static_cast<float>(traffic) - trafficFloor) / (static_cast<float>(trafficTo) - trafficFloor),
            .assetsShare = static_cast<float>(assetsGained / static_cast<double>(assetsTo - assetsFrom))};
}

void MyCompany::UpdateStat() {
    if (!isLoad || timerUpdateStat <= kQuietSeconds) return;
    // Reset before the work, so a handler of the signal below that calls back in returns at once.
    timerUpdateStat = 0;

    const Standing standing = GetStanding();
    // The values are matched by position to the fields of Milestones. Several have the same type,
    // so a swapped pair would still compile.
    const Milestones figures{standing.traffic, GetProfit(), engine::Count(Hub().roads), Get_Revenue(),
                             standing.assets};
    // The list holds every rung reached so far, so the same ids are sent again at each refresh.
    std::ranges::for_each(figures.Reached(), Achieve);
    AnnounceLevel(standing.level);
    refreshed.Emit(standing);
    GrantWin(standing);
}

void MyCompany::AnnounceLevel(int level) const {
    const int announced = PlayerSave::GetInt(Utils::GameKey(kAnnouncedLevelKey));
    // A change during the first seconds is not lost: the stored level stays as it was, so a later
    // refresh still sees the difference.
    if (level == announced || timerUpdateLevel <= kQuietSeconds) return;

    SoundManager::Play(level > announced ? SoundManager::kLevelUp : SoundManager::kLevelDown);
    Presenter::Current().Post(
        {.text = fmt::format("{} {}", LocalizationManager::GetWord(text::kLevelChanged), level),
         .timeToClose = kLevelNoticeSeconds});
    TimeController::instance->timerUpdateLevel = 0;
    PlayerSave::SetInt(Utils::GameKey(kAnnouncedLevelKey), level);
    Achieve(fmt::format("level_{}", level));
}

void MyCompany::GrantWin(const Standing& standing) const {
    // At the top level both shares must be full as well; reaching the level is not enough.
    const bool hasItAll =
        standing.level >= kTopLevel && standing.trafficShare >= 1 && standing.assetsShare >= 1;
    if (!hasItAll || PlayerSave::GetInt(Utils::GameKey(kWinnerKey)) != 0) return;
    Achieve("win");
    // Stored before the signal goes out, so a handler that triggers another refresh finds the win
    // already granted.
    PlayerSave::SetInt(Utils::GameKey(kWinnerKey), 1);
    won.Emit();
}

void MyCompany::ChangeLevel(int value) {
    Hub().myLevel(value);
}

bool MyCompany::IsBankrupt() {
    // A balance of exactly -5,000,000 still plays on.
    return Hub().myMoney < kBankruptcyLimit;
}

void MyCompany::CalculateLose() {
    if (Hub().myMoney < 0) SoundManager::Play(SoundManager::kWarning);
    // Sent before previewMoney changes, so handlers can still compare the balance with that of the
    // previous check.
    balanceChecked.Emit();
    if (IsBankrupt()) {
        // Time is stopped at every check that finds the company bankrupt, but the loss itself is
        // handled once. After that previewMoney is left alone.
        engine::Time::SetScale(0);
        if (loseGame) return;
        Lose();
    }
    previewMoney = Hub().myMoney;
}

void MyCompany::Lose() {
    loseGame = true;
    // Skips the wait, so the screens get the final figures before they hear of the loss.
    timerUpdateStat = kDue;
    UpdateStat();
    lost.Emit();

    const GameController& hub = Hub();
    MyAnalytics::SendEvent("lose_game", {{"money", hub.myMoney},
                                         {"all_assets", GetAllAssets()},
                                         {"airplane_own", hub.GetAirplanesOwn().size()},
                                         {"airplane_leasing", hub.GetAirplanesLeasing().size()},
                                         {"roads", hub.roads.size()},
                                         {"passangers_trafic", hub.GetAllPassangerTrafficWithoutCache()},
                                         {"level", hub.myLevel()},
                                         {"revenue", Get_Revenue()},
                                         {"profit", GetProfit()},
                                         {"fly", Get_Flying()}});
}

}  // namespace airline
