/*
 * Links the two by number: an index picked in the dropdown becomes the map's state, and the event
 * of a state change writes the new state's number back into the dropdown.
 */
#pragma once

#include "engine/ui/widgets/Dropdown.h"
#include "tools/viewer/WorldMapManager.h"

namespace airline {

/// Keeps a dropdown and the viewer's layer in step, whichever of them changes.
class LayersController : public engine::Component {
public:
    engine::Handle<ui::Dropdown> drop;
    // In the order of WorldMapManager::State, since an index is cast to a state and back.
    std::vector<std::string> options{"Earth",     "Political", "Population", "Science",
                                     "Transport", "Disaster",  "Climate"};

protected:
    void Awake() override {
        drop->onValueChanged.Connect(*this, [](int choice) {
            if (choice >= WorldMapManager::kStates) return;
            WorldMapManager::instance->SetCurrentState(static_cast<WorldMapManager::State>(choice));
        });
        WorldMapManager::EventChangeState.Connect(
            *this, [this] { drop->SetValue(static_cast<int>(WorldMapManager::instance->CurrentState())); });
    }
};

}  // namespace airline
