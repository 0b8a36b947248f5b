#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/image/Sprite.h"
#include "engine/scene/System.h"

namespace engine {

/// The surface that the game is shown on, in real pixels with y up, and the pointer's picture. The window
/// follows what is set here; without one it is 1280x720 until a test resizes it.
class Screen : public System {
public:
    struct Cursor {
        /// None is the system's arrow. A picture is shown at its natural size.
        Sprite image;
        /// From the picture's top left corner.
        Vec2 hotSpot{};

        bool operator==(const Cursor&) const = default;
    };
    struct Capture {
        std::filesystem::path file;
        int superSize = 1;
    };

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void SetCursor(Sprite image, Vec2 hotSpot = {}) {
        cursor_.image = image;
        cursor_.hotSpot = hotSpot;
    }
    void ResetCursor() { SetCursor({}); }
    const Cursor& GetCursor() const { return cursor_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// Saves the next frame that is drawn as a PNG file, at `superSize` times the screen's resolution.
    void CaptureScreenshot(std::filesystem::path file, int superSize = 1) {
        captures_.push_back({std::move(file), superSize});
    }
    /// Hands the waiting requests to whoever draws.
    std::vector<Capture> TakeCaptures() { return std::exchange(captures_, {}); }

private:
    int width_ = 1280;
    int height_ = 720;
    int targetFrameRate_ = 60;
    Cursor cursor_;
    std::vector<Capture> captures_;
};

}  // namespace engine
