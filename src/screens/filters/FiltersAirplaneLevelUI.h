#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// One switch for each airplane class or city level, remembered with the game. Its list listens to `changed`.
class FiltersAirplaneLevelUI : public engine::Component {
public:
    enum class Type { MyAirplanes, ShopAirplanes, Cities, Problems, Routes };

    /// By class or level: whether it is shown.
    using Actives = std::vector<bool>;

    static constexpr int kAirplaneClasses = 5;

    Type type = Type::MyAirplanes;
    Actives actives;
    std::vector<ui::Ref<ui::Button>> toggles;
    engine::Signal<const Actives&> changed;

    /// A caption and `count` switches. The type tells whether they stand for classes or for city levels.
    static ui::Node Layout(Type type, int count, engine::Handle<FiltersAirplaneLevelUI>& filter,
                           const std::function<void(const Actives&)>& onChange);

    void BtnClick(int value);
    /// A class or level without a switch of its own is never filtered out.
    static bool Shows(const Actives& actives, int value);

private:
    void Awake() override;
    void Start() override { changed.Emit(actives); }

    void Switch(int index, bool isOn);
    std::string SaveKey(int index) const;
};

}  // namespace airline
