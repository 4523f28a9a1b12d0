/*
 * Lets the player aim a skill with mouse or touch while the hero's own controls are switched off.
 * StartTargeting stores the cast's range and duplicate flag on this object, then runs Aim on the
 * hero's controller. Each frame Aim reads the origin, turns the pointer into a target and moves
 * the markers, until a quick cast, a release or a cancel ends it. The targets are stored as a
 * sequence that queries the area when read. The box and the circle supply the range, the limit on
 * the target, the marker's shape and the query.
 */
#include "abilities/skills/targeting/DelayedClickTargeting.h"

#include "abilities/skills/targeting/AreaTargets.h"
#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/PlayerController.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"

namespace keepward {
namespace {

bool IsTouch() { return MobileMaster::Instance && MobileMaster::Instance->IsMobile(); }

/// Gives the hero back his control however the aim ends, even when it is cut off with him.
struct AimGuard {
  Ref<PlayerController> controller;
  Ref<HeroAttack> attack;
  std::shared_ptr<SkillData> data;
  std::function<void()> hide;
  // Set once Aim has left its loop, so that the destructor then does nothing.
  bool ended = false;

  void Release() {
    if (hide) hide();
    if (controller) controller->SetEnabled(true);
    if (attack) attack->SetEnabled(true);
  }
  ~AimGuard() {
    // Reached with `ended` unset only when the routine is destroyed while waiting. The `finished`
    // callback will not run then, so the cast is cancelled and closed from here.
    if (ended) return;
    Release();
    data->CancelSkill();
    data->FinishCasting();
  }
};

}  // namespace

void DelayedClickTargeting::StartTargeting(std::shared_ptr<SkillData> data,
                                           std::function<void()> finished) {
  // Stored before Aim starts, because the markers, the limit on the target and the area query read
  // these members and not the cast.
  range = RangeOf(*data);
  duplicateBehindEffect = data->GetSkillMod(SkillMod::DuplicateBehindEffect) > 0;
  const Ref<SceneObject> user = data->GetUser();
  const Ref<PlayerController> controller = user ? user->GetComponent<PlayerController>() : nullptr;
  if (!controller || !user->IsActiveInHierarchy()) {
    CustomDebug::LogBug("An aimed skill was cast by {}, who is no hero",
                        user ? user->Name() : "nobody");
    // A refused cast is cancelled first and then reported, so the caller sees it as cancelled and
    // is not left waiting.
    data->CancelSkill();
    finished();
    return;
  }
  controller->StartRoutine(Aim(this, std::move(data), controller, std::move(finished)));
}

Vec2 DelayedClickTargeting::GetTargetPosition(const SkillData& data, Vec2 origin) const {
  const Vec2 pointer = IsTouch() ? GetMobileMousePosition(origin, data) : [] {
    const Vec3 point = PlayerController::GetMouseWorldPos();
    return Vec2(point.x, point.y);
  }();
  return GetTargetPosition(origin, pointer);
}

// Reads MobileMaster without a test, so call it only when IsTouch is true. The touchpad gives an
// offset, which is added to the origin.
Vec2 DelayedClickTargeting::GetMobileMousePosition(Vec2 origin, const SkillData& data) const {
  return origin + MobileMaster::Instance->GetMousePositionTouchpad(data.GetSkill());
}

Vec2 DelayedClickTargeting::GetOriginPosition(const SkillData& data) const {
  const Ref<SceneObject> user = data.GetUser();
  const auto unit = user->GetComponent<ITargetable>();
  return unit ? unit->GetGroundLocation() : user->Position();
}

TargetSequence DelayedClickTargeting::AreaSequence(Vec2 origin, Vec2 target) {
  // Origin and target are fixed at the moment of aiming, but the colliders are looked for at each
  // read, so units that have moved since are found where they are then.
  return TargetSequence([self = Ref<DelayedClickTargeting>(this), origin, target] {
    if (!self) return std::vector<Ref<SceneObject>>{};
    return TargetsOfColliders(
        self->GetAllCollidersInTargetArea(origin, target, self->duplicateBehindEffect));
  });
}

void DelayedClickTargeting::ShowRange(const SkillData& data) {
  if (!showRangePrefabInstance) {
    showRangePrefabInstance = Instantiate(showRangePrefab);
  } else {
    showRangePrefabInstance->SetActive(true);
  }
  // The range is a radius and the scale a full width: a range of 3 gives 6.
  showRangePrefabInstance->SetLocalScale({2 * range, 2 * range});
  showRangePrefabInstance->SetPosition(GetOriginPosition(data));
}

void DelayedClickTargeting::ShowMarkers(bool show) {
  if (targetingPrefabInstance) targetingPrefabInstance->SetActive(show);
  if (duplicateBehindEffect && targetingPrefabInstanceBack) {
    targetingPrefabInstanceBack->SetActive(show);
  }
}

Routine DelayedClickTargeting::Aim(Ref<DelayedClickTargeting> self, std::shared_ptr<SkillData> data,
                                   Ref<PlayerController> controller,
                                   std::function<void()> finished) {
  const Ref<SkillSO> skill = data->GetSkill();
  // An infinite range has no ring that could be drawn, so it is left out.
  const bool showsRange = std::isfinite(self->range) && bool(self->showRangePrefab);
  // Built before the controls are switched off, so whatever ends the routine after that gives them
  // back.
  AimGuard guard{controller, data->GetUser()->GetComponent<HeroAttack>(), data, [self, showsRange] {
                   if (!self) return;
                   self->ShowMarkers(false);
                   if (showsRange && self->showRangePrefabInstance) {
                     self->showRangePrefabInstance->SetActive(false);
                   }
                 }};
  controller->SetEnabled(false);
  if (guard.attack) guard.attack->SetEnabled(false);
  if (showsRange) self->ShowRange(*data);
  if (!self->targetingPrefabInstance)
    self->targetingPrefabInstance = Instantiate(self->targetingPrefab);
  if (self->duplicateBehindEffect && !self->targetingPrefabInstanceBack) {
    self->targetingPrefabInstanceBack = Instantiate(self->targetingPrefab);
  }
  self->ShowMarkers(true);
  // Must follow the creation of the marker, since the circle sets the marker's scale here for each
  // cast.
  self->InitializeTargetingPrefab();

  while (!data->IsCancelled()) {
    const Vec2 origin = self->GetOriginPosition(*data);
    const Vec2 target = self->GetTargetPosition(*data, origin);
    self->SetTargetingPrefabPosition(origin, target, self->duplicateBehindEffect);
    if (IsTouch()) {
      // While the touch rests in the cancel position, markers and range are hidden, and they
      // return when it leaves.
      const bool centred = MobileMaster::Instance->IsSkillInCancelPosition(skill);
      self->ShowMarkers(!centred);
      if (showsRange && self->showRangePrefabInstance) {
        self->showRangePrefabInstance->SetActive(!centred);
      }
    }
    if (showsRange && self->showRangePrefabInstance) {
      self->showRangePrefabInstance->SetPosition(origin);
    }
    // Takes this pass's target without waiting for a button, after the markers have been placed.
    if (data->ShouldUseQuickCast()) {
      data->SetTargetedPoint(target);
      data->SetTargets(self->AreaSequence(origin, target));
      break;
    }
    const Ref<GameInput> input = GameInput::Instance;
    if (input && input->IsSkillCanceledPressedThisFrame(skill)) {
      // Waits until the button is up, so the hero does not get his control back while it is still
      // held. The input instance is read anew each frame as it may go away meanwhile.
      while (GameInput::Instance && GameInput::Instance->IsSkillCanceledPressed(skill)) {
        co_await NextFrame();
      }
      data->CancelSkill();
      break;
    }
    // The target is the one of the frame in which the release was first seen; moving the pointer
    // during the wait below does not change it.
    if (input && input->IsSkillReleased(skill)) {
      while (GameInput::Instance && GameInput::Instance->IsSkillPressed(skill)) {
        co_await NextFrame();
      }
      data->SetTargetedPoint(target);
      data->SetTargets(self->AreaSequence(origin, target));
      CustomDebug::Log("Aimed at ({:.2f}, {:.2f})", target.x, target.y);
      break;
    }
    co_await NextFrame();
  }
  // Every way out of the loop comes through here. Control is given back before `finished` runs, so
  // whatever follows finds the hero enabled and the markers hidden.
  guard.ended = true;
  guard.Release();
  finished();
}

// The box.

float DelayedClickTargetingBox::RangeOf(const SkillData& data) const {
  return data.GetSkillStat(SkillStat::Size);
}

// Not limited to the range: only the direction matters to the box, whose length comes from
// `range`.
Vec2 DelayedClickTargetingBox::GetTargetPosition(Vec2 /*origin*/, Vec2 pointer) const {
  return pointer;
}

// The marker's length shrinks with the sine of the angle. With range 4 and a `yScaleFactor` of 2,
// it is 4 when aimed sideways and 4 * (1 - 1 * 0.5) = 2 when aimed straight up.
void DelayedClickTargetingBox::SetTargetingPrefabPosition(Vec2 origin, Vec2 target, bool doubled) {
  const Vec2 direction = AimDirection(origin, target);
  const float angle = std::atan2(direction.y, direction.x);
  // Seen at a slant, a box aimed up the screen looks shorter.
  const float length = range * (1 - std::abs(std::sin(angle)) * (1 - 1 / UtilsClass::yScaleFactor));
  const float degrees = angle * 57.29578f;
  if (targetingPrefabInstance) {
    // Half a length beyond `offsetX`, so the near end stays at that gap however much the marker is
    // shortened.
    targetingPrefabInstance->SetPosition(origin + direction * (offsetX + length * 0.5f));
    targetingPrefabInstance->SetLocalScale({length, aoeWidth});
    targetingPrefabInstance->SetRotation(degrees);
  }
  if (doubled && targetingPrefabInstanceBack) {
    targetingPrefabInstanceBack->SetPosition(origin - direction * (length * 0.5f + offsetX));
    targetingPrefabInstanceBack->SetLocalScale({length, aoeWidth});
    targetingPrefabInstanceBack->SetRotation(degrees + 180);
  }
}

std::vector<Ref<Collider>> DelayedClickTargetingBox::GetAllCollidersInTargetArea(
    Vec2 origin, Vec2 target, bool doubled) const {
  return CollidersInAimedBox(origin, target, range, aoeWidth, doubled, true);
}

// The circle.

float DelayedClickTargetingCircle::RangeOf(const SkillData& data) const {
  return data.GetSkillStat(SkillStat::Range);
}

Vec2 DelayedClickTargetingCircle::GetMobileMousePosition(Vec2 origin, const SkillData& data) const {
  // The touchpad's offset is stretched by the range, so 0.5 with range 8 lands 4 units away. The
  // cap of 30 keeps an infinite range from giving an endless or undefined point.
  return origin +
         MobileMaster::Instance->GetMousePositionTouchpad(data.GetSkill()) * std::min(range, 30.0f);
}

void DelayedClickTargetingCircle::InitializeTargetingPrefab() {
  if (targetingPrefabInstance) {
    targetingPrefabInstance->SetLocalScale({2 * areaOfEffectRadius, 2 * areaOfEffectRadius});
  }
}

Vec2 DelayedClickTargetingCircle::GetTargetPosition(Vec2 origin, Vec2 pointer) const {
  // A pointer beyond the range is pulled back onto its edge in the same direction: at a scaled
  // distance of 8 with range 5, the target lies at 5. An infinite range always keeps the pointer.
  if (UtilsClass::DistanceScaled2D(origin, pointer) <= range) return pointer;
  return origin + UtilsClass::NormalizeScaled2D(origin, pointer) * range;
}

void DelayedClickTargetingCircle::SetTargetingPrefabPosition(Vec2 /*origin*/, Vec2 target,
                                                             bool /*doubled*/) {
  if (targetingPrefabInstance) targetingPrefabInstance->SetPosition(target);
}

std::vector<Ref<Collider>> DelayedClickTargetingCircle::GetAllCollidersInTargetArea(
    Vec2 /*origin*/, Vec2 target, bool /*doubled*/) const {
  // Centred on the target, so units outside the casting range can still be hit when the circle
  // reaches over its edge.
  return UtilsClass::OverlapCircleAllScaledSorted(target, areaOfEffectRadius);
}

}  // namespace keepward
