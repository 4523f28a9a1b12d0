#pragma once

#include "core/contracts/ISaveable.h"
#include "core/types/CursorType.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class CursorStyleManager;
class HealthSystem;
class IInteractable;
class Mover;
class ParticleSystem;
class SkillsStore;
class UIManager;

/// How the player's pointer and orders reach the battlefield, from the hero whom the rest of the
/// game finds by the tag "Player". In every frame with no panel open it lets the nearest thing
/// under the pointer that answers it (a building node, an enemy, the hero himself) take the frame's
/// interaction, sends the hero walking where the player orders, and shapes the cursor. It passes
/// the skill keys to the hero's skills, and saves where the hero stands and all his parts under
/// the id "hero".
class PlayerController final : public Component, public ISaveable {
 public:
  void OnUseSkill(int skillNumber);
  void OnCancelAction();
  void OnAcceptSkillAction();

  /// The pointer in the world: the mouse, the gamepad's cursor or a finger. The origin in a scene
  /// that no camera sees.
  Vec2 GetMousePosition() const;
  static Vec3 GetMouseWorldPos();
  /// What a pointer at that point of the world would reach: the nearest interactable whose
  /// circle it touches, or none.
  Ref<IInteractable> InteractableAt(Vec2 point) const;

  void SaveState() override;
  void LoadStateAwake() override;
  /// Reads the hit points again, now that the hero has all that makes up his maximum.
  void LoadStateStart() override;

  /// A move order was given.
  Event<> OnStartMove;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  /// True if the interactable under the pointer used up the frame's input.
  bool InteractWithComponent();
  void HandleInteractable(Ref<IInteractable> interactable);
  /// True if a move order was given.
  bool InteractWithMovement();
  Routine PlayTempEffect();
  static bool HasPointer();
  void SetCursor(CursorType type) const;

  /// Of the pointer's circle, in world units.
  float cursorRadius = 0.3f;
  /// The marker of where a move order goes; may be none.
  Template moveEffect;
  Ref<Mover> mover;
  Ref<HealthSystem> healthSystem;
  Ref<UIManager> managerUI;
  Ref<CursorStyleManager> _cursorManager;
  Ref<SkillsStore> skillStore;
  Ref<SceneObject> moveEffectGO;
  Ref<ParticleSystem> moveEffectParticles;
  Ref<IInteractable> lastObjectInteracted;
  bool isOverInteractableComponent = false;

  DESIGNER_FIELDS(PlayerController, cursorRadius, moveEffect)
};

}  // namespace keepward
