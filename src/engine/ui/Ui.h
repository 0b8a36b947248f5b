#pragma once

#include "engine/ui/Spotlight.h"
#include "engine/ui/build/Node.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/LineGraph.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"

// The themed widgets that every panel is made of. A `key` is a text key, an `icon` a Material icon's name.
namespace ui {

template <class T = Element>
using Ref = engine::Handle<T>;
using Action = std::function<void()>;

/// The root of an interface.
Node Screen(int sortOrder, Nodes children = {});

Node Stack(Nodes children = {});
Node Row(Nodes children = {});
Node Column(Nodes children = {});
Node Grid(float cellWidth, Nodes children = {});
/// Takes up what is left of a row or column.
Node Space();
Node Divider();
Node Scroll(Node content);

Node Panel(Nodes children);
Node Card(Nodes children);
/// Darkens all behind it and keeps the input from it.
Node Scrim(Nodes children, Action onCancel);
/// A panel in the middle of a scrim, hidden at first.
Node Dialog(float width, Nodes children, Action onCancel);
/// A panel's first row: its title, `tools` and the close button.
Node Header(Node title, Nodes tools, Node closeButton);

/// A text that code sets.
Node Text(std::string text = {});
/// The text of a key, which follows the language.
Node Word(std::string key);
Node Heading(std::string key);
Node Caption(std::string key);
/// Secondary text that wraps.
Node Note(std::string key);
/// A name at the left and its value at the right; the icon may be empty.
Node ValueRow(std::string_view icon, std::string key, Ref<Label>& value);
/// One label for a text "name: value", set like a ValueRow.
Node PairText();
/// A small card with an icon and a name above its value.
Node StatTile(std::string_view icon, std::string key, Ref<Label>& value);
/// A small coloured badge.
Node Chip(Node content, Color fill, Color ink);
/// The dot on a button's corner that says there is something new.
Node NewMark();

Node Icon(std::string_view icon, float size = 20);
/// Fills its rectangle, cropped where the shapes differ.
Node Picture(engine::Sprite sprite = {}, float radius = 0);
Node Bar(Color color, float height = 8);
Node Ring(float size);
Node Spinner(float size = 24);
Node Graph();

/// A button around any content, which stands in a centred row.
Node Pressable(Button::Kind kind, Nodes content, Action onClick = {});
Node TextButton(std::string key, Action onClick, std::string_view icon = {},
                Button::Kind kind = Button::Kind::Normal);
Node MainButton(std::string key, Action onClick, std::string_view icon = {});
Node IconButton(std::string_view icon, Action onClick, Button::Kind kind = Button::Kind::Normal);
Node CloseButton(Action onClick);
Node Tab(Node label, Action onClick);
Node Tabs(Nodes tabs);
/// A Toggle around any content; it is on at first.
Node Switch(Nodes content, std::function<void(bool)> onChange = {});

/// A Flyout, hidden at first, in which `rows` scrolls. It goes among the children of the button that opens
/// it.
Node MenuList(Node rows, Action onCancel);
Node MenuItem(Nodes content, Action onClick);
/// A Dropdown.
Node Choice(std::vector<std::string> options, std::function<void(int)> onChange = {});

Node Range(float min, float max, float value, std::function<void(float)> onChange);
Node Entry(std::string placeholderKey, std::string_view icon = {});

}  // namespace ui
