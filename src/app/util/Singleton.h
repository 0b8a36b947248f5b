#pragma once

#include "engine/scene/Scenes.h"

namespace airline {

/// Base of a component `T` of which only the first stays, across all changes of scene.
template <class T>
class Singleton : public engine::Component {
public:
    static engine::Handle<T> Instance() { return s_Instance; }

protected:
    void Awake() override {
        if (s_Instance) {
            Owner().Destroy();
        } else {
            s_Instance = Owner().template Get<T>();
        }
        engine::Scenes::KeepAcrossScenes(Owner());
    }

private:
    static inline engine::Handle<T> s_Instance;
};

}  // namespace airline
