#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/graphics/Bitmap.h"
#include "engine/math/Rect.h"
#include "engine/platform/Display.h"
#include "engine/platform/window/SdlInput.h"
#include "engine/platform/window/WindowCursor.h"

struct SDL_Window;

namespace keepward {

class GpuTexture;

/// How the game's window opens: its title, icon, and what a developer may force for trying it out.
struct WindowOptions {
  std::string title;
  Bitmap icon;
  /// Opens at this size and stays windowed, whatever mode and resolution the game asks for.
  std::optional<Vec2Int> size;
  /// Stands in for the platform's safe area, in pixels of the screen from its bottom left, for
  /// seeing how the interface keeps clear of a notch on a desktop. The part that lies on the
  /// screen counts, whatever size the screen takes later.
  std::optional<Rect> safeArea;
};

/// The current world's window, with an OpenGL ES 3.0 context that is current for all of its life.
/// It keeps `Screen` true, feeds `Devices`, and follows `Display`, `HardwareCursor` and `Browser`.
class Window final : public Object {
 public:
  /// Throws, with one line for the player, if there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// Before each frame. Closing the window, SIGINT and SIGTERM ask the world to quit.
  void Update();
  /// Where the frame is to be drawn.
  unsigned Framebuffer() const;
  /// Shows the frame, which waits for the monitor if vertical sync is on.
  void Present();

  /// Minimised, or hidden otherwise: nobody sees it.
  bool IsMinimized() const;
  /// Whether the desktop lost the picture last shown (uncovered, shown again, resized) since the
  /// last call, so that the next frame must be painted in full.
  bool TakeLostPicture() { return std::exchange(pictureLost, false); }
  /// Of the monitor that the window is on.
  int RefreshRate() const { return refreshRate; }

 private:
  /// SDL's video system, which outlives everything made with it.
  struct Video {
    Video();
    ~Video();
  };

  void HandleEvents();
  void ReadMonitor();
  void FollowDisplay();
  void EnterFullScreen();
  void BecomeWindow();
  void FitScreen();
  Vec2Int SizeInUnits() const;
  Vec2Int SizeInPixels() const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  WindowCursor cursor;
  SdlInput input;
  /// Drawn into and then enlarged, when the game wants fewer pixels than the window has.
  std::unique_ptr<GpuTexture> smallFrame;

  bool sizeIsPinned;
  std::optional<Rect> fakeSafeArea;
  DisplayMode mode = DisplayMode::Windowed;
  std::optional<Resolution> resolution;
  std::optional<Vec2Int> sizeBeforeFullScreen;
  std::optional<int> vSyncCount;
  int refreshRate = 0;
  bool pictureLost = true;
};

}  // namespace keepward
