#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class AnimatedProgressBar;
class Button;
class Image;
class Text;

/// The difficulty panel of the new-run setup: one button per level, the level remembered between
/// sessions, and what the level means for the run's score. The chosen level goes at once into the
/// run's starting choices, where it is the number of curses that each map draws.
class DifficultyUI final : public Component {
 public:
  static constexpr std::string_view DIFFICULTY_KEY = "Difficulty";

  /// A level outside the buttons' range is taken as the nearest one.
  void SelectDifficulty(int level);
  static void SaveDifficultySelection(int level);
  /// The stored level, 0 when none is stored.
  void LoadDifficultyDefault();
  void SetDifficultyScoreText(bool updateProgressBar);
  /// Gives the summary button outside the panel the label and icon colour of the chosen level.
  void UpdateDifficultyButton();
  void ShowUI();
  void HideUI();

  int GetSelectedDifficulty() const { return _difficultySelected; }
  int GetMaxDifficulty() const { return _maxDifficulty; }

  /// Button k selects level k.
  std::vector<Ref<Button>> _difficultyButtons;
  Ref<Text> difficultyScoreTotal;
  Ref<Text> difficultyScoreText;
  Ref<Text> difficultyBonusText;
  Ref<AnimatedProgressBar> difficultyProgressBar;
  /// The summary button's label is the first text below it.
  Ref<SceneObject> difficultyButtonText;
  Ref<Image> difficultyButtonIcon;

 protected:
  void Start() override;
  void CheckContent() const override;

 private:
  void Initialise();

  int _difficultySelected = 0;
  int _maxDifficulty = 0;

  DESIGNER_FIELDS(DifficultyUI, _difficultyButtons, difficultyScoreTotal, difficultyScoreText,
                  difficultyBonusText, difficultyProgressBar, difficultyButtonText,
                  difficultyButtonIcon)
};

}  // namespace keepward
