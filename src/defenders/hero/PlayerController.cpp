/*
 * Turns the pointer and the skill keys into actions of the hero. Each frame tries its claims in a
 * fixed order: an open panel, then the interactable under the pointer, then a walk order, and last
 * the plain movement cursor; the first that applies ends the frame's work. Skill orders arrive
 * outside this chain, through input events subscribed to in Start, and go straight to the skill
 * store. Saving writes the position and hands every ISaveableId part below the hero the same id,
 * which loading must use again.
 */
#include "defenders/hero/PlayerController.h"

#include "abilities/SkillsStore.h"
#include "core/contracts/IInteractable.h"
#include "core/contracts/ISaveableId.h"
#include "core/health/HealthSystem.h"
#include "core/movement/Mover.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/UIManager.h"
#include "input/cursor/CursorStyleManager.h"
#include "input/cursor/CursorVisibilityMaster.h"

namespace keepward {
namespace {

constexpr float kMarkerSeconds = 2;

}  // namespace

void PlayerController::Awake() {
  mover = GetComponent<Mover>();
  healthSystem = GetComponentInChildren<HealthSystem>();
  managerUI = FindOfType<UIManager>();
  _cursorManager = FindOfType<CursorStyleManager>(Inactive::Include);
  skillStore = GetComponent<SkillsStore>();
  // One marker is made here and reused by every move order; it stays inactive until the first.
  // Without a template moveEffectGO stays empty and orders show no marker.
  if (moveEffect) {
    moveEffectGO = Instantiate(moveEffect);
    moveEffectParticles = moveEffectGO->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    moveEffectGO->SetActive(false);
  }
}

void PlayerController::Start() {
  const auto input = GameInput::Instance;
  if (!input) return;
  input->OnSkillAction.Subscribe(
      this, [this](const GameInput::OnSkillActionArgs& args) { OnUseSkill(args.SkillN); });
  input->OnCancelSkillAction.Subscribe(this, &PlayerController::OnCancelAction);
  input->OnAcceptSkillAction.Subscribe(this, &PlayerController::OnAcceptSkillAction);
}

void PlayerController::OnDestroy() {
  // The subscriptions to the input hub, which may outlive him, end with him.
  CustomDebug::Log("The hero's controller is gone");
}

void PlayerController::OnUseSkill(int skillNumber) {
  if (skillStore) skillStore->Use(skillNumber, GetObject());
}

void PlayerController::OnCancelAction() {
  if (skillStore) skillStore->CancelSkillCast();
}

void PlayerController::OnAcceptSkillAction() {
  if (skillStore) skillStore->UseAllCastingSkills(GetObject());
}

Vec2 PlayerController::GetMousePosition() const {
  const Vec3 point = GetMouseWorldPos();
  return {point.x, point.y};
}

// The cursor object comes before the camera, since it also stands for pointers other than the
// mouse. HasPointer tests the same two sources, so a new source has to be added to both.
Vec3 PlayerController::GetMouseWorldPos() {
  Vec2 point{0};
  if (const auto cursor = CursorVisibilityMaster::Instance) {
    point = cursor->GetCursorPosition();
  } else if (Camera::Main()) {
    point = UtilsClass::GetMouseWorldPosition();
  }
  return {point.x, point.y, 0};
}

bool PlayerController::HasPointer() { return CursorVisibilityMaster::Instance || Camera::Main(); }

void PlayerController::SetCursor(CursorType type) const {
  if (_cursorManager) _cursorManager->SetCursor(type);
}

void PlayerController::Update() {
  // Looked up again as long as none is held, for a UIManager that was not yet there in Awake.
  if (!managerUI) managerUI = UIManager::Instance;
  if (managerUI && managerUI->IsInUI()) {
    SetCursor(CursorType::UI);
    return;
  }
  // A scene seen by no camera has no pointer to follow.
  if (!HasPointer()) return;
  // Cleared in every frame, because only InteractWithComponent sets it and a stale true would keep
  // the movement cursor from coming back.
  isOverInteractableComponent = false;
  if (InteractWithComponent()) return;
  // Tested after the interactables, so a dead hero still lets the player use what lies under the
  // pointer but takes no walk orders.
  if (healthSystem && healthSystem->IsDead()) return;
  if (InteractWithMovement()) return;
  // Something under the pointer that did not use up the input has already set its own cursor. Over
  // the hero, HeroInfoHover returns false: a walk order is still tried, and without one the cursor
  // stays as he set it.
  if (isOverInteractableComponent) return;
  SetCursor(CursorType::Movement);
}

bool PlayerController::InteractWithComponent() {
  const auto mobile = MobileMaster::Instance;
  // A finger steering the joystick is not pointing at the field, so nothing beneath it is touched.
  if (mobile && mobile->IsMobile() && mobile->IsTouchOnJoystick()) return false;

  if (const Ref<IInteractable> interactable = InteractableAt(GetMousePosition())) {
    isOverInteractableComponent = true;
    // Runs in every frame the pointer rests on the thing, not only on the first, so
    // implementations must bear being called repeatedly. When the pointer passes from one to
    // another, the new one is handled before the former is told to stop.
    const bool consumed = interactable->HandlePlayerInteraction();
    HandleInteractable(interactable);
    return consumed;
  }
  HandleInteractable(nullptr);
  return false;
}

// Goes through the colliders in the order the overlap query sorted them. One whose components are
// absent or all refuse does not block the search; the next collider gets its turn.
Ref<IInteractable> PlayerController::InteractableAt(Vec2 point) const {
  for (const Ref<Collider>& collider :
       UtilsClass::OverlapCircleAllScaledSorted(point, cursorRadius)) {
    if (!collider) continue;
    for (const Ref<IInteractable>& interactable :
         collider->GetObject()->GetComponents<IInteractable>()) {
      if (interactable->IsInteractable()) return interactable;
    }
  }
  return nullptr;
}

void PlayerController::HandleInteractable(Ref<IInteractable> interactable) {
  if (interactable) SetCursor(interactable->GetCursorType());
  // One that has been destroyed is forgotten without a word.
  if (lastObjectInteracted && lastObjectInteracted != interactable) {
    lastObjectInteracted->HandlePlayerStopInteraction();
  }
  // Storing null as well makes the stop call come once when the pointer leaves, not in each empty
  // frame after it.
  lastObjectInteracted = interactable;
}

bool PlayerController::InteractWithMovement() {
  const auto input = GameInput::Instance;
  if (!input || !input->IsPressingMoveToPos()) return false;
  const Vec2 point = GetMousePosition();
  // The mover may refuse the point. Then no event is raised, no marker appears and the frame goes
  // on as if nothing had been ordered.
  if (!mover || !mover->StartOnClickMoveAction(point)) return false;
  OnStartMove.Raise();
  if (moveEffectGO) {
    moveEffectGO->SetPosition(point);
    StartRoutine(PlayTempEffect());
  }
  return true;
}

Routine PlayerController::PlayTempEffect() {
  // Each order has its own; an earlier one may hide the marker of a later one.
  if (moveEffectParticles) {
    moveEffectParticles->Stop();
    moveEffectParticles->Clear();
    moveEffectParticles->Play();
  }
  moveEffectGO->SetActive(true);
  co_await Seconds(kMarkerSeconds);
  if (moveEffectGO) moveEffectGO->SetActive(false);
}

void PlayerController::SaveState() {
  SaveStore::Save("playerPos", Position());
  for (const Ref<ISaveableId>& part : GetComponentsInChildren<ISaveableId>(Inactive::Include)) {
    part->SaveState("hero");
  }
}

void PlayerController::LoadStateAwake() {
  // With no saved position the hero is set at the origin, wherever the scene had placed him.
  Owner().SetPosition(SaveStore::Load("playerPos", Vec2(0)));
  for (const Ref<ISaveableId>& part : GetComponentsInChildren<ISaveableId>(Inactive::Include)) {
    part->LoadState("hero");
  }
}

// The saved maximum holds the weapon, traits and relics that the first pass gives back one by one,
// in no fixed order after the hit points, and every change of the maximum on the way rescales and
// truncates the health. Once they are all back the maximum is the saved one again.
void PlayerController::LoadStateStart() {
  if (healthSystem) healthSystem->LoadState("hero");
}

}  // namespace keepward
