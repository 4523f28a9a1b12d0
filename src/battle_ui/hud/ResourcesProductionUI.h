#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class Image;
class Text;
class UiRect;

/// The Resources production on the HUD: a bar that fills over each production interval while a
/// wave spawns, the amount of each tick rising from it, and a badge "x2" with the number of
/// permanent increases of the run.
class ResourcesProductionUI final : public Component, public ISaveable {
 public:
  void SaveState() override {}
  void LoadStateAwake() override {}
  /// The badge, without its feedback.
  void LoadStateStart() override;

  Ref<Image> _collectionProgressBar;
  Ref<FeedbackPlayer> _onResourcesCollectedFeedbacks;
  Ref<SceneObject> perkBadge;
  Ref<Text> _perkLevelText;
  Ref<FeedbackPlayer> _onNewPerkFeedbacks;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateResourcesPerks();
  void ShowPerks(int count);

  Ref<UiRect> barRect;
  float _lastCollectedTime = 0;
  int _nPerksTracked = 0;

  DESIGNER_FIELDS(ResourcesProductionUI, _collectionProgressBar, _onResourcesCollectedFeedbacks,
                  perkBadge, _perkLevelText, _onNewPerkFeedbacks)
};

}  // namespace keepward
