#pragma once

#include "base/String.h"

struct SDL_Window;
union SDL_Event;

namespace Zeph::Engine {

/// The system's window, or a headless stand-in. While it lives the engine draws with its GL context and `Screen` has
/// its size; linked shader programs are kept in "ShaderCache" below the writable directory, for later runs. At most
/// one at a time, on the main thread.
class Window {
public:
    /// Below the writable directory.
    static constexpr StringView ProgramCacheFolder = u"ShaderCache";

    struct Options {
        String Title;
        /// The screen in pixels.
        int Width = 750;
        int Height = 1334;
        /// Scales the size down, keeping its shape, when the desktop is too small for it.
        bool FitDesktop = false;
        bool Headless = false;
    };

    /// Whether the process has a desktop to open a window on.
    static bool HasDisplay();

    /// Throws an invalid-operation error when the system gives no window or no OpenGL ES 3 context.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what has happened to `Input`, `Screen` and `Application`: losing the focus is the engine's focus change,
    /// minimising its pause, and closing, or an interrupt signal, its quit.
    void PollEvents();

    /// Shows the frame that was drawn last.
    void Present();

private:
    void Open(const Options& options);
    void Close();
    void ConnectTextEntry();
    void UpdateScreenSize();
    void HandleWindowEvent(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _headless;
};

} // namespace Zeph::Engine
