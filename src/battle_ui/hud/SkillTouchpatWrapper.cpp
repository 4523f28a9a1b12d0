/*
 * Turns the stick's state into a press, a release and a cancel. The press event casts the skill at
 * once, while Update compares this frame with the last to find the release.
 */
#include "battle_ui/hud/SkillTouchpatWrapper.h"

#include "abilities/SkillsStore.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/OnScreenJoystick.h"

namespace keepward {

void SkillTouchpatWrapper::Awake() {
  joystickWrapper = GetObject()->GetComponentInChildren<OnScreenJoystick>(Inactive::Include);
  if (joystickWrapper)
    joystickWrapper->OnPressed.Subscribe(this, &SkillTouchpatWrapper::HandlePressed);
  if (const Ref<SceneObject> hero = FindWithTag("Player", Inactive::Include)) {
    skillsStore = hero->GetComponent<SkillsStore>();
  }
  // Without a SkillSlotUI beside it the index stays 0.
  if (const auto slot = GetComponent<SkillSlotUI>()) skillSlot = slot->GetSlotSkillIdx();
}

void SkillTouchpatWrapper::OnDestroy() {
  if (joystickWrapper) joystickWrapper->OnPressed.Unsubscribe(this);
}

bool SkillTouchpatWrapper::IsSkillPressed() const {
  return joystickWrapper && joystickWrapper->HasInput();
}

void SkillTouchpatWrapper::Update() {
  const bool pressed = IsSkillPressed();
  // True for a single update, the first one without input after one with it.
  releasedThisFrame = wasPreviouslyPressed && !pressed;
  wasPreviouslyPressed = pressed;
  // Let go, the stick springs back; the release is judged by where it was held last.
  if (!pressed) return;
  lastTrackedMousePos = joystickWrapper->Axes();
  // Both axes must be near the middle: (0.1, -0.14) is centred, (0.1, 0.2) is not.
  wasCentered = std::abs(lastTrackedMousePos.x) < kCentredAxis &&
                std::abs(lastTrackedMousePos.y) < kCentredAxis;
}

void SkillTouchpatWrapper::HandlePressed() {
  if (skillsStore) skillsStore->ManualUse(skillSlot);
}

}  // namespace keepward
