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
                           const std::function<void(int)>& onChange);

    /// The same choice as a button that unfolds, where there is no room for tabs.
    static ui::Node Menu(TypePanel typePanel, engine::Handle<FilterContinent>& filter,
                         const std::function<void(int)>& onChange);

    /// Whether a city with that `nameIcon` passes the filter value.
    static bool Admits(int value, std::string_view nameIcon);

    void SetFilter(int value);
    /// Shows it as chosen, and tells nobody.
    void Mark(int value) const;

private:
    static FilterContinent& AddTo(ui::Element& element, TypePanel typePanel,
                                  const std::function<void(int)>& onChange);
    void Start() override { SetFilter(kAll); }

    /// What the folded menu shows: one name for each value.
    std::vector<ui::Ref<>> captions_;
    ui::Ref<> list_;
};

}  // namespace airline
