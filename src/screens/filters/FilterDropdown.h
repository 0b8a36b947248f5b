#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// A button that names the current choice and unfolds into a list of items, each with its own callback.
class FilterDropdown : public engine::Component {
public:
    struct Item {
        engine::Sprite sprite;
        std::string label;
        /// Handed to the callback.
        std::string _object;
        std::function<void(const std::string&)> callback;
    };

    ui::Ref<ui::Button> button;
    ui::Ref<ui::Label> label;
    ui::Ref<ui::Image> icon;
    /// The open list. It is modal, so it also catches the click beside it.
    ui::Ref<> btnClickEmpty;
    ui::Ref<> parent;
    std::vector<ui::Ref<ui::Button>> childrens;

    static ui::Node Layout(engine::Handle<FilterDropdown>& dropdown);

    /// Names the first item as the choice, without calling it.
    void Init(std::vector<Item> items, bool image = true);
    void EmptyClick();

private:
    void OnDisable() override { EmptyClick(); }

    void Unfold();
    void Choose(int index);

    std::vector<Item> items_;
    bool showsIcons_ = true;
};

}  // namespace airline
