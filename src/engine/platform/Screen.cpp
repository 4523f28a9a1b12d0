#include "engine/platform/Screen.h"

#include "engine/scene/World.h"

namespace keepward {
namespace {

/// The screen's size and safe area, as last set; a full HD screen until then.
struct Surface final : System {
  Vec2Int size{1920, 1080};
  Rect safeArea{Vec2(0), Vec2(size)};
};

}  // namespace

Vec2Int Screen::Size() { return World::Get<Surface>().size; }
Rect Screen::SafeArea() { return World::Get<Surface>().safeArea; }

void Screen::SetSize(Vec2Int size) {
  World::Get<Surface>().size = glm::max(size, 1);
  SetSafeArea({Vec2(0), Vec2(Size())});
}

void Screen::SetSafeArea(const Rect& area) { World::Get<Surface>().safeArea = area; }

}  // namespace keepward
