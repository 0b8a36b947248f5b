#pragma once

#include "engine/render/world/MeshRenderer.h"

namespace airline {

/// A country of the viewer, on the object that has its mesh and collider and is named by its code.
class CountryPicker : public engine::Component {
public:
    engine::Color ColorCountry = engine::kWhite;
    std::string Name;
    /// In thousands.
    float Population = 0;
    /// Dollars of yearly output to a head.
    float Wealth = 0;
    engine::Handle<engine::MeshRenderer> meshRenderer;

    bool Hovered() const { return hovered_; }
    void SetHovered(bool hovered);

protected:
    void Start() override;

private:
    bool hovered_ = false;
};

}  // namespace airline
