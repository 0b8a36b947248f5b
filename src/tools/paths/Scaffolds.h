#pragma once

#include "engine/scene/Component.h"

namespace airline {

/// A blank to try things out in: it waits, and that is all.
class test : public engine::Component {
public:
    /// In real seconds.
    float delay = 3;

protected:
    void Start() override {
        StartRoutine([this]() -> engine::Routine { co_await engine::RealSeconds(delay); });
    }
};

/// Stands where a desktop store's service would; there is none.
struct SteamManager {
    static constexpr bool Initialized() { return false; }
};

}  // namespace airline
