#include "battle_ui/scores/MasteryLevelUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "abilities/data/RelicsListSO.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "run/scores/MasteryManager.h"

namespace keepward {
void MasteryLevelUI::Awake() {
  Instance = this;
  progressBar = GetComponentInChildren<AnimatedProgressBar>(Inactive::Include);
  _startingXP = PreferenceStore::Get(MasteryManager::kTotalXPKey, 0);
  PrepareRelicRewardsPerLevel();
}

void MasteryLevelUI::Start() {
  // XP stored ahead is still to be shown by its grant, even if the bar starts only now.
  CalculateLevel(_startingXP - storedAhead);
  if (_levelText) _levelText->SetText(std::to_string(_level));
  const float fraction = static_cast<float>(_levelExtraXP) /
                         static_cast<float>(MasteryManager::GetXPToLevel(_level + 1));
  ShowPct(fraction);
  if (_pctLevelText) _pctLevelText->GetObject()->SetActive(false);
  if (progressBar) progressBar->SetFill(fraction);
  _levelUpCompleted = false;
}

void MasteryLevelUI::PrepareRelicRewardsPerLevel() {
  for (const Ref<RelicSO>& relic : Content().Catalogue<RelicsListSO>()->relicsList) {
    const int level = relic->UnlockLevel();
    if (level <= 0) continue;
    _relicRewardsLevel[level] = relic;
    CustomDebug::Log("Mastery level {} unlocks the relic {}", level, relic->relicId);
  }
}

Ref<RelicSO> MasteryLevelUI::RelicRewardOfLevel(int level) const {
  const auto found = _relicRewardsLevel.find(level);
  return found == _relicRewardsLevel.end() ? nullptr : found->second;
}

void MasteryLevelUI::CalculateLevel(int totalXP) {
  _level = 1;
  _levelExtraXP = totalXP;
  while (_levelExtraXP >= MasteryManager::GetXPToLevel(_level + 1)) {
    _levelExtraXP -= MasteryManager::GetXPToLevel(_level + 1);
    ++_level;
  }
}

void MasteryLevelUI::ShowPct(float fraction) {
  if (_pctLevelText) _pctLevelText->SetText(fmt::format("{:.0f}%", fraction * 100));
}

Routine MasteryLevelUI::ProvideMasteryXPCoroutine(int totalScore) {
  co_await NextFrame();
  ProvideMasteryXP(totalScore);
  // A bar that is not shown rests where it is.
  co_await Until([this] {
    return _levelUpCompleted &&
           !(progressBar && progressBar->IsMoving() && progressBar->IsActiveAndEnabled());
  });
}

void MasteryLevelUI::ProvideMasteryXP(int newXP) {
  // The total is stored before the bar shows any of it, so leaving at once loses nothing.
  // A grant waits for its own animation, not for the end of an earlier one.
  _levelUpCompleted = false;
  const int already = std::clamp(storedAhead, 0, std::max(newXP, 0));
  storedAhead -= already;
  StoreTotal(newXP - already);
  _levelExtraXP += newXP;
  // A level-up under way goes on to the XP added meanwhile once its reward is seen.
  if (!levelUpUnderWay) ContinueXPAnimation();
}

void MasteryLevelUI::StoreMasteryXP(int xp) {
  storedAhead += xp;
  StoreTotal(xp);
}

void MasteryLevelUI::StoreTotal(int xp) {
  _startingXP += xp;
  PreferenceStore::Set(MasteryManager::kTotalXPKey, _startingXP);
  PreferenceStore::Save();
}

void MasteryLevelUI::ContinueXPAnimation() {
  const int need = MasteryManager::GetXPToLevel(_level + 1);
  if (_levelExtraXP >= need) {
    levelUpUnderWay = true;
    StartRoutine(LevelUp());
    _levelExtraXP -= need;
    return;
  }
  const float fraction = static_cast<float>(_levelExtraXP) / static_cast<float>(need);
  ShowPct(fraction);
  if (progressBar) progressBar->MoveTo(fraction);
  _levelUpCompleted = true;
}

Routine MasteryLevelUI::LevelUp() {
  ++_level;
  if (MasteryManager::Instance) MasteryManager::Instance->UpdateLevel(_level);
  if (_levelText) _levelText->SetText(std::to_string(_level));
  if (progressBar) {
    progressBar->MoveTo(1);
    progressBar->OnIncreaseStopped.Clear();
    progressBar->OnIncreaseStopped.Subscribe(this, &MasteryLevelUI::HandleBarStopped);
  } else {
    ProvideReward();
  }
  co_await NextFrame();
}

void MasteryLevelUI::HandleBarStopped() {
  // A partial fill, the last one, stops the bar too.
  if (progressBar->Fill() < 1) return;
  ProvideReward();
}

void MasteryLevelUI::ProvideReward() {
  const Ref<RelicSO> relic = RelicRewardOfLevel(_level);
  const Ref<ShowDropObtainedUI> popup = ShowDropObtainedUI::Instance;
  if (!relic || !popup) return RestartFromEmptyBar();
  // The relic is only shown: the mastery level itself is what unlocks it.
  popup->ShowITooltipDisplayableUI(
      relic,
      [bar = Ref<MasteryLevelUI>(this)] {
        if (bar) bar->RestartFromEmptyBar();
      },
      true);
}

void MasteryLevelUI::RestartFromEmptyBar() {
  levelUpUnderWay = false;
  if (progressBar) progressBar->SetFill(0);
  ContinueXPAnimation();
}

}  // namespace keepward
