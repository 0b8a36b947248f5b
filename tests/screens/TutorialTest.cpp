/*
 * Goes through the game's lessons as an obedient player would, and checks that they can be
 * finished, resumed after a load and never block the screen. Obey is the motor: it looks at what
 * is being asked for, a route, a lesson panel or a bubble, does that one thing and reports whether
 * there was anything to do. Tests repeat it until it returns false, or stop partway to interfere.
 * Progress lives in Tutorial and the open bubble in CanvasTutorial, both singletons that the tests
 * read and sometimes set.
 */
#include "app/save/PlayerSaveFile.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/EventSystem.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/tutorial/LessonGuide.h"
#include "screens/tutorial/Tutorial.h"
#include "sim/transit/ThreadPath.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class TutorialTest : public GameScreenTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after it, and the game must know by
    // then that lessons are wanted.
    TutorialTest() { game.showsLessons = true; }

    static int Step() { return Tutorial::instance->shop.Progress(); }
    static CanvasTutorial& Spotlight() { return *CanvasTutorial::instance; }

    /// The texts and controls that the bubble hides, but for its target itself and what holds it.
    static std::vector<std::string> HiddenByBubble() {
        // An open bubble with a target is required, as the result is dereferenced at once.
        ui::Element& target = *Spotlight().Highlighted();
        const ui::Rect bubble = Spotlight().bubble->CanvasRect();
        std::vector<std::string> hidden;
        engine::Use<ui::EventSystem>().Walk([&](ui::Element& element) {
            const engine::Object& object = element.Owner();
            // Leaves out the bubble's own layer, and the target together with every object that
            // contains it, since a bubble beside its target naturally lies over the panel around
            // it.
            if (object.IsWithin(Spotlight().parent->Owner()) || target.Owner().IsWithin(object)) return;
            std::vector<ui::Rect> drawn;
            if (auto* label = dynamic_cast<ui::Label*>(&element)) {
                // A label is measured by its pieces of text and not by its box, which may be wider
                // than the words.
                for (const ui::Label::Piece& piece : label->Pieces())
                    drawn.push_back(ui::Rect::FromSize(piece.origin, piece.text->Size()));
            } else if (dynamic_cast<ui::Selectable*>(&element)) {
                drawn.push_back(element.CanvasRect());
            }
            for (const ui::Rect& rect : drawn) {
                // Cut to the clip rectangle first, so that whatever is scrolled out of sight does
                // not count as hidden by the bubble.
                const ui::Rect common = bubble.Intersection(rect.Intersection(element.ClipRect()));
                // An overlap must exceed 2 units both ways: a strip 2 wide and 50 high is let
                // through as a mere touch.
                if (common.Width() > 2 && common.Height() > 2) {
                    hidden.push_back(driver::Describe(element));
                    // One overlapping piece is enough, and a label with several is listed once.
                    break;
                }
            }
        });
        return hidden;
    }

    // The route step of the lesson hides some of the markers, so this also tells whether that step
    // has cleaned up after itself.
    static bool AllCitiesShow() {
        return std::all_of(Hub().cities.begin(), Hub().cities.end(),
                           [](const auto& city) { return CityMarker::Of(*city).IsShown(); });
    }

    void ReadLesson() {
        ASSERT_TRUE(Tutorial::instance->panel->IsShown());
        // The last page has no Next button, which ends the loop and leaves Close as the way out.
        while (Tutorial::instance->btnNext->IsShown()) {
            ExpectTidy("lesson-" + Tutorial::instance->title->Text());
            driver::Click(*Tutorial::instance->btnNext);
        }
        driver::Click(*Tutorial::instance->btnClose);
        game.RunFrames(3);
    }

    /// Does the one thing that the screen asks for. False when it asks for nothing.
    bool Obey() {
        // Only the first case that applies is handled, with route drawing ahead of the lesson
        // panel and the panel ahead of a bubble.
        if (RaycastCamera::instance->isMakeRoad) {
            const auto pixel = [](const City& city) {
                return engine::Camera::Main()->WorldToScreenPoint(city.Position());
            };
            engine::SaveScreenshot("lesson-route");
            // The route is always Riga to Vilnius, and FollowingTheBubblesPutsAnAirplaneToWork
            // looks for exactly that road.
            driver::Drag(pixel(CityOf("RIX")), pixel(CityOf("VNO")));
        } else if (Tutorial::instance->panel->IsShown()) {
            ReadLesson();
        } else if (Spotlight().IsOpen()) {
            // The counter names the picture and also serves the tests, which use it to stop an
            // endless lesson or to count the places visited.
            ExpectTidy(fmt::format("bubble-{}", ++bubbles));
            // One that waits for its target to be pressed must leave the rest in sight, and so must one that
            // stands on its target; one that explains may have no room beside it in a full panel.
            const bool isOnTarget =
                Spotlight().bubble->CanvasRect().Overlaps(Spotlight().Highlighted()->VisibleRect());
            if (isOnTarget || !Spotlight().btnClose->IsShown())
                EXPECT_THAT(HiddenByBubble(), testing::IsEmpty()) << Spotlight().label->Text();
            EXPECT_FALSE(Spotlight().label->Text().empty());
            // A bubble with a button is dismissed by it, while one without goes on only when its
            // target is pressed.
            driver::Click(Spotlight().btnClose->IsShown() ? *Spotlight().btnClose
                                                          : *Spotlight().Highlighted());
        } else {
            return false;
        }
        // Gives whatever the action opened time to appear, or the next call could find nothing to
        // do and end a test's loop too early.
        game.RunFrames(12);
        return true;
    }

    void SaveAndContinue() {
        // Asks again until the save is accepted, then waits until it is reported as done.
        // Restarting sooner could leave nothing complete to continue from.
        ASSERT_TRUE(game.RunUntil([] { return GameUI::instance->BtnSave(false); }));
        ASSERT_TRUE(
            game.RunUntil([] { return PlayerSaveFile::saveState == PlayerSaveFile::SaveState::Saved; }));
        game.Restart();
        // Called by hand, since GoogleTest does so only before the test body.
        SetUp();
    }

    // Starts at zero in each test, because GoogleTest builds a new fixture for each, but it is not
    // reset by SaveAndContinue.
    int bubbles = 0;
};

// The limit of 30 bubbles turns a lesson that goes round in circles into a failure instead of a
// hang.
TEST_F(TutorialTest, FollowingTheBubblesPutsAnAirplaneToWork) {
    while (Obey()) ASSERT_LT(bubbles, 30);
    EXPECT_EQ(Step(), LessonGuide::kFinished);
    EXPECT_TRUE(AllCitiesShow());
    ASSERT_TRUE(Hub().RoadBetween(CityOf("RIX"), CityOf("VNO")));

    TimeController::instance->speed = 1;
    // Profit above zero shows that the airplane has really earned on the route, not merely that it
    // was assigned.
    EXPECT_TRUE(game.RunUntil([] { return Hub().myAirplanes.at(0)->tempValues.allFlyProfit > 0; }));
}

/// The same lesson in each language, whose words take more or less room.
class TutorialInEveryLanguageTest : public TutorialTest,
                                    public testing::WithParamInterface<std::string_view> {};

TEST_P(TutorialInEveryLanguageTest, BubblesFindRoomForTheirWords) {
    // SetUp has already started the game, so the language changes while the first lesson is open.
    LocalizationManager::SetLang(GetParam());
    while (Obey()) ASSERT_LT(bubbles, 30);
    EXPECT_EQ(Step(), LessonGuide::kFinished);
}

// Names each run after its language key. GoogleTest accepts only letters, digits and underscores
// there, and no name twice, so the keys have to keep to that.
INSTANTIATE_TEST_SUITE_P(, TutorialInEveryLanguageTest, testing::ValuesIn(LocalizationManager::keys),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(TutorialTest, LessonGoesOnAfterASaveAndALoadAtEveryStep) {
    // Must be lower than the first step, or that one would not be saved and reloaded.
    int savedAt = LessonGuide::kSkipped;
    for (int round = 0; round < 60 && Step() != LessonGuide::kFinished; ++round) {
        // Each step is saved once, on arrival and before anything is done in it. After the load
        // the step must be the same, with no bubble open and no marker left hidden.
        if (Step() > savedAt) {
            savedAt = Step();
            SaveAndContinue();
            EXPECT_EQ(Step(), savedAt);
            EXPECT_TRUE(!Spotlight().IsOpen() && AllCitiesShow());
        }
        // While the screen asks for something, that is enough. The rest of the loop covers a
        // screen that is silent after a load.
        if (Obey()) continue;

        // After a load the player finds the way back to where the lesson was.
        if (Step() == LessonGuide::kBuying) {
            Open(MainPanel::Market);
            driver::Click(Hub().GetAirplaneObj(1042)->nameAirplane);
        } else if (Step() == LessonGuide::kPricing) {
            GameUI::instance->OpenPanelAirplane(Hub().myAirplanes.at(0), false);
            driver::Click(*AirplanePanel::instance->flight.btnTicketAirplane);
        } else {
            // Without a road the lesson goes on from the airplanes, and with one it goes on from
            // the routes.
            Open(Hub().roads.empty() ? MainPanel::MyAirplanes : MainPanel::Routes);
            game.RunFrames(10);
            // In this step the list alone may not bring the bubble back. Then the row is opened by
            // clicking the element that holds the RIX label.
            if (Step() == LessonGuide::kReading && !Spotlight().IsOpen())
                driver::Click(*driver::Find("RIX")->Parent());
        }
        game.RunFrames(12);
    }
    EXPECT_EQ(Step(), LessonGuide::kFinished);
}

TEST_F(TutorialTest, EscapeLeavesALessonAsItIsAndABubbleAsItsButtonWould) {
    // Presses both ways of going back, so that neither the keyboard nor the pad can close what
    // should stay.
    const auto pressBack = [this] {
        driver::Press(engine::Key::Escape);
        driver::Press(engine::PadButton::Cancel);
        game.RunFrames(2);
    };
    const auto expectBubble = [](const char* key) {
        EXPECT_TRUE(Spotlight().IsOpen());
        EXPECT_EQ(Spotlight().label->Text(), LocalizationManager::GetWord(key));
    };
    pressBack();
    EXPECT_TRUE(Tutorial::instance->panel->IsShown());
    ReadLesson();
    pressBack();
    expectBubble(text::kLessonOpenMarket);

    driver::Click(GameUI::instance->RailButton(MainPanel::Market));
    game.RunFrames(2);
    ASSERT_TRUE(Tutorial::instance->panel->IsShown());
    pressBack();
    EXPECT_TRUE(Tutorial::instance->panel->IsShown());
    // Escape has not counted as reading: the step moves from kUnseen to kBuying only once the
    // lesson has been paged through and closed.
    EXPECT_EQ(Step(), LessonGuide::kUnseen);
    ReadLesson();
    EXPECT_EQ(Step(), LessonGuide::kBuying);
    pressBack();
    expectBubble(text::kBubbleOffer);

    ASSERT_TRUE(Obey());
    expectBubble(text::kBubbleYear);
    // These bubbles can be dismissed, so going back moves the chain on by one: year, then class,
    // then buy. One press at a time is used because pressBack would skip a bubble.
    driver::Press(engine::Key::Escape);
    expectBubble(text::kBubbleClass);
    driver::Press(engine::PadButton::Cancel);
    expectBubble(text::kBubbleBuy);
    // The buy bubble waits for its target, so going back neither closes it nor the airplane's
    // panel behind it.
    pressBack();
    expectBubble(text::kBubbleBuy);
    EXPECT_TRUE(AirplanePanel::instance->panelAirplane->IsShown());
    while (Obey()) ASSERT_LT(bubbles, 30);
    EXPECT_EQ(Step(), LessonGuide::kFinished);
}

TEST_F(TutorialTest, ThePanelShortcutClosesNoDetailsUnderABubble) {
    driver::Click("Skip");
    GameUI::instance->OpenPanelAirplane(Hub().shopAirplanes.at(0), true);
    Spotlight().OpenChain(
        {{text::kBubbleYear, CanvasTutorial::Fixed(AirplanePanel::instance->btnBuyAirplane)}});
    // Calls the shortcut's handler directly while the bubble is open. The same call after Dismiss
    // has to close the panel, which proves that only the bubble held it back.
    GameUI::instance->KeyboardControl();
    EXPECT_TRUE(AirplanePanel::instance->panelAirplane->IsShown());
    EXPECT_TRUE(Spotlight().IsOpen());

    Spotlight().Dismiss();
    GameUI::instance->KeyboardControl();
    EXPECT_FALSE(AirplanePanel::instance->panelAirplane->IsShown());
}

TEST_F(TutorialTest, BubbleAfterALessonStandsUnderWhatItShows) {
    ui::Ref<> mark;
    // Climbs two levels from the bubble's parent to the element that holds the layers, so that the
    // mark can be put in as a layer of its own.
    ui::Element& layers = *Spotlight().parent->Parent()->Parent();
    ui::Stack()
        .Width(100)
        .Height(40)
        .At(ui::Align::Center, ui::Align::Center)
        .Bind(mark)
        .Build(layers.Owner());
    // Index 0 puts the mark behind its siblings, so that it does not cover the lesson or the
    // bubble.
    mark->Owner().SetSiblingIndex(0);
    // Makes the mark the only target of the bubble that follows the lesson.
    Tutorial::instance->startGameMobile.duplicates = {CanvasTutorial::Fixed(mark)};
    ReadLesson();

    ASSERT_TRUE(Spotlight().IsOpen());
    const ui::Rect bubble = Spotlight().bubble->CanvasRect();
    // The canvas's y axis points up, so standing under the mark means that the bubble's upper edge
    // is below the mark's lower one.
    EXPECT_LT(bubble.max.y, mark->CanvasRect().min.y);
    EXPECT_NEAR(bubble.Center().x, mark->CanvasRect().Center().x, 1);
}

// Japanese and Chinese break a line between any two characters, and a bubble's last line must not be left
// with only the end of a word and its full stop.
TEST_F(TutorialTest, NoJapaneseOrChineseBubbleEndsInALineOfTwoCharacters) {
    const char* const bubbles[] = {
        text::kLessonOpenMarket,   text::kBubbleOffer,       text::kBubbleYear,
        text::kBubbleClass,        text::kBubbleClassFilter, text::kBubbleRepairFilter,
        text::kBubbleBrokenFilter, text::kBubbleRoutes,      text::kBubbleRouteAirplanes,
        text::kBubbleRepairBar,    text::kBubbleFlight,      text::kBubbleTickets,
        text::kBubbleLevel,        text::kBubbleBalance,     text::kBubbleLevelBars,
        text::kBubbleTotals,       text::kBubbleRevenue,     text::kBubbleCosts,
        text::kBubbleProfit,       text::kBubbleChart,       text::kBubbleFleet,
        text::kBubbleChallenges,   text::kBubbleCloseMarket, text::kBubbleOpenFleet,
        text::kBubbleBuy,          text::kBubbleSendToRoute, text::kBubbleOpenRoutes,
        text::kBubbleOpenAirplane, text::kBubbleSetPrices};
    const auto characters = [](std::string_view text) {
        // Counts characters in UTF-8 by skipping continuation bytes, which have the form 10xxxxxx.
        // The Japanese full stop is E3 80 82: only E3 passes the test, so it counts as one.
        return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    };
    for (const std::string_view language : {"JP_jp", "CH_td"}) {
        LocalizationManager::SetLang(language);
        for (const char* key : bubbles) {
            // The same target and anchor for every text, so that only words, language and screen
            // size affect where lines break.
            Spotlight().Open(LocalizationManager::GetWord(key), true, 0, CanvasTutorial::Anchor::Bottom,
                             {CanvasTutorial::Fixed(GameUI::instance->RailButton(MainPanel::Market))});
            game.RunFrames(2);
            // The sizes differ in shape as well, from 4:3 to 20:9, since a line may break well on
            // one and badly on another.
            for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
                engine::Use<engine::Screen>().SetSize(size.x, size.y);
                const engine::TextLayout& layout = *Spotlight().label->Pieces().back().text;
                // The point lies at the left edge, one unit above the bottom, and so gives the
                // index at which the last line begins.
                const std::string lastLine = layout.Text().substr(layout.IndexAt({0, 1}));
                // At least three characters are required, with the full stop counted among them.
                EXPECT_GT(characters(lastLine), 2)
                    << language << " " << key << " at " << size.x << "x" << size.y << ": " << lastLine;
            }
            Spotlight().Dismiss();
        }
    }
}

TEST_F(TutorialTest, CompanyLessonVisitsTenPlacesOnce) {
    driver::Click("Skip");
    Open(MainPanel::Company);
    while (Obey()) ASSERT_LT(bubbles, 30);
    // An exact count, so both a place left out and one visited twice are noticed.
    EXPECT_EQ(bubbles, 10);
    Open(MainPanel::Company);
    Open(MainPanel::Company);
    // False means that neither a lesson nor a bubble has come up again.
    EXPECT_FALSE(Obey());
}

TEST_F(TutorialTest, MissingTargetOrEscapeNeverLeavesThePlayerStuck) {
    Obey();
    Obey();
    // The two calls before have read the first lesson and pressed the market button. The four
    // after read the market lesson, press the offer and dismiss the year and class bubbles, so the
    // buy bubble would be next, and without money its button cannot be pressed.
    Hub().myMoney = 0;
    for (int action = 0; action < 4; ++action) Obey();
    EXPECT_TRUE(AirplanePanel::instance->panelAirplane->IsShown());
    EXPECT_FALSE(Spotlight().IsOpen()) << "the buy button cannot be pressed";

    Hub().shopAirplanes.clear();
    // Lists the market again without offers, so that the lesson finds no target to point at.
    GameUI::instance->ShopAirplanes(true);
    LessonGuide::OpenTutAirplane();
    EXPECT_FALSE(Spotlight().IsOpen()) << "the offer is gone";

    // Jumps straight to the route step, without buying an airplane first.
    Tutorial::instance->shop.SetProgress(LessonGuide::kRouting);
    GameUI::instance->ClearScreen();
    RaycastCamera::instance->MakeRoad(true, GameUI::instance->currentAirplane);
    GameUI::instance->ShowCreateRoad("Draw");
    game.RunFrames(2);
    EXPECT_FALSE(AllCitiesShow());
    driver::Press(engine::Key::Escape);
    // Cancelling the route must bring back the markers, or the player would be left with cities
    // missing.
    EXPECT_TRUE(AllCitiesShow());
}

}  // namespace
}  // namespace airline
