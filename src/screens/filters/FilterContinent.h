#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// A row of tabs, "all" and one for each continent. Its list listens to `changed`.
class FilterContinent : public engine::Component {
public:
    enum class TypePanel { City, Airplane, InCity, Problems, Directions };

    static constexpr int kAll = 0;

    TypePanel typePanel = TypePanel::City;
    /// The tabs, by filter value.
    std::vector<ui::Ref<ui::Button>> activePanel;
    engine::Signal<int> changed;

    /// The tabs wrap into as many rows as their room calls for.
    static ui::Node Layout(TypePanel typePanel, engine::Handle<FilterContinent>& filter,
                           std::function<void(int)> onChange);

    /// Whether a city with that `nameIcon` passes the filter value.
    static bool Admits(int value, std::string_view nameIcon);

    void SetFilter(int value);

private:
    void Start() override { SetFilter(kAll); }
};

}  // namespace airline
