#pragma once

#include <vector>

#include "battle_ui/scores/ScoreItemLocalization.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Text;

/// The screen of a won level that is not the run's last. It weighs the level's score counters
/// into a Gold reward, draws the rows one after the other while the total rolls up, and sends the
/// Gold to the wallet as coins. Continue, taken only once the Gold is on its way, starts the walk
/// to the next map. It does not pause the game: its rhythm is the game's.
class BeatLevelUI : public Component, public IModalPanel {
 public:
  static inline Ref<BeatLevelUI> Instance;

  /// Hides the battle HUD, folds the castle's health and the waves into the level's score and
  /// starts drawing the rows.
  virtual void ShowBeatLevelUI();
  /// The continue button: nothing until the Gold has been handed over.
  void Continue();

  /// Green for a positive value, red otherwise.
  static Color GetColourValue(float value) { return ScoreValueColour(value); }

  bool IsOpen() const { return isOpen; }
  bool HasGrantedCurrency() const { return _hasGrantedCurrency; }
  int GetTotalScore() const { return totalScore; }
  const std::vector<ScoreRowData>& GetScoreItemsData() const { return scoreItemsData; }

  /// The screen has opened.
  Event<> OnOpenUI;
  /// The player continues to the next map.
  Event<> OnContinueNextLevel;
  /// The screen has closed, after `OnContinueNextLevel`.
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }
  /// Its rows roll in game time, so whatever closes over it leaves the game going.
  bool NeverPauses() const override { return true; }

  /// The level's rows, in the order they are drawn.
  std::vector<ScoreItemLocalization> scoreItemLocalizationList;
  /// One row, with the texts "ItemName", "ItemValue" and "ItemScore".
  Template scoreItemTemplate;
  LocalizedString goldBonusLocalization;
  /// Seconds of game time between two rows, and the roll's time for each.
  float rollingNumbersAnimationDuration = 0.5f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CalculateTotalScoreAndPrepareData();
  Routine AnimateAndCollect();
  Routine AnimateTotalScoreAndDrawItems();
  Routine AnimateCurrencyChange(int oldAmount, int newAmount, Ref<Text> currencyText,
                                float duration);

  Ref<SceneObject> battleUI;
  Ref<Text> goldRewardText;
  int totalScore = 0;
  std::vector<ScoreRowData> scoreItemsData;
  bool _hasGrantedCurrency = false;
  bool isOpen = false;
  /// Optional: the fanfare as the screen opens.
  Ref<FeedbackPlayer> onOpenFeedback;
  RoutineHandle animation;
  RoutineHandle rolling;

  DESIGNER_FIELDS(BeatLevelUI, scoreItemLocalizationList, scoreItemTemplate, goldBonusLocalization,
                  rollingNumbersAnimationDuration, onOpenFeedback)
};

}  // namespace keepward
