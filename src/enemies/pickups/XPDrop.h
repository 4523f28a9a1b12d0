#pragma once

#include "core/contracts/ISaveableId.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

namespace keepward {

class HeroExperience;

/// A pick-up worth some of the hero's experience. The hero takes it by touching it; left alone it
/// fades and goes back to its pool.
class XPDrop final : public Component, public ISaveableId, public IContactListener {
 public:
  void SetUp(Vec2 position, int xpMaxDropId, int expProvided);
  int GetXpMaxDropId() const { return xpMaxDropId; }
  int GetExpProvided() const { return expProvided; }
  bool IsAlive() const { return isAlive; }

  void OnTriggerBegin(Collider& other) override;
  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

 private:
  void Awake() override;
  Routine Fade();
  void ReturnToPool();

  float timeToStartDisappearing = 8;
  float timeToDie = 10;
  Ref<FeedbackPlayer> onDisappearingFeedback;

  int xpMaxDropId = 1;
  int expProvided = 0;
  bool isAlive = false;
  Ref<HeroExperience> heroExperience;
  RoutineHandle fading;

  DESIGNER_FIELDS(XPDrop, timeToStartDisappearing, timeToDie, onDisappearingFeedback)
};

}  // namespace keepward
