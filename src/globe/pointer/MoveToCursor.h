#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace airline {

/// A hint that follows the pointer while it rests on this object's element.
class MoveToCursor : public engine::Component {
public:
    explicit MoveToCursor(std::string hint = {}) : text(std::move(hint)) {}

    /// A text key or, with `customData`, the text itself.
    std::string text;
    bool customData = false;
    /// When set, it gives `text` afresh each time the pointer enters.
    std::function<std::string()> getData;
    /// Whether the element's own pointer events call OnEnter and OnExit.
    bool useHandler = true;
    bool isEnter = false;

    void OnEnter();
    void OnExit();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace airline
