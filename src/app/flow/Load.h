#pragma once

#include <string>

#include "app/flow/SceneNames.h"
#include "engine/scene/Object.h"

namespace airline {

/// Runs the boot scene: reads the save file and the language behind the poster, then fades into the menu.
class Load : public engine::Component {
public:
    /// Real seconds from the end of loading until `panel` shows, and from then until the fade.
    float timer = 2;
    float timer2 = 2;
    engine::Handle<engine::Object> panel;
    engine::Handle<engine::Object> demoObj;
    std::string nameLoad = scene::kMenu;
    engine::Handle<engine::Object> poster, posterWide;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine _Boot();
    engine::Routine _ReadSaves();
    static engine::Routine _StartAnalytics();

    bool isThreadRuning = false;
};

}  // namespace airline
