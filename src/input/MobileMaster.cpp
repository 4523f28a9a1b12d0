/*
 * Once a frame `Update` sorts the touches into those on the interface and those in play, then
 * settles lifted fingers first, sticks and tooltips second, a pinch third and a single finger
 * last. Each stage may return and so keep the touch from the later ones. The results stay in
 * member flags, which the getters read until the next `Update`. Apart from that, the skill
 * questions find the pad of a skill's slot on the HUD and pass the question on to it, and a change
 * of the interface's state shows or hides the stick panel.
 */
#include "input/MobileMaster.h"

#include "abilities/SkillsStore.h"
#include "battle_ui/hud/SkillTouchpatWrapper.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/OnScreenJoystick.h"
#include "input/UIManager.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

/// Tooltips open on a held finger only where the scene's tooltips are set up for touch.
bool TooltipsTakeTouch() {
  // Without a tooltip service the answer is false, and both callers then return before they cast a
  // ray.
  return TooltipService::Instance && TooltipService::Instance->touchSupport;
}

}  // namespace

void MobileMaster::Awake() {
  // A second instance stops here, without a skill store or a list of sticks.
  if (!BecomeUnique(Instance, this)) return;
  // A desktop build has no way of telling a phone; the scene's flag decides.
  CustomDebug::Log("Touch play is {}", isMobile ? "on" : "off");
  // With no hero, `skillsStore` stays empty and `GetRightSkillTouchpad` finds no pad for any
  // skill.
  if (const Ref<SceneObject> hero = FindWithTag("Player", Inactive::Include)) {
    skillsStore = hero->GetComponent<SkillsStore>();
  }
  // The sticks are gathered once, hidden ones included, so one created later is not seen by
  // `IsTouchOnJoystick`.
  allJoysticks = FindAllOfType<OnScreenJoystick>(Inactive::Include);
}

void MobileMaster::LayOutForTouch() {
  // Hidden objects must be searched too, because what is to be shown here starts out inactive. An
  // object that bears both marks ends up hidden, as the second loop runs last.
  for (const Ref<TouchOnly>& marked : FindAllOfType<TouchOnly>(Inactive::Include)) {
    marked->GetObject()->SetActive(true);
  }
  for (const Ref<NotOnTouch>& marked : FindAllOfType<NotOnTouch>(Inactive::Include)) {
    marked->GetObject()->SetActive(false);
  }
}

void MobileMaster::Start() {
  if (!isMobile) return;
  LayOutForTouch();
  if (UIManager::Instance) {
    UIManager::Instance->OnUIStateChanged.Subscribe(this, &MobileMaster::HandleUIStateChanged);
    // Remembered so that `OnDestroy` takes back just a subscription that was made; off a phone, or
    // without a `UIManager`, there is none.
    subscribed = true;
  }
  // The event tells of later changes, so the panel's first state is set by hand.
  HandleUIStateChanged();
}

void MobileMaster::OnDestroy() {
  if (subscribed && UIManager::Instance) UIManager::Instance->OnUIStateChanged.Unsubscribe(this);
}

void MobileMaster::HandleUIStateChanged() {
  if (!joyticksPanel) return;
  // Without a `UIManager` the sticks are hidden.
  joyticksPanel->SetActive(UIManager::Instance && !UIManager::Instance->IsInUI());
}

bool MobileMaster::IsTouchOnJoystick() const {
  return std::ranges::any_of(allJoysticks, [](const Ref<OnScreenJoystick>& joystick) {
    // The list dates from `Awake`, so a stick may be gone by now and is tested first.
    return joystick && joystick->HasInput();
  });
}

void MobileMaster::Update() {
  if (!isMobile) return;
  // These three hold for one frame, and are cleared before the early returns below so that no old
  // gesture lingers. `isDragging` is left alone: it must last from frame to frame, and the lift
  // below reads it to tell a drag from a tap.
  isZoomingIn = isZoomingOut = isPressingScreen = false;
  const Devices& devices = World::Get<Devices>();
  if (!devices.Touchscreen()) return;

  // A finger on the interface belongs to the interface, and drops out of play if it slides there.
  std::vector<Touch> active;
  for (const Touch& touch : devices.Touches()) {
    if (!touch.IsPressed() || touch.id == tooltipClosingTouchId) continue;
    if (Helpers::IsPositionOverUI(touch.position) || IsOverTooltipTrigger(touch.position)) continue;
    active.push_back(touch);
  }
  // The predicate does more than choose: it ends the gesture of each tracked finger that is no
  // longer active. It runs before the sticks and tooltips are asked, so the tap it finds is still
  // provisional and can be withdrawn below.
  std::erase_if(trackedActiveSingleTouches, [&](int id) {
    if (id == tooltipClosingTouchId) return false;
    if (std::ranges::any_of(active, [id](const Touch& touch) { return touch.id == id; })) {
      return false;
    }
    // A finger that lifted without dragging tapped.
    if (!isDragging) {
      isPressingScreen = true;
      CustomDebug::Log("Touch {} lifted without dragging: a tap", id);
    }
    isDragging = false;
    return true;
  });

  // The order matters: while a stick is in use, `CloseTooltips` is not called and the tooltips
  // stay.
  if (IsTouchOnJoystick() || CloseTooltips()) {
    if (isPressingScreen) CustomDebug::Log("A tap went to a stick or a tooltip, not to the field");
    isPressingScreen = false;
    // -1 means that no pinch is under way, so the next one measures afresh.
    lastPinchDistance = -1;
    return;
  }

  // Only the first two active fingers count. At 200 pixels and then 180, `isZoomingIn` is set;
  // from 180 to 210, `isZoomingOut`; at an unchanged distance, neither. The return keeps a pinch
  // from also dragging the camera.
  if (active.size() >= 2) {
    const float distance = Distance(active[0].position, active[1].position);
    // The first frame of a pinch only learns how far apart the fingers are.
    if (lastPinchDistance > 0) {
      isZoomingIn = distance < lastPinchDistance;
      isZoomingOut = distance > lastPinchDistance;
      if (isZoomingIn || isZoomingOut) {
        CustomDebug::Log("Touches {} and {} pinch from {} to {} pixels apart", active[0].id,
                         active[1].id, lastPinchDistance, distance);
      }
    }
    lastPinchDistance = distance;
    return;
  }
  // Without this, a pinch that ended at 300 pixels and a new one that starts at 100 would be taken
  // for one movement and zoom at once.
  lastPinchDistance = -1;
  if (active.empty()) return;
  const Touch& touch = active.front();
  if (touch.phase == TouchPhase::Began) {
    CustomDebug::Log("Touch {} came down on the field", touch.id);
    // The first move is measured from where the finger came down.
    lastTouchPosition = touch.position;
    isDragging = false;
    trackedActiveSingleTouches.insert(touch.id);
  } else if (touch.phase == TouchPhase::Moved) {
    // The step runs from the last reported position, not from where the finger landed. A step of
    // (3, 4) has length 5, which does not exceed the threshold; one of (6, 0) does, and becomes
    // the camera's direction.
    const Vec2 step = touch.position - lastTouchPosition;
    if (Length(step) > kDragThreshold) {
      moveCameraDirection = step;
      isDragging = true;
      // A finger that landed during a pinch was not tracked when it came down. It has to be by
      // now, or its lift would not end the drag. For one already in the set this changes nothing.
      trackedActiveSingleTouches.insert(touch.id);
      CustomDebug::Log("Dragging the camera by {}, {}", step.x, step.y);
    }
    lastTouchPosition = touch.position;
  }
  // Reached with exactly one active finger, which cannot be the one that closed the tooltips,
  // since that was filtered out above. Forgetting the id lets a later finger with the same id play
  // again.
  tooltipClosingTouchId.reset();
}

bool MobileMaster::CloseTooltips() {
  if (!TooltipsTakeTouch()) return false;
  bool closed = false;
  for (const Touch& touch : World::Get<Devices>().Touches()) {
    // A finger that has closed the tooltips is passed over, so its lift is not handled twice.
    if (touch.phase != TouchPhase::Ended || touch.id == tooltipClosingTouchId) continue;
    const std::vector<Ref<SceneObject>> hits = EventSystem::RayCast(touch.position);
    // Lifted on a trigger, the finger keeps its tooltip.
    if (std::ranges::any_of(hits, [](const Ref<SceneObject>& hit) {
          return bool(hit->GetComponent<TooltipTrigger>());
        })) {
      break;
    }
    // Asked before the tooltips are hidden, so that it tells whether this lift had something to
    // close. If not, the lift remains an ordinary one.
    closed = TooltipTrigger::IsTooltipActive();
    if (closed) {
      CustomDebug::Log("Touch {} lifted beside a tooltip and closed it", touch.id);
      tooltipClosingTouchId = touch.id;
      TooltipTrigger::HideAllTooltips();
    }
  }
  return closed;
}

bool MobileMaster::IsOverTooltipTrigger(Vec2 position) {
  if (!TooltipsTakeTouch()) return false;
  // Parents are searched as well, so a finger on an icon or a label inside a trigger counts as
  // being on the trigger.
  return std::ranges::any_of(EventSystem::RayCast(position), [](const Ref<SceneObject>& hit) {
    return bool(hit->GetComponentInParent<TooltipTrigger>());
  });
}

Ref<SkillTouchpatWrapper> MobileMaster::GetRightSkillTouchpad(const Ref<SkillSO>& skill) {
  if (!skill || !skillsStore) return {};
  // A found pad is kept for its skill, which spares the scene search on later calls. Failures are
  // not stored, so a skill that gets its slot later is still found.
  if (const auto found = skillTouchpadWrappers.find(skill); found != skillTouchpadWrappers.end()) {
    return found->second;
  }
  const int slot = skillsStore->GetSkillidx(skill);
  // Slots count from 1; anything lower means that the skill is in none.
  if (slot < 1) return {};
  for (const Ref<SkillTouchpatWrapper>& pad :
       FindAllOfType<SkillTouchpatWrapper>(Inactive::Include)) {
    // Stores the pad and returns it in one step. For a skill in slot 2 this is the first pad that
    // reports 2.
    if (pad->GetSlotSkillIdx() == slot) return skillTouchpadWrappers[skill] = pad;
  }
  return {};
}

bool MobileMaster::IsSkillPressed(const Ref<SkillSO>& skill) {
  const Ref<SkillTouchpatWrapper> pad = GetRightSkillTouchpad(skill);
  return pad && pad->IsSkillPressed();
}

bool MobileMaster::IsSkillReleased(const Ref<SkillSO>& skill) {
  const Ref<SkillTouchpatWrapper> pad = GetRightSkillTouchpad(skill);
  return pad && pad->IsSkillReleased();
}

bool MobileMaster::IsSkillCancelPressedThisFramed(const Ref<SkillSO>& skill) {
  const Ref<SkillTouchpatWrapper> pad = GetRightSkillTouchpad(skill);
  return pad && pad->IsSkillCancelPressedThisFrame();
}

Vec2 MobileMaster::GetMousePositionTouchpad(const Ref<SkillSO>& skill) {
  const Ref<SkillTouchpatWrapper> pad = GetRightSkillTouchpad(skill);
  // Zero also stands for a missing pad, so it does not prove that there is one with its stick
  // centred.
  return pad ? pad->GetMousePosition() : Vec2(0);
}

bool MobileMaster::IsSkillInCancelPosition(const Ref<SkillSO>& skill) {
  const Ref<SkillTouchpatWrapper> pad = GetRightSkillTouchpad(skill);
  return pad && pad->IsInCancelPosition();
}

}  // namespace keepward
