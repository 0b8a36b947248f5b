#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Small components that fit an interface to the device it is shown on.

namespace airline {

/// On a screen at least twice as wide as high, scales the canvas on its object by both width and height.
class SwitchSizeCanvas : public engine::Component {
public:
    float sizeMobileAndroid = 0.47f;

protected:
    void Start() override;
};

/// Hands the interface from a custom input module to the standard one.
class SwitchInputController : public engine::Component {
public:
    engine::Handle<engine::Component> customModule, standardModule;

protected:
    void Awake() override;
};

/// Gives its object the state that is meant for phones and tablets.
class MobileObject : public engine::Component {
public:
    bool isActive = false;

protected:
    void Start() override { Owner().SetActive(isActive); }
};

/// These two only record the state that is meant for a desktop and for a console.
struct PCObject : engine::Component {
    bool isActive = false;
};

struct SwitcObject : engine::Component {
    bool isActive = false;
};

/// Keeps a hidden image ready as the pattern for a row of gamepad hints.
class DrawCurrentKey : public engine::Component {
public:
    static inline engine::Handle<DrawCurrentKey> instance;

    engine::Handle<engine::Object> parent, prefab;
    std::vector<engine::Handle<engine::Object>> objs;

protected:
    void Awake() override { instance = this; }
    void Start() override;
};

// Marks with no behaviour on this platform.
struct BoostMode : engine::Component {};
struct BtnSound : engine::Component {};
struct ButtonSelect : engine::Component {};
struct TestCompression : engine::Component {};

struct InputSwitch : engine::Component {
    void Init() {}
};

struct iOSReviewRequest : engine::Component {
    void Request() {}
};

namespace ScreenManagement {
struct ResolutionManager : engine::Component {};
}  // namespace ScreenManagement

}  // namespace airline
