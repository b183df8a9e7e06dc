/*
 * Opens the SDL window with an OpenGL ES 3 context, installs the render device and connects the
 * window to the engine. PollEvents turns SDL events into quit, focus, pause, size and input;
 * Present shows the finished frame. A headless window has a tiny surface of its own, while Screen
 * reports the size that was asked for. Close undoes whatever part of Open was reached.
 */
#include "engine/host/Window.h"

#include "base/Numeric.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/host/WindowInput.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/GlesDevice.h"

#include <SDL.h>

#include <algorithm>

#if __has_feature(address_sanitizer)
// The GL driver is unloaded with its context, after which the leak check would report what its globals still hold.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace Zeph::Engine {
namespace {

/// Leaves room for the title bar.
constexpr float LargestShareOfDesktop = 0.9f;

void Check(bool succeeded, const char* action)
{
    if (!succeeded)
        throw InvalidOperationError(String("Could not ") + action + ": " + SDL_GetError());
}

float ScaleToFitDesktop(Vector2 size)
{
    // Only ever shrinks. On a usable area of 1920 by 1040, a window of 750 by 1334 gets the lesser
    // of 1728/750 and 936/1334, about 0.70, and becomes 526 by 936. SDL must be initialised by
    // now, since it is asked for the display.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    const Vector2 scale = Vector2(desktop.w, desktop.h) * LargestShareOfDesktop / size;
    return std::min({1.0f, scale.x, scale.y});
}

} // namespace

bool Window::HasDisplay()
{
    // A variable that is set but empty counts as no display.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

Window::Window(const Options& options) : _headless(options.Headless)
{
    try {
        Open(options);
    } catch (const Error&) {
        // No destructor runs for an object whose constructor throws, so what Open has made so far
        // is released here.
        Close();
        throw;
    }
}

Window::~Window()
{
    Close();
}

void Window::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Window events of a headless window do not reach HandleWindowEvent, where a size change
        // would replace the size from the options by that of the tiny surface.
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT && !_headless)
            HandleWindowEvent(event);
        else
            PostWindowInput(event, _window);
    }
}

void Window::Present()
{
    // Without a swap to wait for, the driver would queue unthrottled frames by the gigabyte.
    if (_headless)
        return Device::Current().Finish();
    const Ref<RenderTexture> screen = Graphics::ScreenTarget();
    // The frame was drawn to a texture, so it has to be copied to the window before the swap.
    Device::Current().Copy(screen->Prepare(), screen->Area(), 0, screen->Area());
    SDL_GL_SwapWindow(_window);
}

void Window::Open(const Options& options)
{
    // The override priority wins over a driver named in the environment. This and the other hints
    // come before SDL_Init, which picks the driver.
    if (_headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Input lets mouse and finger stand in for each other itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Check(SDL_Init(SDL_INIT_VIDEO) == 0, "reach the display");

    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // Nothing is drawn to a headless window, so its own surface stays tiny.
    Vector2 size = _headless ? Vector2(1.0f) : Vector2(options.Width, options.Height);
    if (options.FitDesktop)
        size *= ScaleToFitDesktop(size);
    _window = SDL_CreateWindow(options.Title.ToUtf8().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Check(_window, "open a window");
    _context = SDL_GL_CreateContext(_window);
    Check(_context, "create an OpenGL ES 3 context");
    const String& data = Application::WritablePath();
    // The writable path is read once, here, so the host sets it before it opens a window if
    // compiled programs are to be cached below it.
    Device::Set(CreateGlesDevice(data.IsEmpty() ? String() : Path::Combine(data, String(ProgramCacheFolder))));

    if (_headless)
        return Screen::SetSize(options.Width, options.Height);
    // The frame loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
    UpdateScreenSize();
    // The horizontal density. Where the display does not tell, Screen keeps its start value.
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &dpi, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    ConnectTextEntry();
}

void Window::Close()
{
    // The order matters. The hooks go first, as one of them holds this window; the device goes
    // while its context still exists; then the context, the window and SDL itself. The constructor
    // may call this after a partial Open, hence the tests.
    Input::TextEntryRequested = nullptr;
    Input::TextEntryEnded = nullptr;
    Clipboard::ReadHook = nullptr;
    Clipboard::WriteHook = nullptr;
    Device::Set(nullptr);
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::ConnectTextEntry()
{
    // SDL can start with text input already on, so it is turned off until a text field asks for
    // it.
    SDL_StopTextInput();
    Input::TextEntryRequested = [this](const Rect& caret) {
        int height = 1;
        SDL_GetWindowSize(_window, nullptr, &height);
        // Screen counts pixels from the bottom, SDL window units from the top. With a window 667
        // high and a screen of 1334 the scale is 0.5, so a caret at y 100 with height 40 has its
        // top at 667 - 140 * 0.5 = 597.
        const float scale = static_cast<float>(height) / static_cast<float>(Screen::Height());
        const SDL_Rect area{RoundToInt(caret.x * scale), RoundToInt(height - (caret.y + caret.height) * scale),
            RoundToInt(caret.width * scale), RoundToInt(caret.height * scale)};
        SDL_SetTextInputRect(&area);
        if (!SDL_IsTextInputActive())
            SDL_StartTextInput();
    };
    Input::TextEntryEnded = SDL_StopTextInput;
    Clipboard::WriteHook = [](const String& text) { SDL_SetClipboardText(text.ToUtf8().c_str()); };
    Clipboard::ReadHook = [] {
        // SDL hands over memory that the caller must free with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return String(text ? text.get() : "");
    };
}

void Window::UpdateScreenSize()
{
    int width = 0;
    int height = 0;
    // In pixels, which on a dense display are more than the window's own units. The lower bound
    // keeps SetSize from throwing at a size of zero.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::SetSize(std::clamp(width, 1, MaxTextureSize), std::clamp(height, 1, MaxTextureSize));
}

void Window::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return UpdateScreenSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Without focus, the release of a held key or button may go to another window, so input is
        // cancelled.
        Input::PostCancel();
        return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, which ends the pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
        return Application::SetPaused(false);
    }
}

} // namespace Zeph::Engine
