/*
 * Builds a header button with a modal list and carries out the choice made in it. Init has to
 * supply the items before the list can unfold. A press on a row then goes to Choose, which runs
 * that item's callback, updates the header and folds the list.
 */
#include "screens/filters/FilterDropdown.h"

#include "app/sound/SoundManager.h"
#include "engine/math/Checked.h"

namespace airline {

ui::Node FilterDropdown::Layout(engine::Handle<FilterDropdown>& dropdown) {
    return ui::Pressable(ui::Button::Kind::Normal, {}).With<ui::Button>([&dropdown](ui::Button& header) {
        engine::Object& object = header.Owner();
        auto& self = object.Add<FilterDropdown>();
        dropdown = self;
        self.button = header;
        header.onClick.Connect([&self] { self.Unfold(); });
        ui::Icon("").Hidden().Bind(self.icon).Build(object);
        ui::Text().Font(ui::font::kStrong).Grow().MinWidth(120).Bind(self.label).Build(object);
        ui::Icon("arrow_drop_down").Build(object);
        ui::MenuList(ui::Column().Bind(self.parent), [&self] { self.EmptyClick(); })
            .Bind(self.btnClickEmpty)
            .Build(object);
    });
}

void FilterDropdown::Init(std::vector<Item> items, bool image) {
    // Folded first, so that an open list does not stay up while its rows are replaced.
    EmptyClick();
    parent->Owner().DestroyChildren();
    childrens.clear();
    items_ = std::move(items);
    showsIcons_ = image;

    for (int i = 0; i < engine::Count(items_); ++i) {
        const Item& item = items_[i];
        ui::Node row = ui::MenuItem({}, [this, i] { Choose(i); });
        if (image)
            row.Add(ui::Icon("").With<ui::Image>([&item](ui::Image& mark) { mark.sprite = item.sprite; }));
        // Build fills the new ref within this statement, before a later emplace_back can move the
        // vector's elements.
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
}

void FilterDropdown::Choose(int index) {
    // Done before the callback: if that calls Init with fewer items, the index could lie past the
    // end of the new rows.
    for (const auto& row : childrens) row->selected = row == childrens.at(index);
    // A copy, because the callback may fill the list anew.
    const Item item = items_.at(index);
    if (item.callback) item.callback(item._object);
    if (showsIcons_) {
        icon->sprite = item.sprite;
        // An item without a sprite hides the icon that an earlier choice left.
        icon->Show(static_cast<bool>(item.sprite));
    }
    label->SetText(item.label);
    SoundManager::PlayClick();
    EmptyClick();
}

}  // namespace airline
