#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class ConfirmUI;

/// The main menu's campaign save slots. Each slot shows a new-game button for an empty file, or a
/// continue button with a summary of the stored run (act, map, hero, time of the last save) and a
/// delete button. Both point the save coordinator at the slot's file; the scene binds what follows.
class LoadingCampaignSaves final : public Component {
 public:
  void LoadAllSlots();
  void UpdateSlotUI(int slotIndex, const std::filesystem::path& loadingFile);
  /// The stored run's score, never negative: its merit less its deaths, and 15 % more for each
  /// level of difficulty.
  static int CalculateCurrentScore(const std::filesystem::path& loadingFile);
  void LoadCampaign();

  /// Raised each time a slot's entry button has been bound.
  Event<> OnUpdateSaveSlot;

  std::vector<Ref<SceneObject>> saveSlots;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CheckContent() const override;

 private:
  void DeleteSlot(int slotIndex, std::filesystem::path file);

  std::string actLocalized;
  std::string mapLocalized;
  std::string lastSaveLocalized;
  Ref<ConfirmUI> confirmUI;
  bool isLocalized = false;
  bool listensToLanguage = false;

  DESIGNER_FIELDS(LoadingCampaignSaves, saveSlots)
};

}  // namespace keepward
