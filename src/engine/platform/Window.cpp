/*
 * Owns SDL's video subsystem, the window and its OpenGL context, and joins them to Screen and
 * Input. Construction goes through subsystem, window and context in that order, as each needs the
 * one before, and destruction goes back the other way. PollEvents brings size and events in;
 * Follow takes the wanted cursor and text entry out, and calls on SDL only when they differ from
 * what was last applied. A missing display or OpenGL is reported by an exception whose text is
 * meant for the player.
 */
#include "engine/platform/Window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/gl/Name.h"
#include "engine/render/image/SdlSurface.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr int kMinimumWidth = 960;
constexpr int kMinimumHeight = 540;
constexpr int kIconSize = 128;
constexpr int kDepthBits = 24;
constexpr const char* kNoDisplay =
    "There is no display to open a window on. Start the game from a graphical desktop, or set DISPLAY.";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Passes a created object through and turns null into an exception. It serves window and context
// alike, since a missing driver can show up at either step. SDL_GetError has to be read before
// another SDL call replaces its text.
template <class T>
T* RequireOpenGl(T* created) {
    if (created) return created;
    throw std::runtime_error(
        fmt::format("OpenGL ES 3.0 is not available ({}). Install your graphics driver, or the packages "
                    "libgles2, libegl1 "
                    "and libgl1-mesa-dri.",
                    SDL_GetError()));
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // SDL applies these attributes to windows created afterwards, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Null stands for the system's arrow, and also comes back when SDL cannot make the cursor. SDL
// copies the pixels, so the bitmap may go at the end of the function.
SDL_Cursor* MakeCursor(const Screen::Cursor& cursor) {
    if (!cursor.image.Exists()) return nullptr;
    const glm::ivec2 size(cursor.image.NaturalSize());
    const glm::ivec2 hotSpot(cursor.hotSpot);
    const Bitmap bitmap = cursor.image.Rasterize(size.x, size.y);
    return SDL_CreateColorCursor(ViewAsSurface(bitmap).get(), hotSpot.x, hotSpot.y);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Left to itself SDL falls back to drawing off screen, and the game would run on unseen.
    const bool driverChosen = offscreen || IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER from the environment, which a plain
        // SDL_SetHint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM with their usual effect, where SDL would turn them into
        // SDL_QUIT events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driverChosen) {
        // SDL tries the drivers of the list in order, so X11 is preferred even where Wayland is
        // present.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Without a driver GLX ends the process with a protocol error, where EGL reports the failure.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Input turns the first finger into the pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window focus reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
    // The result is not checked, because the game can run without controllers.
    if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(kSubsystems);
}

Window::Window(const Options& options)
    : video_(options.offscreen),
      window_(RequireOpenGl(OpenWindow(options)), SDL_DestroyWindow),
      context_(RequireOpenGl(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext),
      cursorImage_(nullptr, SDL_FreeCursor) {
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on. Turning it off matches the empty textEntry_, against which
    // Follow compares.
    SDL_StopTextInput();
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    if (options.icon.Exists()) {
        const Bitmap icon = options.icon.Rasterize(kIconSize, kIconSize);
        SDL_SetWindowIcon(window_.get(), ViewAsSurface(icon).get());
    }
}

Window::~Window() {
    // This body runs before context_ is destroyed. From here on, OpenGL objects that are still
    // held elsewhere skip their deleters.
    gl::ForgetContext();
}

bool Window::IsOnDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

bool Window::PollEvents(Input& input, Screen& screen) {
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    // Keeps the last usable size when the window reports none, so that no zero size reaches Screen
    // from here.
    if (width > 0 && height > 0) screen.SetSize(width, height);

    // Made after SetSize, so that positions are flipped against the new height.
    const SdlInput translator(screen.Size(), Density());
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        // The field holds a device index when a controller is added but an instance id when it is
        // removed, so only the removal has to look the controller up.
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        }
        translator.Post(event, input);
    }
    return open;
}

void Window::Follow(const Input& input, const Screen& screen) {
    if (screen.GetCursor() != cursor_) ShowCursor(screen.GetCursor());
    if (input.TextEntry() != textEntry_) ShowTextEntry(input.TextEntry(), screen.Size().y);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

float Window::Density() const {
    int units = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &pixels, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 units gives 2. When either width is zero, 1
    // avoids a division by zero.
    return units > 0 && pixels > 0 ? static_cast<float>(pixels) / units : 1;
}

void Window::ShowCursor(const Screen::Cursor& cursor) {
    // Remembered before the picture is made, so that a failure is not repeated every frame.
    cursor_ = cursor;
    Owned<SDL_Cursor> image(MakeCursor(cursor), SDL_FreeCursor);
    SDL_SetCursor(image ? image.get() : SDL_GetDefaultCursor());
    // The former cursor is freed only here, once SDL has stopped showing it.
    cursorImage_ = std::move(image);
}

void Window::ShowTextEntry(const std::optional<Rect>& caret, float screenHeight) {
    const bool wasOn = std::exchange(textEntry_, caret).has_value();
    if (!caret) {
        SDL_StopTextInput();
        return;
    }
    // With y up, the caret's top edge is max.y. On a screen 1440 high with a density of 2, a max.y
    // of 1000 gives (1440 - 1000) / 2 = 220 units from the top.
    const glm::ivec2 topLeft(Vec2(caret->min.x, screenHeight - caret->max.y) / Density());
    const glm::ivec2 size(caret->Size() / Density());
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    // A caret that merely moves updates the rectangle above; input is started only when entry
    // begins.
    if (!wasOn) SDL_StartTextInput();
}

}  // namespace engine
