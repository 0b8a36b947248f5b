/*
 * Composes Node descriptions into the stock of panels, texts, buttons and inputs; their elements
 * are made only when the result is built. Larger widgets call smaller ones and then override them:
 * layout setters just write a field, so the last call in a chain wins. Control is the shared base
 * of buttons, switches and dropdowns, and Word that of the localized texts.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace ui {
namespace {

Node Gauge(Image::Kind kind) {
    return Node::Of<Image>().Ink(color::kAccent).With<Image>([kind](Image& image) { image.kind = kind; });
}

// Gives at least a touch-sized area in both directions, with the content in a centred row. Callers
// replace what differs: MenuItem sets Justify to Start, and IconButton sets the padding to 0.
template <class T>
Node Control(Nodes content) {
    return Node::Of<T>(Flow::Row, std::move(content))
        .MinHeight(kTouch)
        .MinWidth(kTouch)
        .Pad(kGap, 0)
        .Gap(8)
        .Justify(Align::Center);
}

}  // namespace

Node Screen(int sortOrder, Nodes children) {
    return Node::Of<Canvas>(Flow::Stack, std::move(children)).With<Canvas>([sortOrder](Canvas& canvas) {
        canvas.sortOrder = sortOrder;
    });
}

Node Stack(Nodes children) {
    return Node::Of<Element>(Flow::Stack, std::move(children));
}

Node Row(Nodes children) {
    return Node::Of<Element>(Flow::Row, std::move(children)).Gap(8);
}

Node Column(Nodes children) {
    return Node::Of<Element>(Flow::Column, std::move(children));
}

Node Grid(float cellWidth, Nodes children) {
    return Node::Of<Element>(Flow::Grid, std::move(children)).Cells(cellWidth).Gap(kGap);
}

// An empty element that grows takes up the spare room, which in ValueRow pushes the value to the
// far end.
Node Space() {
    return Stack().Grow();
}

Node Divider() {
    return Stack().Height(1).Surface({color::kDivider});
}

Node Scroll(Node content) {
    return Node::Of<ScrollView>(Flow::Stack, {std::move(content)}).Grow();
}

Node Panel(Nodes children) {
    return Column(std::move(children))
        .Pad(kPadding, kGap)
        .Gap(kGap)
        .Surface(kPanelBox)
        .With([](Element& panel) { panel.castsShadow = true; });
}

Node Card(Nodes children) {
    return Column(std::move(children)).Pad(14, kGap).Gap(4).Surface(kCardBox);
}

Node Scrim(Nodes children, Action onCancel) {
    return Stack(std::move(children))
        .Surface({color::kScrim})
        .With([onCancel = std::move(onCancel)](Element& scrim) {
            scrim.isModal = true;
            if (onCancel) scrim.onCancel.Connect(onCancel);
        });
}

// The returned node is the scrim, not the panel inside it, so a handle bound to the result shows
// and hides the whole dialog. Pad(20) and Gap(kPadding) replace the values from Panel, while the
// later Pad(kGap) belongs to the scrim and keeps the panel off its edges.
Node Dialog(float width, Nodes children, Action onCancel) {
    return Scrim({Panel(std::move(children))
                      .Pad(20)
                      .Gap(kPadding)
                      .Width(width)
                      .At(Align::Center, Align::Center)},
                 std::move(onCancel))
        .Pad(kGap)
        .Hidden();
}

// Puts the title first and the close button last, whatever tools stand between. The title grows,
// so the tools gather at the other end, and its minimum of 120 keeps them from squeezing it away.
Node Header(Node title, Nodes tools, Node closeButton) {
    tools.insert(tools.begin(), std::move(title.Grow().MinWidth(120)));
    tools.push_back(std::move(closeButton));
    return Row(std::move(tools)).Height(kTouch).Gap(kGap);
}

Node Text(std::string text) {
    return Node::Of<Label>().With<Label>([text = std::move(text)](Label& label) { label.SetText(text); });
}

Node Word(std::string key) {
    return Node::Of<Label>().With<Label>([key = std::move(key)](Label& label) {
        // Looked up when the step runs, not when the word is described. With no localizer set, the
        // key itself is shown.
        const auto& localize = engine::Use<EventSystem>().localize;
        localize ? localize(label, key) : label.SetText(key);
    });
}

Node Heading(std::string key) {
    return Word(std::move(key)).Font(font::kHeading);
}

Node Caption(std::string key) {
    return Word(std::move(key)).Font(font::kCaption).Ink(color::kSecondary);
}

Node Note(std::string key) {
    return Word(std::move(key)).Ink(color::kSecondary).Wrapped();
}

// The icon is added only when one is named, so a row without it starts at its word. `value` is
// filled in at build time and has to stay in place until then.
Node ValueRow(std::string_view icon, std::string key, Ref<Label>& value) {
    Node row = Row().MinHeight(24);
    if (!icon.empty()) row.Add(Icon(icon, 16).Ink(color::kSecondary));
    return row.Add(Word(std::move(key)).Ink(color::kSecondary))
        .Add(Space())
        .Add(Text().Font(font::kValue).Bind(value));
}

Node PairText() {
    return Text().Showing(Label::Form::Pair).MinHeight(24);
}

Node StatTile(std::string_view icon, std::string key, Ref<Label>& value) {
    return Card({Row({Icon(icon, 16), Word(std::move(key)).Font(font::kSmall)}).Gap(6).Ink(color::kSecondary),
                 Text().Font(font::kSubheading).Showing(Label::Form::WithoutIcons).Bind(value)})
        .Pad(10, 8)
        .Gap(2)
        .Grow();
}

Node Chip(Node content, Color fill, Color ink) {
    return Row({std::move(content)}).Pad(7, 0).Height(22).Surface({fill, kChipRadius}).Ink(ink);
}

// A square of 10 with a corner radius of 5 comes out as a dot. It starts hidden, so a caller needs
// a handle to it to show it.
Node NewMark() {
    return Stack()
        .Size(10, 10)
        .Surface({color::kOrange, 5})
        .Floating(Align::End, Align::Start, {-5, -5})
        .Hidden();
}

// The sprite is made here and captured by the step, so the closure does not hold the string_view.
Node Icon(std::string_view icon, float size) {
    return Node::Of<Image>()
        .Size(size, size)
        .With<Image>([sprite = engine::Sprite::Icon(icon)](Image& image) { image.sprite = sprite; });
}

Node Picture(engine::Sprite sprite, float radius) {
    return Node::Of<Image>().With<Image>([sprite, radius](Image& image) {
        image.sprite = sprite;
        image.style = {.radius = radius, .fit = engine::SpriteStyle::Fit::Cover};
    });
}

Node Bar(Color color, float height) {
    return Gauge(Image::Kind::Bar).Ink(color).Height(height);
}

Node Ring(float size) {
    return Gauge(Image::Kind::Ring).Size(size, size);
}

Node Spinner(float size) {
    return Gauge(Image::Kind::Spinner).Size(size, size);
}

Node Graph() {
    return Node::Of<LineGraph>().Grow();
}

Node Pressable(Button::Kind kind, Nodes content, Action onClick) {
    return Control<Button>(std::move(content))
        .With<Button>([kind](Button& button) { button.kind = kind; })
        .OnClick(std::move(onClick));
}

Node TextButton(std::string key, Action onClick, std::string_view icon, Button::Kind kind) {
    Node button = Pressable(kind, {}, std::move(onClick)).Pad(kPadding, 0);
    if (!icon.empty()) button.Add(Icon(icon));
    return button.Add(Word(std::move(key)).Font(font::kStrong));
}

Node MainButton(std::string key, Action onClick, std::string_view icon) {
    return TextButton(std::move(key), std::move(onClick), icon, Button::Kind::Main);
}

Node IconButton(std::string_view icon, Action onClick, Button::Kind kind) {
    return Pressable(kind, {Icon(icon)}, std::move(onClick)).Pad(0).Size(kTouch, kTouch);
}

Node CloseButton(Action onClick) {
    return IconButton("close", std::move(onClick));
}

// Nothing here marks the current tab. Button::TargetLook draws a tab as chosen while it is
// selected or not interactable.
Node Tab(Node label, Action onClick) {
    return Pressable(Button::Kind::Tab, {std::move(label.Font(font::kStrong))}, std::move(onClick))
        .Pad(18, 0);
}

Node Tabs(Nodes tabs) {
    return Row(std::move(tabs)).Gap(0).Surface(kCardBox);
}

Node Switch(Nodes content, std::function<void(bool)> onChange) {
    return Control<Toggle>(std::move(content)).With<Toggle>([onChange = std::move(onChange)](Toggle& toggle) {
        if (onChange) toggle.onValueChanged.Connect(onChange);
    });
}

Node MenuList(Node rows, Action onCancel) {
    // Rows from MenuItem are at least kTouch high, so about eight show before the list has to
    // scroll.
    constexpr float kTallest = 8.5f * kTouch;
    return Node::Of<Flyout>(Flow::Stack, {Scroll(std::move(rows))})
        .Pad(4)
        .MaxHeight(kTallest)
        .Surface(kPanelBox)
        .With([onCancel = std::move(onCancel)](Element& list) {
            list.castsShadow = true;
            if (onCancel) list.onCancel.Connect(onCancel);
        })
        .Hidden();
}

Node MenuItem(Nodes content, Action onClick) {
    return Pressable(Button::Kind::Flat, std::move(content), std::move(onClick)).Justify(Align::Start);
}

Node Choice(std::vector<std::string> options, std::function<void(int)> onChange) {
    // The parts are built inside the step because they bind to handles that are members of the
    // Dropdown, which exists only by then.
    return Control<Dropdown>({}).With<Dropdown>(
        [options = std::move(options), onChange = std::move(onChange)](Dropdown& dropdown) {
            engine::Object& object = dropdown.Owner();
            Text().Font(font::kStrong).Grow().Bind(dropdown.caption).Build(object);
            Icon("arrow_drop_down").Ink(color::kSecondary).Build(object);
            MenuList(Column().Bind(dropdown.rows), [&dropdown] { dropdown.Close(); })
                .Bind(dropdown.list)
                .Build(object);
            // Needs `rows` and `caption` bound by the builds above, as it fills the first and
            // writes to the second.
            dropdown.SetOptions(options);
            if (onChange) dropdown.onValueChanged.Connect(onChange);
        });
}

Node Range(float min, float max, float value, std::function<void(float)> onChange) {
    return Node::Of<Slider>().Height(kTouch).With<Slider>(
        [min, max, value, onChange = std::move(onChange)](Slider& slider) {
            slider.SetRange(min, max);
            slider.SetValue(value);
            // Connected after SetValue, so the starting value does not reach the handler.
            if (onChange) slider.onValueChanged.Connect(onChange);
        });
}

Node Entry(std::string placeholderKey, std::string_view icon) {
    constexpr float kIconRoom = 40;
    // The placeholder has to be the first child, since the last step fetches it as Child(0). The
    // icon is added after it and floats in the wider padding of 40; without an icon that padding
    // is kGap.
    Node entry = Node::Of<TextField>(Flow::Stack, {Word(std::move(placeholderKey)).Ink(color::kDisabled)});
    if (!icon.empty())
        entry.Add(Icon(icon).Ink(color::kSecondary).Floating(Align::Start, Align::Center, {kGap, 0}));
    return entry.Height(kTouch)
        .Pad({icon.empty() ? kGap : kIconRoom, 0, kGap, 0})
        .With<TextField>([](TextField& field) { field.placeholder = field.Owner().Child(0).Get<Element>(); });
}

}  // namespace ui
