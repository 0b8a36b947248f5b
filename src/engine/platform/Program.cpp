/*
 * Runs a windowed program from start to exit code, and answers two informational command line
 * options. Each frame keeps one order: poll events, step the engine, let sound and window follow
 * the new state, draw, then sleep until the frame's deadline. Input and Screen are the shared
 * state: the window writes events and its size into them, and the loop reads the size and the
 * target rate back. An exception that leaves the setup or the loop ends the run with a message and
 * a failure code.
 */
#include "engine/platform/Program.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FrameStats.h"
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
        // A variable that is set but empty is passed over like a missing one, so the next in the
        // list gets its turn.
        if (locale && *locale != '\0') return locale;
    }
    return "en";
}

/// The window and the engine, taken through the frames together.
class MainLoop {
public:
    explicit MainLoop(const Window::Options& options) : window_(options) {
        Use<Device>().SetLocale(UserLocale());
        // Gives Screen the real drawable size before the first scene is set up, which would
        // otherwise see the default of 1280x720.
        window_.PollEvents(input_, screen_);
    }

    void Run() {
        while (window_.PollEvents(input_, screen_) && !engine_.IsQuitting()) {
            const Clock::time_point start = Clock::now();
            const Clock::time_point frameEnd = NextFrameEnd();
            // Behind an opaque overlay, loading that waits for frames need not wait for the display.
            do {
                Update();
            } while (renderer_.IsWorldCovered() && Clock::now() < frameEnd);
            speaker_.Follow(mixer_);
            window_.Follow(input_, screen_);
            const Clock::time_point updated = Clock::now();
            if (!window_.IsMinimized()) Draw();
            if (stats_) stats_->Count(updated - start, Clock::now() - updated);
            std::this_thread::sleep_until(frameEnd);
        }
    }

private:
    /// Each frame ends one period after the last, so that oversleeping does not add up; a late one starts
    /// afresh.
    Clock::time_point NextFrameEnd() {
        // The max keeps a target of zero or less from dividing by zero; it counts as one frame per
        // second.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(screen_.TargetFrameRate(), 1);
        const Clock::time_point now = Clock::now();
        // With a period of 16 ms and a last end at 100, a call at 103 gives 116. A call at 120 has
        // missed 116, so it gives 136 instead of hurrying to catch up.
        frameEnd_ = (frameEnd_ + period > now ? frameEnd_ : now) + period;
        return frameEnd_;
    }

    void Update() {
        const Clock::time_point now = Clock::now();
        // The exchange stores the new time as it hands out the old one, so the steps join without
        // gaps and include the time spent drawing and sleeping.
        engine_.Step(std::chrono::duration<float>(now - std::exchange(lastUpdate_, now)).count());
    }

    void Draw() {
        // Taking the requests empties the list, so one that fails is not tried again in the next
        // frame.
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
    Clock::time_point frameEnd_;
    std::optional<FrameStats> stats_ = FrameStats::FromEnvironment();
};

}  // namespace

bool AnswerStandardOptions(std::span<char* const> arguments, std::string_view name, std::string_view usage) {
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            fmt::print("{}\n", usage);
            return true;
        }
        if (argument == "--version") {
            fmt::print("{} {}\n", name, Device::Version());
            return true;
        }
    }
    return false;
}

int RunProgram(const Window::Options& window, const std::function<void()>& setUp) {
    heap::Tune();
    try {
        MainLoop loop(window);
        {
            // Held for the setup only: the inner braces release it before the frames begin, since
            // draw passes expect the world lock to be free.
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
