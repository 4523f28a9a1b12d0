#pragma once

#include <vector>

#include "core/contracts/IDisplayable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;
class PreviewMapCamera;

/// The choice of the next map, between two maps. Each option's card shows a live picture of its
/// generated map, its curses, the enemies of each of its waves and what picking it grants; the
/// player selects a card, then commits it, and a few seconds into the walk the rewards are handed
/// over one popup after another. An option whose reward could not be drawn shows no slot for it
/// and grants nothing. Opened from the transition screen; it does not pause the game.
class ChooseMapUI final : public Component, public IModalPanel {
 public:
  void OpenChooseMapUI();
  void CloseChooseMapUI();
  /// Fills every card; on each entry into the transition phase.
  void SetUpChooseMapUI();
  void SelectMap(int mapIdx);
  /// Asks first when 100 Gold or more are left unspent.
  void CommitMap();

  bool IsShown() const;
  int GetSelectedMapIdx() const { return _selectedMapIdx; }
  /// The horizontal offset and width of the part of the preview that matches the map's shape.
  static std::pair<float, float> CalculateMapPreviewUVSize(float cameraAspect, float mapRatio);

  Event<>& OpenedEvent() override { return OnOpenChooseUI; }
  Event<>& ClosedEvent() override { return OnCloseChooseUI; }

  Event<> OnOpenChooseUI;
  Event<> OnCloseChooseUI;
  /// After every selection, the first one of a set-up included.
  Event<> OnNewMapSelected;

  Ref<SceneObject> panel;
  /// A card for each option, in the order of `mapTransforms`.
  std::vector<Ref<SceneObject>> mapUITransforms;
  std::vector<Ref<SceneObject>> mapTransforms;
  std::vector<Ref<PreviewMapCamera>> previewMapCameras;
  /// Seconds of play between the commit and the first reward.
  float delay = 3;

 private:
  void Awake() override;
  void Start() override;
  void CalculateMapPreviewUVSize();
  void SetUpMapUI(int index);
  static void SetUpRewards(const Ref<SceneObject>& card, const Ref<IDisplayable>& reward,
                           const Ref<IDisplayable>& reward2);
  static void SetUpReward(const Ref<SceneObject>& slot, const Ref<IDisplayable>& reward);
  void UpdateInteractableButtons();
  void MoveToNextMap();
  Routine GiveRewardAfterDelay(float seconds);
  void GrantReward(Ref<IDisplayable> reward, Ref<IDisplayable> reward2);
  void HandleCancel();

  float _uvX = 0;
  float _uvW = 1;
  std::vector<Ref<IDisplayable>> _mapRewards;
  std::vector<Ref<IDisplayable>> _mapRewards2;
  int _selectedMapIdx = 0;
  std::vector<Ref<Button>> _mapButtons;

  DESIGNER_FIELDS(ChooseMapUI, panel, mapUITransforms, mapTransforms, previewMapCameras, delay)
};

}  // namespace keepward
