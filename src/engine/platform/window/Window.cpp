#include "engine/platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/devices/Devices.h"
#include "engine/graphics/gl/GpuTexture.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/window/SdlSurface.h"

#ifdef __SANITIZE_ADDRESS__
// Closing the window unloads the graphics driver, whose own tables would then pass for leaks.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace keepward {
namespace {

constexpr Vec2Int kSmallestSize{640, 360};
/// For a monitor that does not tell.
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

int RefreshRateOf(const SDL_DisplayMode& mode) {
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

/// 16:9, and most of the desktop.
Vec2Int FirstSize() {
  SDL_Rect desktop{0, 0, 1600, 900};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int unit = std::min(desktop.w / 16, desktop.h / 9) * 5 / 6;
  return glm::max(Vec2Int(16, 9) * unit, kSmallestSize);
}

SDL_Window* Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Vec2Int size = options.size.value_or(FirstSize());
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestSize.x),
                           std::min(size.y, kSmallestSize.y));
  if (!options.icon.IsEmpty()) SDL_SetWindowIcon(window, SdlSurface(options.icon).Get());
  return window;
}

/// Without a compositor the desktop keeps no copy of a window that it covered or hid.
bool LosesPicture(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

void OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
  }
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrules,
  // unless it is empty, which SDL would take as leave to try them all.
  const char* const chosen = SDL_getenv("SDL_VIDEODRIVER");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          chosen && !*chosen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Nothing is typed, and an input method would keep the movement keys to itself.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : window(Open(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      cursor(window.get()),
      sizeIsPinned(options.size),
      fakeSafeArea(options.safeArea) {
  if (!context) Fail("the graphics driver does not offer OpenGL ES 3.0");
  World::Get<Browser>().OnOpen.Subscribe(this, OpenAddress);
  SdlInput::ReadKeyboardLayout();
  ReadMonitor();
  FitScreen();
  // Until the mouse first moves it would seem to rest in a corner, and scroll the view there.
  World::Get<Devices>().Feed(MouseMoveEvent{Vec2(Screen::Size()) / 2.f});
}

Window::~Window() = default;

void Window::Update() {
  FollowDisplay();
  HandleEvents();
  FitScreen();
  cursor.Follow();
}

void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      World::Current().RequestQuit();
    } else if (event.type == SDL_DISPLAYEVENT ||
               (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
      ReadMonitor();
    } else {
      if (event.type == SDL_WINDOWEVENT && LosesPicture(event.window.event)) pictureLost = true;
      input.Handle(event, SizeInUnits());
    }
  }
}

void Window::ReadMonitor() {
  const int monitor = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
  SDL_DisplayMode offered{};
  SDL_GetCurrentDisplayMode(monitor, &offered);
  refreshRate = RefreshRateOf(offered);

  std::vector<Resolution> resolutions;
  for (int index = 0; index < SDL_GetNumDisplayModes(monitor); ++index) {
    if (SDL_GetDisplayMode(monitor, index, &offered) == 0) {
      resolutions.push_back({offered.w, offered.h, RefreshRateOf(offered)});
    }
  }
  World::Get<Display>().SetAvailableResolutions(std::move(resolutions));
}

// Only changes are applied, so settings that are loaded again leave a resized window alone.
void Window::FollowDisplay() {
  const auto& display = World::Get<Display>();
  if (!sizeIsPinned && (mode != display.Mode() || resolution != display.ChosenResolution())) {
    mode = display.Mode();
    resolution = display.ChosenResolution();
    if (mode == DisplayMode::Exclusive || mode == DisplayMode::FullWindow) {
      EnterFullScreen();
    } else {
      BecomeWindow();
    }
    ReadMonitor();
  }
  if (vSyncCount != display.VSyncCount()) {
    vSyncCount = display.VSyncCount();
    // A driver may refuse; the frame pacer then keeps the rate by itself.
    SDL_GL_SetSwapInterval(*vSyncCount);
  }
}

void Window::EnterFullScreen() {
  SDL_Window* const handle = window.get();
  const int monitor = SDL_GetWindowDisplayIndex(handle);
  if (!sizeBeforeFullScreen) {
    sizeBeforeFullScreen = SizeInUnits();
    // Without a window manager nobody else would make it cover the monitor.
    if (SDL_Rect bounds; SDL_GetDisplayBounds(monitor, &bounds) == 0) {
      SDL_SetWindowSize(handle, bounds.w, bounds.h);
      SDL_SetWindowPosition(handle, bounds.x, bounds.y);
    }
  }
  const bool exclusive = mode == DisplayMode::Exclusive;
  if (exclusive) {
    SDL_DisplayMode wanted{};
    SDL_GetDesktopDisplayMode(monitor, &wanted);
    if (resolution) wanted = {0, resolution->width, resolution->height, resolution->refreshRate};
    SDL_SetWindowDisplayMode(handle, &wanted);
  }
  const Uint32 flags = exclusive ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(handle, flags) != 0) {
    Log::Warning("The display mode cannot be changed: {}", SDL_GetError());
  }
}

void Window::BecomeWindow() {
  SDL_Window* const handle = window.get();
  SDL_SetWindowFullscreen(handle, 0);
  std::optional<Vec2Int> size = std::exchange(sizeBeforeFullScreen, std::nullopt);
  if (mode == DisplayMode::Windowed) {
    SDL_RestoreWindow(handle);
    if (resolution) {
      size = Vec2Int(resolution->width, resolution->height) * SizeInUnits() / SizeInPixels();
    }
  }
  if (size) {
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(handle));
    SDL_SetWindowSize(handle, size->x, size->y);
    SDL_SetWindowPosition(handle, centered, centered);
  }
  if (mode == DisplayMode::Maximized) SDL_MaximizeWindow(handle);
}

void Window::FitScreen() {
  const Vec2Int pixels = SizeInPixels();
  Vec2Int size = pixels;
  if (mode == DisplayMode::FullWindow && resolution) {
    // The desktop keeps its mode and the picture its shape; only the number of pixels drops.
    const Vec2 share = Vec2(resolution->width, resolution->height) / Vec2(pixels);
    size = glm::max(glm::round(Vec2(pixels) * std::min(std::max(share.x, share.y), 1.f)), 1.f);
  }
  if (size != Screen::Size()) Screen::SetSize(size);
  // SDL tells of no notch on a desktop, so the whole screen is safe unless a stand-in is given.
  const Rect whole{Vec2(0), Vec2(size)};
  Rect safe = fakeSafeArea ? fakeSafeArea->Intersection(whole) : whole;
  if (safe.Width() <= 0 || safe.Height() <= 0) safe = whole;
  if (safe != Screen::SafeArea()) Screen::SetSafeArea(safe);

  if (size == pixels) {
    smallFrame.reset();
  } else if (!smallFrame || Vec2Int(smallFrame->Width(), smallFrame->Height()) != size) {
    smallFrame = std::make_unique<GpuTexture>(size.x, size.y);
  }
}

unsigned Window::Framebuffer() const { return smallFrame ? smallFrame->Framebuffer() : 0; }

void Window::Present() {
  if (smallFrame) {
    const Vec2Int pixels = SizeInPixels();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smallFrame->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, smallFrame->Width(), smallFrame->Height(), 0, 0, pixels.x, pixels.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  SDL_GL_SwapWindow(window.get());
}

// A desktop that hides a window instead, as some do on another workspace, shows it no more.
bool Window::IsMinimized() const {
  return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2Int Window::SizeInUnits() const {
  Vec2Int size(0);
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2Int Window::SizeInPixels() const {
  Vec2Int size(0);
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace keepward
