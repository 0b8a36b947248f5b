#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// A search field. Its list listens to `changed`, which is raised at the end of the frame of each change.
class SearchPanel : public engine::Component {
public:
    enum class TypePanel { City, Airplane, InCity, Routes, Problems, MyAirplanes };

    TypePanel typePanel = TypePanel::City;
    ui::Ref<ui::TextField> field;
    ui::Ref<ui::Button> btnClear;
    engine::Signal<const std::string&> changed;

    static ui::Node Layout(TypePanel typePanel, engine::Handle<SearchPanel>& search,
                           const std::function<void(const std::string&)>& onChange);

    void WriteText();
    void Clear();

private:
    engine::Routine _Write(std::string text);
};

}  // namespace airline
