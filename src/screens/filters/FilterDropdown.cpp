#include "screens/filters/FilterDropdown.h"

#include "app/sound/SoundManager.h"
#include "engine/math/Checked.h"
#include "engine/ui/Canvas.h"

namespace airline {
namespace {

/// Over every panel and dialog, and under the overlays of the application.
constexpr int kListSortOrder = 50;
constexpr float kTallestList = 6.5f * ui::kTouch;
constexpr float kListMargin = 4;

}  // namespace

ui::Node FilterDropdown::Layout(engine::Handle<FilterDropdown>& dropdown) {
    return ui::Pressable(ui::Button::Kind::Normal, {}).With<ui::Button>([&dropdown](ui::Button& header) {
        engine::Object& object = header.Owner();
        auto& self = object.Add<FilterDropdown>();
        dropdown = self;
        self.button = header;
        header.onClick.Connect([&self] { self.Unfold(); });
        ui::Icon("").Hidden().Bind(self.icon).Build(object);
        ui::Text().Font(ui::font::kStrong).Grow().MinWidth(120).Bind(self.label).Build(object);
        ui::Icon("expand_more").Build(object);
        self.BuildList();
    });
}

// The list has a canvas of its own, so that no panel clips or covers it.
void FilterDropdown::BuildList() {
    const auto close = [this] { EmptyClick(); };
    ui::Node list = ui::Stack({ui::Scroll(ui::Column().Bind(parent))})
                        .Pad(kListMargin)
                        .MaxHeight(kTallestList)
                        .At(ui::Align::Start, ui::Align::Start)
                        .Surface(ui::kPanelBox)
                        .Bind(shadow);
    ui::Screen(kListSortOrder,
               {ui::Scrim({list}, close).Surface({}).OnClick(close).Hidden().Bind(btnClickEmpty)})
        .Build(Owner().AddChild("List"));
    shadow->castsShadow = true;
}

void FilterDropdown::Init(std::vector<Item> items, bool image) {
    EmptyClick();
    parent->Owner().DestroyChildren();
    childrens.clear();
    items_ = std::move(items);
    showsIcons_ = image;

    for (int i = 0; i < engine::Count(items_); ++i) {
        const Item& item = items_[i];
        ui::Node row = ui::Pressable(ui::Button::Kind::Flat, {}, [this, i] { Choose(i); });
        if (image)
            row.Add(ui::Icon("").With<ui::Image>([&item](ui::Image& mark) { mark.sprite = item.sprite; }));
        row.Add(ui::Text(item.label).Grow()).Bind(childrens.emplace_back()).Build(parent->Owner());
        childrens.back()->selected = i == 0;
    }
    label->SetText(items_.empty() ? "" : items_.front().label);
    if (image && !items_.empty()) icon->sprite = items_.front().sprite;
}

void FilterDropdown::EmptyClick() {
    if (btnClickEmpty) btnClickEmpty->Hide();
}

void FilterDropdown::Unfold() {
    if (items_.empty()) return;
    btnClickEmpty->Show();
    const ui::Rect header = button->CanvasRect();
    shadow->EditLayout().width = header.Width();
    const float below = header.min.y - kListMargin - shadow->Size().y;
    shadow->MoveTo({header.min.x, below >= 0 ? below : header.max.y + kListMargin});
}

void FilterDropdown::Choose(int index) {
    for (const auto& row : childrens) row->selected = row == childrens.at(index);
    // A copy, because the callback may fill the list anew.
    const Item item = items_.at(index);
    if (item.callback) item.callback(item._object);
    if (showsIcons_) {
        icon->sprite = item.sprite;
        icon->Show(static_cast<bool>(item.sprite));
    }
    label->SetText(item.label);
    SoundManager::PlayClick();
    EmptyClick();
}

}  // namespace airline
