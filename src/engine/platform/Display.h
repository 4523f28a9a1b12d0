#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/System.h"

namespace keepward {

enum class DisplayMode { Exclusive, FullWindow, Maximized, Windowed };

/// A size and refresh rate that a screen offers.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;

  bool operator==(const Resolution&) const = default;
};

/// How the game wants to be shown. The window, if there is one, follows it before the next frame;
/// without one the wishes are only remembered.
class Display final : public System {
 public:
  static constexpr int kNoFrameLimit = -1;

  DisplayMode Mode() const { return mode; }
  void SetMode(DisplayMode wanted) { mode = wanted; }

  /// What the monitor offers, largest first, each once.
  const std::vector<Resolution>& Resolutions() const { return resolutions; }
  /// The monitor's mode when exclusive, the size when windowed, and for a full window the pixels
  /// that are drawn and then enlarged. A maximised window ignores it. Empty until the game chooses.
  const std::optional<Resolution>& ChosenResolution() const { return chosen; }
  void SetResolution(Resolution wanted) { chosen = wanted; }

  int FrameLimit() const { return frameLimit; }
  void SetFrameLimit(int framesPerSecond);
  /// The refreshes of the monitor that each frame waits for; 0 is no vertical sync.
  int VSyncCount() const { return vSyncCount; }
  void SetVSyncCount(int count);

  /// A scene in which nothing is played, such as the main menu, may want fewer frames than the
  /// player allows, to spare the processor: the lower of the two holds. 0, at first, is no wish.
  void SetSceneFrameLimit(int framesPerSecond) { sceneFrameLimit = std::max(framesPerSecond, 0); }
  /// The limit that holds: the player's, or the scene's if that is lower; `kNoFrameLimit` for none.
  int EffectiveFrameLimit() const;

  /// While the game works behind a screen that only tells how far it has come, as in loading, it
  /// wants few pictures, so that the work has the processor: frames still run, but at most this
  /// many a second are drawn, and none is waited for. 0, at first, is no such limit.
  int DrawingLimit() const { return drawingLimit; }
  void SetDrawingLimit(int picturesPerSecond) { drawingLimit = std::max(picturesPerSecond, 0); }

  /// Called by the window.
  void SetAvailableResolutions(std::vector<Resolution> offered);

 private:
  DisplayMode mode = DisplayMode::Windowed;
  std::vector<Resolution> resolutions = {{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}};
  std::optional<Resolution> chosen;
  int frameLimit = kNoFrameLimit;
  int vSyncCount = 1;
  int drawingLimit = 0;
  int sceneFrameLimit = 0;
};

}  // namespace keepward
