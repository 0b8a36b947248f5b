#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Screen.h"

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

class Input;

/// The one window with its OpenGL ES 3 context, which is current on the main thread while it exists.
class Window {
public:
    struct Options {
        std::string title;
        Sprite icon;
        int width = 1280;
        int height = 720;
        /// Gives a context without showing anything, and needs no display.
        bool offscreen = false;
    };

    /// Throws std::runtime_error with one line that tells the player what to do.
    explicit Window(const Options& options);
    ~Window();

    /// Whether a window is open on a real display. If not, the program keeps away from the user's
    /// clipboard and browser.
    static bool IsOnDisplay();

    /// Passes on what has happened since the last call. False once the window has been closed, or the
    /// process has been told to terminate.
    bool PollEvents(Input& input, Screen& screen);
    /// Shows the cursor and the input method that the game has asked for.
    void Follow(const Input& input, const Screen& screen);
    bool IsMinimized() const;
    void Present();

private:
    /// Keeps the video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    /// Screen pixels to each unit of the window system, which differ on a high-density display.
    float Density() const;
    void ShowCursor(const Screen::Cursor& cursor);
    void ShowTextEntry(const std::optional<Rect>& caret, float screenHeight);

    Video video_;
    Owned<SDL_Window> window_;
    Owned<void> context_;
    Owned<SDL_Cursor> cursorImage_;
    Screen::Cursor cursor_;
    std::optional<Rect> textEntry_;
};

}  // namespace engine
