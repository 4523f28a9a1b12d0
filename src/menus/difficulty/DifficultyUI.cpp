/*
 * Turns a click on a level button into the run's difficulty and shows what that level is worth.
 * Start waits for the localized texts before Initialise restores the stored level, binds the
 * buttons and hides the panel. Selecting a level, whether by click or on loading, passes through
 * SelectDifficulty, which updates the buttons, the scores, StartRunDecisions and the summary
 * button. Only a click also stores the level.
 */
#include "menus/difficulty/DifficultyUI.h"

#include <algorithm>

#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "engine/ui/widgets/Button.h"
#include "run/StartRunDecisions.h"

namespace keepward {

void DifficultyUI::CheckContent() const {
  if (_difficultyButtons.empty()) throw Failure("a difficulty panel needs at least one button");
}

void DifficultyUI::Start() {
  // Levels count from 0, so five buttons give a highest level of 4. SelectDifficulty clamps to
  // this, so it is set before Initialise can run.
  _maxDifficulty = static_cast<int>(_difficultyButtons.size()) - 1;
  const AsyncResult<bool> texts = LocalizationTables::Initialization();
  if (texts.IsDone()) {
    Initialise();
  } else {
    texts.OnDone().Subscribe(this, [this] { Initialise(); });
  }
}

void DifficultyUI::Initialise() {
  LoadDifficultyDefault();
  for (int level = 0; level < static_cast<int>(_difficultyButtons.size()); ++level) {
    // An empty entry is skipped but keeps its index, so the buttons after it still select their
    // own levels.
    if (!_difficultyButtons[level]) continue;
    _difficultyButtons[level]->OnClick.Subscribe(this, [this, level] {
      SelectDifficulty(level);
      SaveDifficultySelection(level);
    });
  }
  // The selection made on loading has already moved the bar, so it is left alone here.
  SetDifficultyScoreText(false);
  // The summary's label is a copy, so it is copied again in another language.
  LocalizationTables::OnLocaleChanged().Subscribe(this, &DifficultyUI::UpdateDifficultyButton);
  HideUI();
}

void DifficultyUI::LoadDifficultyDefault() {
  SelectDifficulty(PreferenceStore::Get<int>(DIFFICULTY_KEY, 0));
}

void DifficultyUI::SaveDifficultySelection(int level) {
  PreferenceStore::Set(DIFFICULTY_KEY, level);
  PreferenceStore::Save();
}

void DifficultyUI::SelectDifficulty(int level) {
  // A stored level may outlast a button that was taken away.
  _difficultySelected = std::clamp(level, 0, std::max(_maxDifficulty, 0));
  // The chosen level's button is the one that can't be pressed, which also marks it as the current
  // choice.
  for (int k = 0; k < static_cast<int>(_difficultyButtons.size()); ++k)
    if (_difficultyButtons[k]) _difficultyButtons[k]->SetInteractable(k != _difficultySelected);
  SetDifficultyScoreText(true);
  UpdateDifficultyButton();
}

// Level 3 shows "3", "+300%" and "+45%"; level 0 shows "0%" without a sign. The level is also
// handed to the run here, so a refresh of the texts alone, or showing the panel, passes it on
// again.
void DifficultyUI::SetDifficultyScoreText(bool updateProgressBar) {
  const int level = _difficultySelected;
  const std::string_view sign = level > 0 ? "+" : "";
  if (difficultyScoreTotal) difficultyScoreTotal->SetText(fmt::format("{}", level));
  if (difficultyScoreText) difficultyScoreText->SetText(fmt::format("{}{}%", sign, 100 * level));
  if (difficultyBonusText) difficultyBonusText->SetText(fmt::format("{}{}%", sign, 15 * level));
  // With a single level there is nothing to climb: the bar stays empty.
  if (updateProgressBar && difficultyProgressBar) {
    // The bar takes a share from 0 to 1: level 2 of a highest 4 moves it to 0.5.
    difficultyProgressBar->MoveTo(
        _maxDifficulty > 0 ? static_cast<float>(level) / static_cast<float>(_maxDifficulty) : 0);
  }
  if (StartRunDecisions::Instance) StartRunDecisions::Instance->_totalDifficulty = level;
}

void DifficultyUI::UpdateDifficultyButton() {
  // With an empty list the selected level is still 0, so this check keeps the index below in
  // range.
  if (_difficultySelected >= static_cast<int>(_difficultyButtons.size())) return;
  const Ref<Button>& selected = _difficultyButtons[_difficultySelected];
  if (!selected) return;
  if (difficultyButtonText) {
    // The panel may be hidden when the language changes, so inactive texts are searched too.
    const auto from = selected->GetObject()->GetComponentInChildren<Text>(Inactive::Include);
    const auto to = difficultyButtonText->GetComponentInChildren<Text>(Inactive::Include);
    if (from && to) to->SetText(from->GetText());
  }
  if (difficultyButtonIcon) {
    const Ref<SceneObject> icon = selected->GetObject()->Find("Icon");
    if (const auto image = icon ? icon->GetComponent<Image>() : nullptr)
      difficultyButtonIcon->SetColor(image->GetColor());
  }
}

void DifficultyUI::ShowUI() {
  GetObject()->SetActive(true);
  SetDifficultyScoreText(true);
}

void DifficultyUI::HideUI() { GetObject()->SetActive(false); }

}  // namespace keepward
