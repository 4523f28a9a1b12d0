/*
 * Chooses cameras and converts points between world, viewport and screen. View links the world to
 * the viewport and PixelViewport links the viewport to the screen, both worked out anew on each
 * call. Shakes are kept as a list of jolts that only ShakenView adds to the view, so the
 * conversions ignore them.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"

namespace keepward {

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  for (const Ref<Camera>& camera : FindAllOfType<Camera>()) {
    if (!camera->IsEnabled()) continue;
    if (camera->Owner().Tag() == "MainCamera") return camera;
    // Only remembered, because a tagged camera may still follow. A tagged one is returned even if
    // it draws into a texture.
    if (!first && !camera->targetTexture) first = camera;
  }
  return first;
}

std::vector<Ref<Camera>> Camera::InDrawingOrder() {
  std::vector<Ref<Camera>> cameras = FindAllOfType<Camera>();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
    // False sorts before true, which puts cameras with a texture first. The stable sort keeps
    // cameras of equal depth in the order they were found.
    return std::pair(!camera->targetTexture, camera->depth);
  });
  return cameras;
}

void Camera::CheckContent() const {
  if (orthographicSize <= 0) throw std::invalid_argument("orthographicSize must be positive");
}

Rect Camera::PixelViewport() const {
  const Vec2 size =
      targetTexture ? Vec2Int(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
  const Vec2 corner = glm::round(viewport.min * size);
  // Rounding the edges, not the size, lets neighbours meet: on 101 pixels, halves split at 0.5
  // share the edge 51. At least one pixel remains, so Aspect and ScreenToViewport do not divide by
  // zero.
  return {corner, glm::max(glm::round(viewport.max * size), corner + 1.0f)};
}

float Camera::Aspect() const {
  const Rect pixels = PixelViewport();
  return pixels.Width() / pixels.Height();
}

Rect Camera::View() const {
  // A size of 5 gives a view 10 units high, and at 1920 by 1080 about 17.8 wide.
  return Rect::FromCenter(Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  const Rect view = View();
  return view.min + point * view.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
  const Rect pixels = PixelViewport();
  return pixels.min + point * pixels.Size();
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
  const Rect pixels = PixelViewport();
  return (point - pixels.min) / pixels.Size();
}

void Camera::Shake(float amplitude, float seconds, float frequency) {
  const float now = Time::RealNow();
  std::erase_if(jolts, [&](const Jolt& jolt) { return now >= jolt.start + jolt.seconds; });
  // ShakeOffset divides by the seconds, so a jolt without duration is not stored.
  if (seconds > 0) jolts.push_back({now, amplitude, seconds, frequency});
}

Vec2 Camera::ShakeOffset() const {
  // The strongest wins, so that a volley of hits does not add up to an earthquake.
  Vec2 offset(0);
  float strongest = 0;
  for (const Jolt& jolt : jolts) {
    const float age = Time::RealNow() - jolt.start;
    // Fades in a straight line: amplitude 0.4 over 2 seconds is 0.3 after half a second. Past its
    // end a jolt turns negative and loses to the initial zero, so expired ones can wait for the
    // next Shake to remove them.
    const float strength = jolt.amplitude * (1 - age / jolt.seconds);
    if (strength <= strongest) continue;
    strongest = strength;
    // Two waves out of step trace a figure that does not look like a circle or a line.
    const float phase = age * jolt.frequency * 2 * kPi;
    offset = Vec2(std::sin(phase * 0.71f), std::cos(phase)) * strength;
  }
  return offset * shakeMultiplier;
}

Rect Camera::ShakenView() const {
  const Rect view = View();
  const Vec2 offset = ShakeOffset();
  return {view.min + offset, view.max + offset};
}

}  // namespace keepward
