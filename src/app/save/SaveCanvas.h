#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace airline::SaveSystem {

/// The sign that a save is under way. It brings the news of the save's end to the main thread.
class SaveCanvas : public engine::Component {
public:
    static constexpr auto kResource = "UI/CanvasSave";

    static SaveCanvas& Create();

    bool isCache = false;
    std::function<void()> _callback;

protected:
    void Update() override;
};

/// The resource behind SaveCanvas::kResource.
void BuildSaveCanvas(engine::Object& object);

}  // namespace airline::SaveSystem
