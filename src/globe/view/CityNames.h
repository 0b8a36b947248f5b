#pragma once

#include <memory>
#include <vector>

#include "engine/render/world/Drawable.h"

namespace engine {
class TextLayout;
}

namespace airline {

class City;
class CityMarker;

/// Writes the cities' names beside their markers. Those of the player's network and the bigger ones choose
/// their places first; a name that finds no free side of its marker is left out.
class CityNames : public engine::Drawable {
public:
    struct Label {
        const City* city = nullptr;
        std::shared_ptr<const engine::TextLayout> text;
        /// In points.
        engine::Rect box;
    };

    /// Arranged anew only when the view or the cities have changed.
    const std::vector<Label>& LabelsIn(const engine::View& view);

    void Draw(const engine::WorldCanvas& canvas) override;

private:
    struct Entry {
        engine::Handle<City> city;
        engine::Handle<CityMarker> marker;
        std::string name;
        std::shared_ptr<const engine::TextLayout> text;
        bool isShown = false;
        bool isServed = false;
        /// The side that it took last time, and tries first, so that names do not hop about as the globe
        /// turns.
        std::size_t side = 0;
    };

    void Start() override;
    void LateUpdate() override;
    void ReadNames();
    void Arrange(const engine::View& view);
    void Place(Entry& entry, const engine::View& view, std::vector<engine::Rect>& taken);

    std::vector<Entry> entries_;
    std::vector<Label> labels_;
    std::optional<engine::View> arrangedFor_;
    int cityLanguage_ = 0;
};

}  // namespace airline
