#include "engine/platform/Program.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/image/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/threads/WorldLock.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string_view UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale != '\0') return locale;
    }
    return "en";
}

/// The window and the engine, taken through the frames together.
class MainLoop {
public:
    explicit MainLoop(const Window::Options& options) : window_(options) {
        Use<Device>().SetLocale(UserLocale());
        window_.PollEvents(input_, screen_);
    }

    void Run() {
        while (window_.PollEvents(input_, screen_) && !engine_.IsQuitting()) {
            const auto frameEnd =
                Clock::now() + std::chrono::nanoseconds(std::chrono::seconds(1)) / screen_.TargetFrameRate();
            // Behind an opaque overlay, loading that waits for frames need not wait for the display.
            do {
                Update();
            } while (renderer_.IsWorldCovered() && Clock::now() < frameEnd);
            speaker_.Follow(mixer_);
            window_.Follow(input_, screen_);
            if (!window_.IsMinimized()) Draw();
            std::this_thread::sleep_until(frameEnd);
        }
    }

private:
    void Update() {
        const Clock::time_point now = Clock::now();
        engine_.Step(std::chrono::duration<float>(now - std::exchange(lastUpdate_, now)).count());
    }

    void Draw() {
        for (const Screen::Capture& capture : screen_.TakeCaptures()) {
            Guarded([&] { renderer_.Capture(capture.superSize).SavePng(capture.file); });
        }
        renderer_.Draw(screen_.Width(), screen_.Height());
        window_.Present();
    }

    // The engine comes after the window, so that what it has made with OpenGL goes while the context lives.
    Window window_;
    Speaker speaker_;
    Engine engine_{{.threading = Threading::Real}};
    Input& input_ = Use<Input>();
    Screen& screen_ = Use<Screen>();
    Renderer& renderer_ = Use<Renderer>();
    AudioMixer& mixer_ = Use<AudioMixer>();
    Clock::time_point lastUpdate_ = Clock::now();
};

}  // namespace

int RunProgram(const Window::Options& window, const std::function<void()>& setUp) {
    try {
        MainLoop loop(window);
        {
            const WorldLock hold;
            setUp();
        }
        loop.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", window.title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
