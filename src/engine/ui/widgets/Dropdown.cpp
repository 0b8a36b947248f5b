/*
 * Keeps the options, their row buttons and the chosen index in step, and moves the focus between
 * the control and its list.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/ui/Ui.h"

namespace ui {

Dropdown::Dropdown() {
    onClick.Connect([this] { Open(); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = 0;
    rows->Owner().DestroyChildren();
    buttons_.clear();
    for (const std::string& option : options_) {
        // The index is the count of buttons before Append adds this one: 0, then 1.
        const auto choose = [this, index = static_cast<int>(buttons_.size())] {
            Close();
            SetValue(index);
        };
        MenuItem({ui::Text(option)}, choose).Append(buttons_).Build(rows->Owner());
    }
    Refresh();
}

void Dropdown::SetValue(int index) {
    // With three options 7 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and the
    // outer max gives 0.
    const int held = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (std::exchange(value_, held) == held) return;
    Refresh();
    onValueChanged.Emit(held);
}

void Dropdown::Refresh() {
    const auto chosen = static_cast<std::size_t>(value_);
    caption->SetText(options_.empty() ? "" : options_[chosen]);
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->selected = i == chosen;
}

void Dropdown::Open() {
    // Without options `value_` is 0, but there is no button at 0.
    if (buttons_.empty()) return;
    list->Show();
    buttons_[static_cast<std::size_t>(value_)]->Select();
}

void Dropdown::Close() {
    list->Hide();
    Select();
}

}  // namespace ui
