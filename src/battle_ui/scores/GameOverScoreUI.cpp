/*
 * Closes a run: it folds the last level into the run's score, draws the damage and score tables,
 * stores the result and leads on to the next panel. ShowGameOverUI runs in one of two ways, for
 * the run itself or for endless play after it, and the endless way skips the counting and the
 * mastery XP. The numbers are computed and stored before the animation begins, so the routines
 * only reveal them. Continue waits for _hasGrantedCurrency, which the drawing routine sets at its
 * end when XP is granted.
 */
#include "battle_ui/scores/GameOverScoreUI.h"

#include <cmath>

#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/MasteryLevelUI.h"
#include "core/saving/SaveManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/dialogues/DialogueMaster.h"
#include "menus/pause/ButtonsFunctions.h"
#include "run/EndlessModeManager.h"
#include "run/RunManager.h"
#include "run/reports/DataTracker.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunDamageTracker.h"
#include "run/scores/RunScoreTracker.h"

namespace keepward {
namespace {

constexpr std::string_view kGamesWonFull = "GamesWonFull";
/// A run won beyond this map has won the whole act.
constexpr int kLastPartialMap = 4;

// Null if the parent, the child or its Button is absent, so callers need a single test.
Ref<Button> ButtonAt(const Ref<SceneObject>& parent, std::string_view path) {
  const Ref<SceneObject> found = parent ? parent->Find(path) : nullptr;
  return found ? found->GetComponent<Button>() : nullptr;
}

// A key not yet stored counts from 0, so its first increment makes it 1.
void Increment(std::string_view key) {
  PreferenceStore::Set(key, PreferenceStore::Get(key, 0) + 1);
}

}  // namespace

void GameOverScoreUI::Awake() {
  Instance = this;
  battleUI = FindByName("BattleUI", Inactive::Include);
  afterGameUI = FindOfType<AfterGameUI>(Inactive::Include);
  _hasGrantedCurrency = false;
}

void GameOverScoreUI::Start() {
  // Starting the map again makes sense only where there is no run to carry on.
  if (const Ref<SceneObject> restart = GetObject()->Find("Panel/Buttons/RestartBtn")) {
    // Set either way, so the button is also hidden when there is no RunManager.
    restart->SetActive(RunManager::Instance && RunManager::Instance->IsUniqueMap);
    if (const auto button = restart->GetComponent<Button>()) {
      button->OnClick.Subscribe(this, [] { ButtonsFunctions::RestartLevel(); });
    }
  }
  // If the screen was opened before Start ran, it must stay visible.
  if (!isOpen) GetObject()->SetActive(false);
}

void GameOverScoreUI::ShowGameOverUI(bool win, bool endless) {
  CustomDebug::Log("The run is over: {}", endless ? "endless play ended" : win ? "won" : "lost");
  if (battleUI) battleUI->SetActive(false);
  GetObject()->SetActive(true);
  // Endless play that follows a won run opens the screen a second time.
  if (!isOpen) {
    isOpen = true;
    OnOpenUI.Raise();
  }
  // Shuts Continue again until the new table has been drawn and its XP granted.
  _hasGrantedCurrency = false;
  settled = false;
  // The end of endless play sounds like a loss, whatever `win` says.
  if (const Ref<FeedbackPlayer> sound = win && !endless ? onWinFeedback : onLoseFeedback) {
    sound->Play();
  }
  // Leaves before the steps below, which belong to the end of the run itself; passing through them
  // again would count the game twice.
  if (endless) return ShowEndlessEndScreen();

  runWon = win;
  // Must come before DrawScoreTable, which reads the run's counters.
  FoldLastLevel(win);
  ShowWinFailMsg(win);
  DrawDamageSourcesTable();
  DrawScoreTable(true);
  CountGame(win);
  // Comes after CountGame, so that the raised counters are among what is saved.
  PreferenceStore::Save();
  if (DataTracker::Instance) DataTracker::Instance->TrackAllGameOverMetrics(win);
  if (SaveManager::Instance) SaveManager::Instance->DeleteSaveFile();
  BindContinue(false);
}

void GameOverScoreUI::FoldLastLevel(bool win) {
  const Ref<LevelScoreTracker> level = LevelScoreTracker::Instance;
  if (!level) return;
  // Between two maps the map last played was folded in when it was won; its waves still stand in
  // the count and must not be added again.
  if (RunManager::Instance && RunManager::Instance->Phase == PhaseType::Transition) {
    // Set to zero rather than skipped, because CompleteLevel below runs in both cases.
    level->WavesDefended = 0;
  } else {
    level->AddWavesDefended(win);
  }
  level->CompleteLevel(win);
}

void GameOverScoreUI::ShowWinFailMsg(bool win) {
  if (winMessageTransform) winMessageTransform->SetActive(win);
  const Ref<Text> headline =
      winMessageTransform ? winMessageTransform->GetComponent<Text>() : nullptr;
  // A run of a single map gets its own headline, if one is set; otherwise the headline's text is
  // left alone.
  if (win && headline && singleMapWinText && RunManager::Instance &&
      RunManager::Instance->IsUniqueMap) {
    headline->SetLocalized(singleMapWinText);
  }
  if (failMessageTransform) failMessageTransform->SetActive(!win);
  if (endlessMessageTransform) endlessMessageTransform->SetActive(false);
}

void GameOverScoreUI::CountGame(bool win) {
  Increment(DataTracker::kGamesPlayedKey);
  if (!win) return;
  Increment(DataTracker::kGamesWonKey);
  // A win on map 5 raises all three counters, a win on map 4 only the first two.
  if (!RunManager::Instance || RunManager::Instance->MapN <= kLastPartialMap) return;
  Increment(kGamesWonFull);
  if (const Ref<DialogueMaster> story = FindOfType<DialogueMaster>(Inactive::Include)) {
    story->SaveStoryModeWin();
  }
}

// The damage table

Ref<SkillSO> GameOverScoreUI::GetSkillDamageSource(DamageSource source) {
  // Only the listed sources are looked up as skills. Null tells the callers to use the icon or
  // name made from the source's own name.
  if (std::ranges::find(skillDamageSources, source) == skillDamageSources.end()) return nullptr;
  // The sources of skills bear their skill's id.
  return Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(EnumName(source));
}

Sprite GameOverScoreUI::GetDamageSourceIcon(DamageSource source) {
  if (const Ref<SkillSO> skill = GetSkillDamageSource(source)) return skill->GetImage();
  // The two summons have icons whose names differ from their enum names; the others find theirs by
  // the enum name.
  switch (source) {
    case DamageSource::SummonValks:
      return Sprite::Find("DamageSourcesIcons/SummonValkyrie");
    case DamageSource::SummonBarbs:
      return Sprite::Find("DamageSourcesIcons/SummonBarbarian");
    default:
      return Sprite::Find(fmt::format("DamageSourcesIcons/{}", EnumName(source)));
  }
}

std::string GameOverScoreUI::GetDamageSourceName(DamageSource source) {
  if (const Ref<SkillSO> skill = GetSkillDamageSource(source)) return skill->GetTitle();
  // SummonBarbs, for example, looks up "DamageSource.SummonBarbs.DisplayName".
  return LocalizedString{"Descriptions",
                         fmt::format("DamageSource.{}.DisplayName", EnumName(source))}
      .Get();
}

void GameOverScoreUI::DrawDamageSourcesTable() {
  const Ref<SceneObject> parent =
      damageSourcesTransform ? damageSourcesTransform->Find("DamageSourcesItems") : nullptr;
  // The screen can open twice in a run, so the rows of the first time are removed.
  if (parent) Helpers::DeleteChildren(parent);
  int sum = 0;
  if (const Ref<RunDamageTracker> damage = RunDamageTracker::Instance) {
    for (const auto& [source, amount] : damage->GetDamageSourcesOrdered()) {
      // Added before the row is attempted, so the total is right even where no row can be drawn.
      sum += amount;
      if (!parent || !damageItemTemplate) continue;
      const Ref<SceneObject> row = Instantiate(damageItemTemplate, parent);
      if (const Ref<SceneObject> icon = row->Find("Icon")) {
        if (const auto image = icon->GetComponent<Image>())
          image->SetSprite(GetDamageSourceIcon(source));
      }
      if (const auto name = TextAt(row, "Name")) name->SetText(GetDamageSourceName(source));
      if (const auto value = TextAt(row, "DmgValue"))
        value->SetText(FormatGroupedThousands(amount));
    }
  }
  if (const auto total = TextAt(damageSourcesTransform, "Total/Score")) {
    total->SetText(FormatGroupedThousands(sum));
  }
}

// The score table

Ref<Text> GameOverScoreUI::ScoreText(std::string_view path) const {
  return TextAt(gameScoresTransform, path);
}

// Prepares, stores and then animates the score, in that order. With `provideCurrency` false the
// record is still tried, but no mastery XP is stored or granted.
void GameOverScoreUI::DrawScoreTable(bool provideCurrency) {
  if (const auto final = ScoreText("FinalScore/Score")) final->SetText("");
  if (const Ref<SceneObject> message =
          gameScoresTransform ? gameScoresTransform->Find("FinalScore/BestScoreMsg") : nullptr) {
    message->SetActive(false);
  }
  const Ref<RunScoreTracker> run = RunScoreTracker::Instance;
  // Read before StoreScore, which may raise it: the old best stands beside the rolling score until
  // the rows are done.
  shownHighScore = run ? run->GetHighScore() : 0;
  if (const auto best = ScoreText("BestScore/Score")) {
    best->SetText(FormatGroupedThousands(shownHighScore));
  }
  PrepareScoreData();
  // Stored before the animation starts, so the result does not depend on the player watching it to
  // the end.
  StoreScore(provideCurrency);
  // A second opening may find the first animation still running; both routines are stopped so that
  // only one fills the table.
  drawing.Stop();
  rolling.Stop();
  drawing = StartRoutine(DrawScoreTableSequentially(provideCurrency));
}

void GameOverScoreUI::PrepareScoreData() {
  totalScore = 0;
  scoreItemsData.clear();
  const Ref<RunScoreTracker> run = RunScoreTracker::Instance;
  // Without a tracker each item counts as 0, so the rows are still drawn.
  const auto valueOf = [&](ScoreItem item) { return run ? run->GetScoreItem(item) : 0.0f; };
  for (const ScoreItemLocalization& row : scoreItemLocalizationList) {
    const float value = valueOf(row.scoreItem);
    // Cut to a whole number row by row, so the points shown add up to the sum. A negative weight
    // takes points away.
    const int points = static_cast<int>(value * row.weight);
    totalScore += points;
    // Here the item's name decides: one that contains "Pct" holds a fraction, and 0.25 is shown as
    // "25%".
    const std::string valueText = EnumName(row.scoreItem).find("Pct") != std::string_view::npos
                                      ? fmt::format("{}%", static_cast<int>(value * 100))
                                      : FormatGroupedThousands(static_cast<int>(value));
    scoreItemsData.push_back(
        {row.textLocalizedString.Get(), valueText, points, GetColourValue(row.weight)});
  }
  // The bonus is a share of the rows' sum, in this order of operations.
  const float difficulty = valueOf(difficultyBonus.scoreItem);
  // Difficulty counts in percent: 50 with a weight of 1 on a sum of 500 gives 50 / 100 * 1 * 500 =
  // 250, shown as "50%".
  const int bonus =
      static_cast<int>(difficulty / 100 * difficultyBonus.weight * static_cast<float>(totalScore));
  scoreItemsData.push_back(
      {difficultyBonus.textLocalizedString.Get(),
       fmt::format("{}%", static_cast<int>(difficulty * difficultyBonus.weight)), bonus,
       GetColourValue(difficultyBonus.weight)});
  // Only the total is held at 0 or above, while the rows keep their negative points. A sum of -200
  // with a bonus of -100 ends as 0.
  totalScore = std::max(totalScore + bonus, 0);
  CustomDebug::Log("The run scores {}", totalScore);
}

void GameOverScoreUI::StoreScore(bool provideCurrency) {
  const Ref<RunScoreTracker> run = RunScoreTracker::Instance;
  // A run that scored nothing sets no record worth a ribbon, though a fresh game's best is 0 too.
  isNewHighScore = run && run->TrySetNewHighScore(totalScore) && totalScore > 0;
  if (!provideCurrency) return;
  if (const Ref<MasteryLevelUI> bar = MasteryLevelUI::Instance) bar->StoreMasteryXP(totalScore);
}

Routine GameOverScoreUI::DrawScoreTableSequentially(bool provideCurrency) {
  const Ref<SceneObject> parent =
      gameScoresTransform ? gameScoresTransform->Find("ScoreItems") : nullptr;
  if (parent) Helpers::DeleteChildren(parent);
  // Started without being awaited, so the number rolls while the rows appear. Both are planned for
  // the same length: six rows at 0.5 seconds take 3 seconds.
  rolling = StartRoutine(AnimateScoreChange(
      0, totalScore, ScoreText("FinalScore/Score"),
      rollingNumbersAnimationDuration * static_cast<float>(scoreItemsData.size())));
  co_await AnimateScoreItems(parent);

  if (const auto final = ScoreText("FinalScore/Score")) {
    // Written here too, as the roll may still be a frame short of its end when the last row is
    // done.
    final->SetText(FormatGroupedThousands(totalScore));
  }
  if (const Ref<SceneObject> message =
          gameScoresTransform ? gameScoresTransform->Find("FinalScore/BestScoreMsg") : nullptr) {
    message->SetActive(isNewHighScore);
  }
  if (const auto best = ScoreText("BestScore/Score")) {
    // Read anew, since StoreScore may have set a new record after the old one was shown.
    const int stored = RunScoreTracker::Instance ? RunScoreTracker::Instance->GetHighScore() : 0;
    best->SetText(FormatGroupedThousands(stored));
  }
  if (provideCurrency) {
    if (const Ref<MasteryLevelUI> bar = MasteryLevelUI::Instance) {
      // The bar runs the grant itself, as the popups of its relics call back to it.
      co_await bar->StartRoutine(bar->ProvideMasteryXPCoroutine(totalScore));
    }
    // Outside the test for the bar, so that a screen without one can still be left. Endless play
    // does not set it, and its button does not ask for it.
    _hasGrantedCurrency = true;
  }
  settled = true;
}

Routine GameOverScoreUI::AnimateScoreItems(Ref<SceneObject> parent) {
  for (const ScoreRowData& data : scoreItemsData) {
    if (parent && scoreItemTemplate) {
      FillScoreRow(Instantiate(scoreItemTemplate, parent), data);
    }
    // Counts real time, so the rows go on appearing even while the game's time stands still.
    co_await RealSeconds(rollingNumbersAnimationDuration);
  }
}

Routine GameOverScoreUI::AnimateScoreChange(int oldAmount, int newAmount, Ref<Text> text,
                                            float duration) {
  if (!text) co_return;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::RealDelta();
    // The last step may pass the end, so the exact amount follows the loop. A duration of 0 skips
    // the loop and its division.
    text->SetText(RolledAmount(oldAmount, newAmount, elapsed / duration));
    co_await NextFrame();
  }
  text->SetText(FormatGroupedThousands(newAmount));
}

// Leaving the screen

void GameOverScoreUI::BindContinue(bool endless) {
  const Ref<Button> button = ButtonAt(GetObject(), "Panel/Buttons/ContinueBtn");
  if (!button) return;
  // Removes the binding of the first opening; otherwise one press after endless play would run
  // both ways of leaving.
  button->OnClick.Clear();
  if (endless) {
    button->OnClick.Subscribe(this, &GameOverScoreUI::ContinueAfterEndless);
  } else {
    button->OnClick.Subscribe(this, &GameOverScoreUI::Continue);
  }
}

void GameOverScoreUI::Continue() {
  if (!_hasGrantedCurrency) return;
  // Cleared at once, so a second press does nothing.
  _hasGrantedCurrency = false;
  isOpen = false;
  // Raised before the next panel is shown, so this one counts as closed when the other opens.
  OnCloseUI.Raise();
  GetObject()->SetActive(false);
  if (!runWon) {
    if (afterGameUI) afterGameUI->ShowAfterGameUI(false);
    return;
  }
  // Holds its own reference to the panel instead of `this`, as it may be called only later, when
  // this screen is already hidden.
  const auto showWon = [afterGame = afterGameUI] {
    if (afterGame) afterGame->ShowAfterGameUI(true);
  };
  if (const Ref<EndlessModeManager> endless = EndlessModeManager::Instance) {
    // After a won run endless play is offered first, and the final panel is handed over as a
    // callback. Without the manager it shows at once.
    endless->ShowEndlessModeStartUI(showWon);
  } else {
    showWon();
  }
}

void GameOverScoreUI::ShowEndlessEndScreen() {
  if (winMessageTransform) winMessageTransform->SetActive(false);
  if (failMessageTransform) failMessageTransform->SetActive(false);
  if (endlessMessageTransform) endlessMessageTransform->SetActive(true);
  // This ending grants no mastery XP, so the bar has nothing to show.
  if (const Ref<MasteryLevelUI> bar = MasteryLevelUI::Instance) bar->GetObject()->SetActive(false);
  DrawDamageSourcesTable();
  DrawScoreTable(false);
  // Replaces Continue, which would offer endless play again.
  BindContinue(true);
}

void GameOverScoreUI::ContinueAfterEndless() {
  // Always the text of a win, because endless play follows a run that was won.
  if (afterGameUI) afterGameUI->ShowAfterGameUI(true);
  GetObject()->SetActive(false);
}

}  // namespace keepward
