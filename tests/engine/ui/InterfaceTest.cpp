/*
 * Builds small interfaces, drives them with simulated pointer, keys and text, and checks layout,
 * shaping and input. Bind ties a Ref to an element, so the refs are used after Show has built the
 * tree. Buttons made by Noting append their name to the shared list pressed, whose order tells
 * which took input. Rects are read right after a change with no Step between, and their
 * coordinates grow upward.
 */
#include "engine/ui/InterfaceTest.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/engine/Offscreen.h"

namespace ui {
namespace {

using engine::Key;
using testing::ElementsAre;

TEST_F(InterfaceTest, RowsShareTheirRoomAndFollowTheScreen) {
    Ref<> fixed, one, two;
    Show({Row({Stack().Size(100, 20).Bind(fixed), Stack().Grow().Bind(one), Stack().Grow(2).Bind(two)})
              .Pad(30)
              .Gap(20)});
    // The row has 1280 - 60 of padding - 40 of gaps - 100 = 1080 left, shared 1 to 2 as 360 and
    // 720. The fixed box is centred in height: (720 - 20) / 2 = 350.
    EXPECT_EQ(fixed->ScreenRect(), Rect({30, 350}, {130, 370}));
    EXPECT_EQ(one->Size().x, 360);
    EXPECT_EQ(two->CanvasRect().max.x, 1250);

    one->Hide();
    engine::Use<engine::Screen>().SetSize(3840, 1440);
    // Twice the height doubles the scale, so the canvas is 1920x720. The hidden box gives up its
    // share and its gap: 60 of padding, 100 and one gap of 20 make 180.
    EXPECT_EQ(fixed->ScreenRect(), Rect({60, 700}, {260, 740}));
    EXPECT_EQ(two->Size().x, 1920 - 180);
}

TEST_F(InterfaceTest, WrappedTextPushesItsNeighbourDownAndAuditSeesWhatIsCut) {
    Ref<Label> note;
    Ref<> below;
    Show({Column({Text("Short").Wrapped().Bind(note),
                  Text("Far too long to fit in here at any size").Bind(below)})
              .Width(100)});
    const float before = below->CanvasRect().max.y;
    note->SetText("Long enough for a second line");
    EXPECT_LE(below->CanvasRect().max.y, before - font::kBody.lineHeight);
    EXPECT_THAT(driver::Audit(), ElementsAre(testing::HasSubstr("is cut short")));
}

TEST_F(InterfaceTest, OnlyChangedTextInSightIsShaped) {
    Node list = Column();
    for (int row = 0; row < 1000; ++row) list.Add(Stack({Text(fmt::format("Row {}", row))}).Height(72));
    Show({Scroll(list), Text("Hidden").Hidden()});
    const std::size_t before = engine::TextLayout::ShapedCount();
    engine::RenderFrame();
    const std::size_t shaped = engine::TextLayout::ShapedCount();
    // 720 / 72 is 10 rows in sight, and 12 leaves room for rows cut by the edges.
    EXPECT_LE(shaped - before, 12);
    engine.Step();
    engine::RenderFrame();
    EXPECT_EQ(engine::TextLayout::ShapedCount(), shaped);
}

TEST_F(InterfaceTest, ClickNeedsPressAndReleaseOnTheButtonAndDraggingAListIsNoClick) {
    Node list = Column();
    for (int row = 0; row < 40; ++row) list.Add(Noting(std::to_string(row)));
    Show({Scroll(list)});
    const Vec2 start = driver::Find("10")->ScreenRect().Center();
    driver::Drag(start, start + Vec2(0, 2 * kTouch));
    EXPECT_THAT(pressed, testing::IsEmpty());
    // The drag moved the list up by two rows, so the point where 10 stood now holds 12.
    driver::ClickAt(start);
    driver::Click("39");
    EXPECT_THAT(pressed, ElementsAre("12", "39"));
}

TEST_F(InterfaceTest, DialogKeepsThePointerAndTheFocusToItself) {
    Ref<> dialog;
    Ref<Button> off;
    Show({Column({Noting("behind")}),
          Dialog(300, {Noting("first"), Noting("off").Bind(off), Noting("last")}, [&] {
              dialog->Hide();
          }).Bind(dialog)});
    off->SetInteractable(false);
    dialog->Show();
    driver::ClickAt(driver::Find("behind")->ScreenRect().Center());
    for (const Key key : {Key::Down, Key::Up, Key::Enter, Key::Down, Key::Enter, Key::Escape, Key::Enter,
                          Key::Tab, Key::Space}) {
        driver::Press(key);
    }
    // The first Enter presses first, the next Down skips the disabled button to last, and the
    // Enter after Escape finds nothing to press.
    EXPECT_THAT(pressed, ElementsAre("first", "last", "behind"));
}

TEST_F(InterfaceTest, FieldEditsWholeCharactersAndKeepsPasswordsOffTheClipboard) {
    Ref<TextField> field;
    Show({Column({Entry("Search").Bind(field)})});
    driver::Type(*field, "Rīga東京");
    for (const Key key : {Key::Backspace, Key::Home, Key::Right, Key::Delete}) driver::Press(key);
    EXPECT_EQ(field->Text(), "Rga東");
    EXPECT_FALSE(driver::Shows("Search"));

    auto& input = engine::Use<engine::Input>();
    input.SetClipboard("pasted\n");
    field->isPassword = true;
    input.Set(Key::Control, true);
    // Had the password been copied, pasting would put it back; instead the old clipboard text
    // replaces the selection, without its line break.
    for (const Key key : {Key::A, Key::C, Key::V}) driver::Press(key);
    EXPECT_EQ(field->Text(), "pasted");
}

TEST_F(InterfaceTest, SliderReportsEveryRealChangeFromCodeOrPointer) {
    Ref<Slider> slider;
    std::vector<float> values;
    Show({Range(10, 50, 10, [&](float value) { values.push_back(value); }).Width(420).Bind(slider)});
    slider->wholeNumbers = true;
    slider->SetValue(5);
    slider->SetValue(99);
    driver::Click(*slider);
    driver::Press(Key::Left);
    // 5 is held to 10, which the slider has already, so it is not reported. 99 is held to 50, the
    // middle is 10 + 40 / 2 = 30, and the key takes off 2.
    EXPECT_THAT(values, ElementsAre(50, 30, 28));
}

TEST_F(InterfaceTest, MirrorLetsThePointerThroughAScrim) {
    Ref<> lit;
    Ref<Mirror> mirror;
    Show({Column({Noting("lit").Bind(lit), Noting("dark")}), Scrim({Node::Of<Mirror>().Bind(mirror)}, {})});
    mirror->source = lit;
    driver::Click("lit");
    EXPECT_THROW(driver::Click("dark"), std::runtime_error);
    EXPECT_THAT(pressed, ElementsAre("lit"));
}

}  // namespace
}  // namespace ui
