#include "devtools/testing/TestMeasures.h"

#include "core/combat/AutoAttacker.h"
#include "core/combat/ITargeter.h"
#include "core/util/UtilsClass.h"
#include "engine/graphics/SpriteRenderer.h"

namespace keepward {
namespace {

/// The battlefield's ground is seen at a slant: a height on the screen is 1/0.707 of the ground.
constexpr float kGroundSquash = 0.707f;
constexpr Color kNothingInside{2, 0, 0, 0.3f};
constexpr Color kTargetInside{0, 1, 0, 0.3f};

}  // namespace

// For a circle sprite of diameter 1, the ellipse of the points within the radius by the ground's
// scaled distance.
void TestMeasures::Start() {
  mySprite = GetComponent<SpriteRenderer>();
  myTargeter = GetComponentInParent<ITargeter>();
  if (const auto attacker = GetComponentInParent<AutoAttacker>()) {
    radius = attacker->GetSetTargetRadius();
  }
  const Ref<SceneObject> parent = GetObject()->Parent();
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
  GetObject()->SetLocalScale(
      {2 * radius / parentScale.x, kGroundSquash * 2 * radius / parentScale.y});
}

void TestMeasures::Update() {
  if (!mySprite || !myTargeter) return;
  const bool found =
      static_cast<bool>(UtilsClass::GetCloserTargetInArea(Position(), radius, *myTargeter));
  mySprite->color = found ? kTargetInside : kNothingInside;
}

}  // namespace keepward
