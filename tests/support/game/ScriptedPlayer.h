#pragma once

#include "support/game/RoutePlanner.h"
#include "support/game/TestGame.h"

namespace airline {

/// Plays a new game in the shipped world through the functions behind the buttons, at 60 frames a second and
/// the fastest speed. A flight loses frames at each point of its path, so a coarser step would earn less.
class ScriptedPlayer {
public:
    enum class Style {
        /// Only watches.
        Idle,
        /// Each morning pays claims, repairs, drops what loses money and adds at most one airplane.
        Sensible,
        /// Takes every loan and every lease, and flies as far as the airplanes go.
        Reckless
    };

    struct Setup {
        std::uint32_t seed = 1;
        Style style = Style::Sensible;
        bool isRelaxing = false;
        /// The fares, as a multiple of the default.
        float fares = 1;
    };

    /// The company at the end of a week.
    struct Week {
        Money money = 0;
        Money assets = 0;
        int traffic = 0;
        int level = 0;
        /// By airplane class: how many are on a route, and what their flights made less their leasing rates.
        std::array<int, 5> flying{};
        std::array<Money, 5> profit{};
    };

    explicit ScriptedPlayer(const Setup& setup);

    /// Buys the lesson's airplane and puts it on the lesson's route.
    void FollowLesson();
    /// A new airplane of the type at its book rate. Null when the company's level is too low.
    AirplanePtr LeaseNew(const AirplanePlorvant& type);
    /// Puts the airplane on the route that suits it best, the runways paid for by the house. False when none
    /// does.
    bool FlyBest(const AirplanePtr& airplane);
    /// Also prints the week as a row of a table.
    const Week& PlayWeek();
    /// Stops early when the game is won or lost, or at that level. Gives the number of weeks played in all.
    int Play(int lastWeek, int untilLevel = std::numeric_limits<int>::max());

    bool HasWon() const { return hasWon_; }
    static bool HasLost();
    const std::vector<Week>& Weeks() const { return weeks_; }
    std::vector<std::string> Errors() const { return game_.log.Errors(); }

private:
    void PlaySensibly();
    void PlayRecklessly();
    void Tend(const AirplanePtr& airplane);
    void Expand();
    void Fly(const AirplanePtr& airplane, City& from, City& to);

    Setup setup_;
    TestGame game_;
    RoutePlanner planner_;
    std::vector<Week> weeks_;
    bool hasWon_ = false;
};

}  // namespace airline
