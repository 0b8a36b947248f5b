#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace airline {

/// All there is in the empty scene: after a moment it opens the scene that was really wanted.
class EmptyLoading : public engine::Component {
public:
    static inline std::string loadScene;

protected:
    void Start() override { StartRoutine(_Load()); }

private:
    static engine::Routine _Load();
};

}  // namespace airline
