/*
 * Checks how the pointer behaves over interface elements that lie above the globe: who gets the
 * wheel, how long cards and hints stay, and which cursor is shown. The fixture adds a small panel
 * to the running globe, and ScreenSpy records what the elements ask the game screen to show. Most
 * tests use the mouse, the last one the software cursor that CheckUIRaycast moves.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "globe/GlobeFixture.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/pointer/CodeAirportShow.h"
#include "globe/pointer/CursourPointer.h"
#include "globe/pointer/MoveToCursor.h"
#include "support/engine/UiDriver.h"

namespace airline {
namespace {

constexpr engine::Vec2 kEmptySpace{1200, 20};

/// An airport code, a hint and a button in a small panel.
class Pointer : public GlobeFixture {
protected:
    Pointer() {
        engine::Build(game.GetEngine().Root(), "Screen", [this](engine::Object& root) {
            ui::Node panel =
                ui::Panel({ui::Text("RIX").Bind(code), ui::Card({ui::Text("?")}).Bind(hint),
                           ui::Pressable(ui::Button::Kind::Normal, {ui::Text("Go")}).Bind(button)});
            ui::Ref<> canvas;
            ui::Screen(0, {panel.At(ui::Align::Start, ui::Align::Start)}).Bind(canvas).Build(root);
            // The components are added after Build, once the refs have elements to point to.
            code->Owner().Add<CodeAirportShow>().city = CityOf("RIX");
            hint->Owner().Add<MoveToCursor>("m_85");
            button->Owner().Add<CursourPointer>();
            check = CheckUIRaycast::AddTo(root, canvas->Owner());
        });
        game.RunFrames(1);
    }

    ui::Ref<> code, hint, button;
    engine::Handle<CheckUIRaycast> check;
};

TEST_F(Pointer, APanelKeepsThePointerFromTheGlobeUnlessItIsTagged) {
    MoveTo(kEmptySpace);
    EXPECT_FALSE(check->isRaycastToUI());
    MoveTo(hint->ScreenRect().Center());
    EXPECT_TRUE(check->isRaycastToUI());
    const float zoom = Camera().orthographicSize;
    ui::driver::Wheel(*hint, 1);
    EXPECT_EQ(Camera().orthographicSize, zoom);

    // No frame runs between the tagging and the check, so the tag has to be looked up at the call
    // itself.
    hint->GetCanvas().Walk([](ui::Element& element) { element.Owner().tag = CheckUIRaycast::kIgnoreTag; });
    EXPECT_FALSE(check->isRaycastToUI());
}

TEST_F(Pointer, AnAirportCodesCardOutlastsThePointerByAMoment) {
    ui::driver::Click(*code);
    EXPECT_EQ(screen.opened, &CityOf("RIX"));
    MoveTo(kEmptySpace);
    // MoveTo has already run one frame, so the card is still there four frames after the pointer
    // left and gone after eight.
    game.RunFrames(3);
    EXPECT_EQ(screen.card, &CityOf("RIX"));
    game.RunFrames(4);
    EXPECT_EQ(screen.card, nullptr);
}

TEST_F(Pointer, AHintGoesWhenItsElementIsHidden) {
    ui::driver::Hover(*hint);
    EXPECT_EQ(screen.message, "m_85");
    hint->Hide();
    // Hiding must clear the message at once, without a frame and without the pointer moving away.
    EXPECT_EQ(screen.message, "");
}

TEST_F(Pointer, TheHandSuitsTheScreensHeight) {
    auto& display = engine::Use<engine::Screen>();
    // The heights sit on the edges between sizes: 1080 still takes 2x, while 1081 takes 3x.
    for (const auto& [height, size] : {std::pair(720, "1x"), {1080, "2x"}, {1081, "3x"}, {1441, "4x"}}) {
        // The texture is static and would carry over from the previous height, so it is emptied to
        // be chosen anew.
        CursourPointer::texture = {};
        display.SetSize(1280, height);
        ui::driver::Hover(*button);
        EXPECT_THAT(display.GetCursor().image.Name(), testing::HasSubstr(size));
        EXPECT_TRUE(display.GetCursor().image.Exists());
        MoveTo(kEmptySpace);
        EXPECT_FALSE(display.GetCursor().image);
    }
}

TEST_F(Pointer, TheSoftwareCursorSelectsHoversAndClicks) {
    const auto pointAt = [&](ui::Element& element) {
        check->SetCursorPosition(element.ScreenRect().Center());
        check->MouseRaycast();
        game.RunFrames(1);
    };
    pointAt(*button);
    EXPECT_TRUE(button->Owner().Get<ui::Selectable>().HasFocus());
    // Over the button the second cursor image is shown, over the plain hint the first.
    EXPECT_TRUE(check->cursourPointer[1]->IsShown());
    pointAt(*hint);
    EXPECT_EQ(screen.message, "m_85");
    EXPECT_TRUE(check->cursourPointer[0]->IsShown());
    pointAt(*code);
    EXPECT_EQ(screen.message, "");
    // Pointing alone opened the city; no button was pressed.
    EXPECT_EQ(screen.opened, &CityOf("RIX"));
}

}  // namespace
}  // namespace airline
