/*
 * Sets a country's layer when the pointer comes onto it, and paints its mesh once at the start.
 */
#include "tools/viewer/CountryPicker.h"

#include "tools/viewer/WorldMapManager.h"

namespace airline {

void CountryPicker::SetHovered(bool hovered) {
    hovered_ = hovered;
    if (!hovered) return;
    const bool isMapHidden = WorldMapManager::instance->CurrentState() == WorldMapManager::State::Earth;
    Owner().layer = isMapHidden ? WorldMapManager::kWaterLayer : 0;
}

void CountryPicker::Start() {
    // Paints a copy, because the collider was given the same mesh.
    auto painted = std::make_shared<engine::Mesh>(*meshRenderer->mesh);
    painted->colors.assign(painted->vertices.size(), ColorCountry);
    meshRenderer->mesh = std::move(painted);
}

}  // namespace airline
