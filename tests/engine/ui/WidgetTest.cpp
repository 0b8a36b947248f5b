/*
 * Exercises single widgets through the driver, then the driver's own Audit on layouts with known
 * faults. Callbacks and signals append to local lists, and the tests compare the whole list at the
 * end, so a report too many fails as surely as a missing one. Locals captured by reference outlive
 * the input that reaches them within the test. Time passes for the animator through engine.Step.
 */
#include "engine/ui/Animator.h"
#include "engine/ui/InterfaceTest.h"

namespace ui {
namespace {

using engine::Key;
using engine::PadButton;
using testing::ElementsAre;
using testing::IsEmpty;

using WidgetTest = InterfaceTest;

TEST_F(WidgetTest, DropdownListEscapesItsClipAndSwallowsThePressThatClosesIt) {
    Ref<Dropdown> choice;
    std::vector<int> chosen;
    Show({Column({Noting("beside"), Space(),
                  Stack({Scroll(Choice({"one", "two", "three"}, [&](int index) { chosen.push_back(index); })
                                    .Bind(choice))})
                      .Size(200, kTouch)})});
    driver::Click(*choice);
    // The scroll view around the dropdown is one touch target high, so an open list that were
    // clipped by it would be reported here as cut.
    EXPECT_THAT(driver::AuditAllScreens(), IsEmpty());
    driver::Click("two");
    EXPECT_THAT(driver::Texts(), ElementsAre("beside", "two"));

    driver::Click(*choice);
    driver::ClickAt(driver::Find("beside")->ScreenRect().Center());
    // The press beside the list closes it and goes no further: the button under the pointer must
    // not note a click.
    EXPECT_FALSE(choice->list->IsShown());
    EXPECT_THAT(pressed, IsEmpty());

    // Submit opens the list at two, Down moves to three, and Submit chooses index 2. The 99 set
    // afterwards is past the end and adds no report.
    for (const PadButton button : {PadButton::Submit, PadButton::Down, PadButton::Submit})
        driver::Press(button);
    choice->SetValue(99);
    EXPECT_THAT(chosen, ElementsAre(1, 2));
}

TEST_F(WidgetTest, ToggleReportsRealChangesOnlyAndIgnoresPressesWhileDisabled) {
    Ref<Toggle> toggle;
    std::vector<bool> states;
    Show({Switch({Text("Filter")}, [&](bool on) { states.push_back(on); }).Bind(toggle)});
    toggle->SetOn(true);
    driver::TapAt(toggle->ScreenRect().Center());
    toggle->SetOn(true);
    toggle->SetInteractable(false);
    driver::Click(*toggle);
    // The switch starts on, so the first SetOn(true) changes nothing. The tap reports false, the
    // second SetOn(true) reports true, and the click on the disabled switch adds nothing.
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(WidgetTest, LinkTakesItsOwnClicksAndLeavesTheRestToTheRow) {
    Ref<Label> label;
    std::vector<std::string> hovered;
    Show({Pressable(Button::Kind::Card, {Text("<link=city_7>Riga</link> has a full terminal").Bind(label)},
                    [this] { pressed.emplace_back("row"); })});
    label->onLinkClick.Connect([this](const std::string& id) { pressed.push_back(id); });
    label->onLinkHover.Connect([&](const std::string& id) { hovered.push_back(id); });
    driver::ClickLink(*label, "city_7");
    // The middle of the label lies beyond the link, which is its first word, so this click falls
    // through to the row. Leaving the link is what reports the empty id.
    driver::Click(*label);
    EXPECT_THAT(pressed, ElementsAre("city_7", "row"));
    EXPECT_THAT(hovered, ElementsAre("city_7", ""));
}

TEST_F(WidgetTest, PairSetsItsValueAtTheRightAndGivesUpTheNameFirst) {
    Ref<Label> pair;
    Show({PairText().Width(200).Bind(pair)});
    pair->SetText("A name that is much too long for this row: -1,000.00$");
    // The text is split at the colon. The value comes first in the pieces and keeps its full
    // length, and the name is shortened to end before the value begins.
    const std::vector<Label::Piece> pieces = pair->Pieces();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].text->Text(), "-1,000.00$");
    EXPECT_NEAR(pieces[0].origin.x + pieces[0].text->Size().x, pair->CanvasRect().max.x, 1);
    EXPECT_FALSE(pieces[0].text->IsTruncated());
    EXPECT_LT(pieces[1].origin.x + pieces[1].text->Size().x, pieces[0].origin.x);

    pair->SetText("No value yet");
    EXPECT_EQ(pair->Shaped().Text(), "No value yet");
}

TEST_F(WidgetTest, LiftedElementKeepsItsPlaceFollowsItsContentAndGoesBack) {
    Ref<> lit, below, layer;
    Ref<Label> note;
    Show({Column({Noting("above"), Card({Text("Short").Wrapped().Bind(note), Noting("lit")}).Bind(lit),
                  Noting("below").Bind(below)})
              .Width(200),
          Scrim({}, {}).Bind(layer)});
    const Rect place = lit->ScreenRect();
    const Rect next = below->ScreenRect();
    // The card moves to the layer above the scrim, where it can be clicked. Its place in the
    // column stays reserved, or the button below would move up.
    Lift(*lit, layer->Owner());
    EXPECT_EQ(lit->ScreenRect(), place);
    EXPECT_EQ(below->ScreenRect(), next);
    driver::Click("lit");

    note->SetText("Long enough to take more than one line");
    const Rect grown = lit->ScreenRect();
    EXPECT_GT(grown.Height(), place.Height());
    PutBack(*lit);
    // An equal rect after the return shows that the reserved place grew along with the lifted
    // card, so nothing jumps when it goes back.
    EXPECT_EQ(lit->ScreenRect(), grown);
    // Back in the column the card lies under the scrim again, and the driver throws for a button
    // it cannot reach.
    EXPECT_THROW(driver::Click("lit"), std::runtime_error);
    EXPECT_THAT(pressed, ElementsAre("lit"));
}

TEST_F(WidgetTest, FocusScrollsAListAndPassesOverWhatAPanelCovers) {
    Node list = Column();
    for (int row = 0; row < 30; ++row) list.Add(Noting(std::to_string(row)));
    // The panel's right edge is at 1280 - 308 = 972 and its left edge at 672, so it lies over the
    // middle button and leaves the last one open.
    Show({Row({Scroll(list), Noting("covered").Width(300), Noting("free").Width(300)}).Items(Align::Stretch),
          Panel({}).Width(300).Floating(Align::End, Align::Stretch, {-308, 0})});
    // The first Down focuses row 0, so the thirtieth reaches row 29, which must then be scrolled
    // wholly into sight.
    for (int step = 0; step < 30; ++step) driver::Press(Key::Down);
    EXPECT_EQ(driver::Find("29")->VisibleRect(), driver::Find("29")->CanvasRect());
    for (const Key key : {Key::Enter, Key::Right, Key::Enter}) driver::Press(key);
    EXPECT_THAT(pressed, ElementsAre("29", "free"));
}

TEST_F(WidgetTest, ListStopsAtItsEndsAndComesBackWhenItShrinks) {
    Ref<ScrollView> view;
    Ref<> content;
    Show({Scroll(Stack().Height(2000).Bind(content)).Bind(view)});
    driver::Wheel(*view, 5);
    EXPECT_EQ(view->Position(), 0);
    // This drags the bar at the right edge from top to bottom. Dragging the content itself
    // downward would leave the list at its start.
    driver::Drag({1278, 700}, {1278, 1});
    EXPECT_EQ(content->CanvasRect().min.y, 0);
    content->EditLayout().height = 100;
    // Content of 100 is shorter than the view, so the old scroll position no longer holds and its
    // top returns to 720.
    EXPECT_EQ(content->CanvasRect().max.y, 720);
}

TEST_F(WidgetTest, NumericFieldKeepsItsSelectionWhenALetterIsTyped) {
    Ref<TextField> field;
    Show({Entry("Price").Bind(field)});
    field->isNumeric = true;
    driver::Type(*field, "1,250$");
    // The refused letter must leave the text alone: a field that cleared its selection before
    // checking the letter would end up empty.
    driver::Type(*field, "x");
    EXPECT_EQ(field->Text(), "1250");
}

TEST_F(WidgetTest, AnimatorClosesOnceUnlessReopenedAndLeavesTheOpacityAlone) {
    Ref<> panel;
    Ref<Animator> animator;
    Show({Panel({}).Bind(panel).Attach<Animator>([&](Animator& added) { animator = added; })});
    panel->opacity = 0.5f;
    int closings = 0;
    animator->closed.Connect([&] { ++closings; });
    const auto play = [&](std::string_view state, int frames) {
        animator->Play(state);
        while (frames-- > 0) engine.Step();
    };
    play("open", 20);
    // Three frames are too few for the closing to end, and reopening has to cancel it, so closed
    // stays silent until the last play.
    play("close", 3);
    play("open", 20);
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(panel->Opacity(), 0.5f);
    play("close", 20);
    EXPECT_EQ(closings, 1);
}

TEST_F(WidgetTest, GraphNamesThePointUnderThePointer) {
    Ref<LineGraph> graph;
    Show({Graph().Size(400, 200).Bind(graph)});
    graph->AddPoint("costs", 0, 0);
    graph->AddPoint("costs", 1, 0);
    graph->AddPoint("revenue", 1, 80);
    std::string hovered;
    graph->pointHovered.Connect(
        [&](const std::string& name, int index) { hovered = name + std::to_string(index); });
    graph->nothingHovered.Connect([&] { hovered = "none"; });
    const Rect plot = graph->ScreenRect().Grown(-8);
    // Coordinates run from 0 to 1 across and 0 to 80 upward, so the top right corner is the first
    // revenue point, index 0, and the bottom right the second cost point, index 1. The first entry
    // is a written-out pair because the type of the list is deduced from it.
    for (const auto& [point, expected] :
         {std::pair(plot.max, "revenue0"), {plot.Center(), "none"}, {{plot.max.x, plot.min.y}, "costs1"}}) {
        driver::MoveTo(point);
        EXPECT_EQ(hovered, expected);
    }
}

TEST_F(WidgetTest, AuditFindsWhatSticksOutOrIsMissing) {
    Show({Card({Noting("tall")}).Size(200, 30), Noting("away").Floating(Align::End, Align::End, {50, 0}),
          Icon("no_such_icon"), Text("<sprite name=unknown>")});
    using testing::Contains, testing::HasSubstr;
    const std::vector<std::string> faults = driver::Audit();
    for (const char* fault : {"sticks out", "is off the screen", "no_such_icon", "lacks unknown"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
}

TEST_F(WidgetTest, AuditFindsTextDrawnOverTextOrAnotherControlButNotUnderACover) {
    struct Case {
        const char* name;
        Node layout;
        // A part of the expected message, or null where the audit must find nothing.
        const char* fault;
    };
    const Node badge =
        Chip(Text("New"), color::kOrange, color::kOnAccent).Floating(Align::Center, Align::Center);
    const Case cases[] = {
        {"stacked", Stack({Text("Departures"), Text("Arrivals")}).Size(200, 40), "overlaps"},
        {"badge on a label", Stack({Noting("Buy airplane"), badge}), "overlaps"},
        {"floating over a control",
         Stack({Noting("Save the game"), Text("Sold").At(Align::Start, Align::Center)}),
         "runs over the control"},
        {"control over a text", Stack({Text("A long line of words"), IconButton("close", {})}).Width(200),
         "runs under the control"},
        {"label on its button", Noting("Save the game"), nullptr},
        {"lines that touch", Column({Text("One"), Text("Two"), Text("Three")}), nullptr},
        {"panel over texts",
         Stack({Text("Below"), Panel({Text("Above")}).Floating(Align::Stretch, Align::Stretch)}), nullptr},
    };
    for (const Case& test : cases) {
        Element& screen = Screen(0, {test.layout}).Build(engine.Root());
        const std::vector<std::string> faults = driver::Audit();
        if (test.fault) {
            EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(test.fault))) << test.name;
        } else {
            EXPECT_THAT(faults, IsEmpty()) << test.name;
        }
        // The screen is taken down and a step run before the next case, so that its texts do not
        // count as overlapping with the next layout.
        screen.Owner().Destroy();
        engine.Step();
    }
}

}  // namespace
}  // namespace ui
