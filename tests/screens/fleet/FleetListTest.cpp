/*
 * Checks which airplanes the fleet list shows under its filters, how it builds its cards over
 * several frames, and how a dropdown reports a choice. The filter test reads the result from the
 * cards themselves, through a helper that clicks a control and returns the airplanes still on
 * show. Filters stay on from one step to the next, so each expected list depends on the clicks
 * before it.
 */
#include "screens/filters/FilterDropdown.h"
#include "screens/fleet/FleetScreenTest.h"

namespace airline {
namespace {

using FleetList = FleetScreenTest;

// Four airplanes differ in route, class and repair, so that each filter leaves a different
// selection.
TEST_F(FleetList, FiltersByRouteClassRepairAndName) {
    const AirplanePtr flying = OwnOnRoute();
    const AirplanePtr jet = Own(kRegionalJet);
    const AirplanePtr due = Own();
    const AirplanePtr broken = Own(kRegionalJet);
    due->repair.timerToRepair = 1;
    broken->repair.isBroken = true;
    const auto shownAfter = [this](ui::Element& control) {
        driver::Click(control);
        game.RunFrames(1);
        // Works on a copy of the fleet, so the erasing leaves the hub's airplanes alone. The
        // result keeps the order of purchase.
        std::vector<AirplanePtr> shown = Hub().myAirplanes;
        std::erase_if(shown, [](const AirplanePtr& airplane) { return !CardOf(airplane).btn->IsShown(); });
        return shown;
    };
    driver::Click("My airplanes");
    ExpectTidy("fleet");

    // Hides the airplane on its route. The class toggle that follows hides the turboprops, and due
    // goes with them.
    EXPECT_EQ(shownAfter(*Fleet().myAirplanesFlyFilter), std::vector({jet, due, broken}));
    EXPECT_EQ(shownAfter(*Fleet().myAirplanesLevelFilter->toggles.at(0)), std::vector({jet, broken}));
    // A repair filter overrides those two, but not the search.
    EXPECT_EQ(shownAfter(*Fleet().myAirplanesNeedRepaireFilter), std::vector({due}));
    // The two repair filters add up: the first brought due, this one brings broken too.
    EXPECT_EQ(shownAfter(*Fleet().myAirplanesMustRepaireFilter), std::vector({due, broken}));
    driver::Type(*Fleet().search->field, "no such type");
    EXPECT_TRUE(driver::Shows("No airplane matches"));
    EXPECT_EQ(shownAfter(*Fleet().search->btnClear), std::vector({due, broken}));
    // The upper-case name shows that case is ignored. It fits jet and broken, but the repair
    // filters still hide jet.
    driver::Type(*Fleet().search->field, engine::ToUpper(jet->obj->nameAirplane));
    EXPECT_EQ(shownAfter(*Fleet().search->field), std::vector({broken}));

    // Each filter's state is written to the player's settings as 1 for on.
    for (const auto* key : {"game_filter_fly", "game_filter_need_repaire", "game_filter_must_repaire"}) {
        EXPECT_EQ(PlayerSave::GetInt(key), 1) << key;
    }
}

TEST_F(FleetList, MakesTwentyCardsAFrameAndNoneTwiceWhenReopenedMeanwhile) {
    // The usual balance pays for ten airplanes only, and this test buys 61.
    Hub().myMoney = 100 * kPrice;
    for (int i = 0; i < 61; ++i) Own();
    Fleet().BtnMyAirplanes(true);
    EXPECT_EQ(Fleet().itemsBtnAirplane.size(), 20);
    // Starts over while the first filling is still under way. Its leftover cards must go, and the
    // rest follow at 20 a frame: 20, 40, 60, 61.
    Fleet().BtnMyAirplanes(true);
    game.RunFrames(4);
    EXPECT_EQ(Fleet().parentMyAirplane->Children().size(), 61);
    EXPECT_FALSE(Fleet().loadingMyAirplanes->IsShown());
}

TEST_F(FleetList, ADropdownHandsOverTheChosenItemAndNothingWhenDismissed) {
    engine::Handle<FilterDropdown> dropdown;
    ui::Screen(100, {FilterDropdown::Layout(dropdown).At(ui::Align::Center, ui::Align::Center)})
        .Build(Hub().Owner().AddChild());
    std::vector<std::string> chosen;
    const auto choose = [&chosen](const std::string& value) { chosen.push_back(value); };
    // Comes after the build, which gives the handle its dropdown. Each item has an icon, a label,
    // a value and a callback; the first goes without an icon.
    dropdown->Init({{{}, "First", "1", choose}, {engine::Sprite::Icon("luggage"), "Second", "2", choose}});

    driver::Click("First");
    // The button bears the name of the current item, so clicking "First" opens the list. Escape
    // closes it without calling back.
    driver::Press(engine::Key::Escape);
    EXPECT_FALSE(driver::Find("Second"));
    driver::Click("First");
    driver::Click("Second");
    // Neither Init nor the dismissal reported anything; the one entry is the real choice.
    EXPECT_THAT(chosen, testing::ElementsAre("2"));
    EXPECT_FALSE(driver::Find("First"));
    EXPECT_TRUE(dropdown->icon->IsShown());
}

}  // namespace
}  // namespace airline
