#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Flyout.h"
#include "engine/ui/widgets/Label.h"

namespace ui {

/// A button that names one of several options, and opens the list of them all. Made with Choice().
class Dropdown : public Button {
public:
    engine::Handle<Label> caption;
    engine::Handle<Flyout> list;
    engine::Handle<Element> rows;
    /// Also when the choice is changed from code.
    engine::Signal<int> onValueChanged;

    Dropdown();

    /// Chooses the first one, and raises no event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Held within the options.
    void SetValue(int index);

    void Close();

private:
    void Open();
    void Refresh();

    std::vector<std::string> options_;
    std::vector<engine::Handle<Button>> buttons_;
    int value_ = 0;
};

}  // namespace ui
