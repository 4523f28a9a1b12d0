#pragma once

#include <array>
#include <vector>

#include "battle_ui/scores/ScoreItemLocalization.h"
#include "core/types/DamageSource.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class AfterGameUI;
class SkillSO;
class Text;

/// The screen that ends a run, won or lost, over the paused game. It folds the last map into the
/// run, lists the damage of each source, weighs the run's counters into its score with a bonus for
/// the difficulty, keeps the best score, counts the game, frees the campaign's slot and grants the
/// score as mastery XP on its bar. Continue, taken once the bar has come to rest, offers endless
/// play after a win and leads to the last panel after a loss. At the end of endless play it shows
/// the two tables alone. Everything on it runs in real time.
class GameOverScoreUI : public Component, public IModalPanel {
 public:
  static inline Ref<GameOverScoreUI> Instance;

  virtual void ShowGameOverUI(bool win, bool endless);
  /// The continue button of a won or lost run: nothing until the mastery XP has been shown.
  void Continue();

  /// Green for a positive value, red otherwise.
  static Color GetColourValue(float value) { return ScoreValueColour(value); }
  /// The skill whose own icon and title stand for a source, or nothing.
  static Ref<SkillSO> GetSkillDamageSource(DamageSource source);
  static Sprite GetDamageSourceIcon(DamageSource source);
  static std::string GetDamageSourceName(DamageSource source);

  bool IsOpen() const { return isOpen; }
  bool HasGrantedCurrency() const { return _hasGrantedCurrency; }
  /// Every row is drawn, the score has rolled to its end and the mastery bar, where the screen
  /// grants it, has come to rest.
  bool IsSettled() const { return settled; }
  int GetTotalScore() const { return totalScore; }
  const std::vector<ScoreRowData>& GetScoreItemsData() const { return scoreItemsData; }

  /// The screen has opened.
  Event<> OnOpenUI;
  /// Continue was taken on a won or lost run.
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<SceneObject> winMessageTransform;
  Ref<SceneObject> failMessageTransform;
  /// Shown only at the end of endless play, in the place of the other two; may be absent.
  Ref<SceneObject> endlessMessageTransform;
  /// What the win's headline says on a single map, which is no whole act; optional.
  LocalizedString singleMapWinText;
  /// Holds "ScoreItems", "FinalScore" (with "Score" and "BestScoreMsg") and "BestScore/Score".
  Ref<SceneObject> gameScoresTransform;
  /// One score row, with the texts "ItemName", "ItemValue" and "ItemScore".
  Template scoreItemTemplate;
  /// The run's rows, in the order they are drawn.
  std::vector<ScoreItemLocalization> scoreItemLocalizationList;
  /// Weighs the run's difficulty: its weight is the bonus in per cent for each point of it.
  ScoreItemLocalization difficultyBonus{ScoreItem::BonusDifficultyScore, {}, 0};
  /// Holds "DamageSourcesItems" and "Total/Score".
  Ref<SceneObject> damageSourcesTransform;
  /// One damage row, with the picture "Icon" and the texts "Name" and "DmgValue".
  Template damageItemTemplate;
  /// Real seconds between two rows, and the roll's time for each.
  float rollingNumbersAnimationDuration = 0.5f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowEndlessEndScreen();
  void ShowWinFailMsg(bool win);
  /// Adds the last map to the run: its waves, unless it was already added before the walk.
  static void FoldLastLevel(bool win);
  void DrawDamageSourcesTable();
  void DrawScoreTable(bool provideCurrency);
  void PrepareScoreData();
  /// The best score and the mastery XP are stored as soon as the score is known, so that leaving
  /// the game while it is drawn loses neither; the table still shows them as it is drawn.
  void StoreScore(bool provideCurrency);
  static void CountGame(bool win);
  void BindContinue(bool endless);
  void ContinueAfterEndless();
  Routine DrawScoreTableSequentially(bool provideCurrency);
  Routine AnimateScoreItems(Ref<SceneObject> parent);
  Routine AnimateScoreChange(int oldAmount, int newAmount, Ref<Text> text, float duration);
  Ref<Text> ScoreText(std::string_view path) const;

  /// The sources shown under their skill's own icon and title.
  static constexpr std::array skillDamageSources{DamageSource::SwordBeam, DamageSource::Taunt,
                                                 DamageSource::Ghost, DamageSource::SpawnBarbarian};

  Ref<SceneObject> battleUI;
  Ref<AfterGameUI> afterGameUI;
  bool runWon = false;
  int totalScore = 0;
  std::vector<ScoreRowData> scoreItemsData;
  bool _hasGrantedCurrency = false;
  bool isOpen = false;
  bool settled = false;
  /// Optional: what sounds as a run is won, and as it is lost or endless play ends.
  Ref<FeedbackPlayer> onWinFeedback;
  Ref<FeedbackPlayer> onLoseFeedback;
  /// What the table shows as the best before this run's score is drawn.
  int shownHighScore = 0;
  bool isNewHighScore = false;
  RoutineHandle drawing;
  RoutineHandle rolling;

  DESIGNER_FIELDS(GameOverScoreUI, winMessageTransform, failMessageTransform,
                  endlessMessageTransform, singleMapWinText, gameScoresTransform, scoreItemTemplate,
                  scoreItemLocalizationList, difficultyBonus, damageSourcesTransform,
                  damageItemTemplate, rollingNumbersAnimationDuration, onWinFeedback,
                  onLoseFeedback)
};

}  // namespace keepward
