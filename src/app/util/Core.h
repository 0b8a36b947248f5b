#pragma once

#include <functional>
#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/scene/Template.h"

namespace airline {

/// Hosts routines for code that is not a component: delays, and loads that call back.
class Core : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline engine::Handle<Core> instance;

    static bool isMenu();

    /// The callbacks get an empty template or sprite when the path names no resource of that kind.
    static void AsyncLoad(std::string path, std::function<void(engine::Template)> callback);
    static void AsyncLoad_Sprite(const std::string& path, std::function<void(engine::Sprite)> callback);

    /// After that much real time.
    static engine::RoutineHandle Delay(Callback callback, float seconds);
    /// After that many ends of frames; at once for none.
    static engine::RoutineHandle Delay(Callback callback, int frames);
    /// When the object is inactive or gone.
    static engine::RoutineHandle WaitObjDeactive(Callback callback, engine::Handle<engine::Object> object);

protected:
    void Awake() override { instance = this; }
};

}  // namespace airline
