#pragma once

#include "core/types/GameMode.h"
#include "engine/scene/Component.h"

namespace keepward {

/// What the main menu's buttons call to choose a game mode and enter it.
class MainMenuController final : public Component {
 public:
  void SelectEndlessMode() { _selectedGameMode = GameMode::Endless; }
  void SelectCampaignMode() { _selectedGameMode = GameMode::Campaign; }
  void LoadSelectedMode();

  void LoadTutorial();
  void LoadPracticeMode();
  /// The chosen slot has set the save path already.
  void LoadCampaign();
  void ExitGame();

  Event<> OnEnteringMainMenu;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  GameMode _selectedGameMode = GameMode::Campaign;
};

}  // namespace keepward
