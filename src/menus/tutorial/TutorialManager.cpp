/*
 * Turns events of the run, such as a new wave, a hit on the hero or an opened shop, into tutorial
 * pages that stop the game. Awake connects the handlers, which check the cached
 * _shouldPlayTutorial and then ask for a page, either at once through ShowScreen or through a
 * routine that waits for a free panel. ShowScreen has the last word and refuses pages already in
 * shownTutorials, a list that is saved and loaded. OnContinue moves on to a follow-up page or
 * closes the panel.
 */
#include "menus/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>

#include "abilities/RelicsCollection.h"
#include "battle_ui/choices/ChooseMapUI.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/towers/BuildingsMaster.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/Fields.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/widgets/Button.h"
#include "menus/settings/SettingsManager.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

using Screen = TutorialManager::TutorialScreen;

/// The enemies that fight in a way of their own, which the special-enemies page tells of.
constexpr std::array<std::string_view, 13> kSpecialEnemies = {
    "Ogre",     "Necromancer",   "SkeletonPriest", "SneakyGoblin",  "OrcPriest",       "OgreElite",
    "Kamikaze", "FrostKamikaze", "VenomKamikaze",  "FlameKamikaze", "BreakerKamikaze", "OrcShaman",
    "OrcArcher"};

// A key that was never stored reads as 0 and counts as not set, as does any value other than 1.
bool IsSet(std::string_view key) { return PreferenceStore::Get<int>(key, 0) == 1; }

// Without a run this gives 0, which matches neither map 1 nor map 2, so the handlers ask for no
// page tied to a map.
int MapN() { return RunManager::Instance ? RunManager::Instance->MapN : 0; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

void TutorialManager::Awake() {
  Instance = this;
  for (const TutorialScreenPair& pair : tutorialScreenList) {
    tutorialScreensDict[pair.screen] = pair.gameObject;
  }
  if (continueButton) {
    continueButton->OnClick.Clear();
    continueButton->OnClick.Subscribe(this, &TutorialManager::OnContinue);
  }

  // Every source of the run that the pages answer lies in the level's scene.
  if (const auto settings = FindOfType<SettingsManager>(Inactive::Include)) {
    settings->OnPreferenceChanged.Subscribe(this, &TutorialManager::UpdateShouldPlayTutorial);
  }
  if (const auto waves = FindOfType<WaveManager>(Inactive::Include)) {
    waves->OnNextWaveSet.Subscribe(this, &TutorialManager::HandleNextWaveSet);
  }
  if (const auto buildings = FindOfType<BuildingsMaster>(Inactive::Include)) {
    buildings->OnNewBuildingPlaced.Subscribe(this, &TutorialManager::HandleBuildingPlaced);
  }
  if (const Ref<SceneObject> hero = FindWithTag("Player", Inactive::Include)) {
    // Kept for more than this event: HandleRelicAdded reaches the hero through it, and RoutineHost
    // runs the delayed requests on it.
    heroHealth = hero->GetComponent<HealthSystem>();
    if (heroHealth) heroHealth->OnDamaged.Subscribe(this, &TutorialManager::HandleHeroDamaged);
    if (const auto relics = hero->GetComponent<RelicsCollection>()) {
      relics->OnRelicAdded.Subscribe(this, &TutorialManager::HandleRelicAdded);
      relics->OnSkillUpgradeAdded.Subscribe(this, &TutorialManager::HandleSkillUpgrade);
    }
    if (const auto weapons = hero->GetComponent<WeaponManager>()) {
      weapons->OnWeaponObtained.Subscribe(this, &TutorialManager::HandleWeaponObtained);
    }
  }
  if (const auto skills = FindOfType<ChooseSkillUI>(Inactive::Include)) {
    skills->OnOpenChooseUI.Subscribe(this, &TutorialManager::HandleLevelUp);
  }
  if (const auto rewards = FindOfType<ChooseWaveRewardUI>(Inactive::Include)) {
    rewards->OnOpenChooseUI.Subscribe(this, &TutorialManager::HandleWaveRewards);
  }
  if (const auto won = FindOfType<BeatLevelUI>(Inactive::Include)) {
    won->OnOpenUI.Subscribe(this, &TutorialManager::HandleBeatLevel);
  }
  if (const auto shop = FindOfType<ShopUI>(Inactive::Include)) {
    shop->OnOpenShopUI.Subscribe(this, &TutorialManager::HandleShop);
  }
  if (const auto maps = FindOfType<ChooseMapUI>(Inactive::Include)) {
    maps->OnOpenChooseUI.Subscribe(this, &TutorialManager::HandleMapChoice);
  }
  if (const auto run = FindOfType<RunManager>(Inactive::Include)) {
    run->OnStartTransitionPhase.Subscribe(this, &TutorialManager::HandleTransition);
  }
}

void TutorialManager::Start() {
  UpdateShouldPlayTutorial();
  if (_panelGO) _panelGO->SetActive(false);
  isScreenOpen = false;
}

// Refreshes the cached flags at the start and when a preference changes. For example, with the
// tutorial passed, always-on off, the curses key unset and a difficulty of 3, _isFirstRunDifficult
// makes _shouldPlayTutorial true, and ShowScreen then lets the curses page alone through. At
// difficulty 0 the same player gets no pages.
void TutorialManager::UpdateShouldPlayTutorial() {
  _tutorialPassed = IsSet(kPassedKey);
  _tutorialAlwaysOn = playAlways || IsSet(kAlwaysOnKey);
  const int difficulty =
      StartRunDecisions::Instance ? StartRunDecisions::Instance->GetDifficultyScore() : 0;
  _isFirstRunDifficult = !IsSet(kPassedCursesKey) && difficulty > 0;
  _shouldPlayTutorial = !_tutorialPassed || _tutorialAlwaysOn || _isFirstRunDifficult;
}

// The curses key is written only in a run counted as the first with curses, so a player who passes
// without them still gets their page on a later difficult run.
void TutorialManager::PassTutorial() const {
  PreferenceStore::Set(kPassedKey, 1);
  if (_isFirstRunDifficult) PreferenceStore::Set(kPassedCursesKey, 1);
}

// The events answered

void TutorialManager::HandleNextWaveSet() {
  if (!_shouldPlayTutorial) return;
  const Ref<WaveManager> waves = WaveManager::Instance;
  if (!waves) return;
  const int wave = waves->GetWaveNumber();
  const int map = MapN();
  // At wave 0 of map 1, a first difficult run asks for the curses page instead of the objective.
  // With the tutorial always on it asks for both, at 2 and 3 seconds, and the curses wait while
  // the objective's panel is open.
  if (wave == 0 && map == 1 && (_tutorialAlwaysOn || !_isFirstRunDifficult)) {
    ShowScreenAfterDelay(Screen::Objective, 2);
  }
  if (wave == 0 && map == 1 && _isFirstRunDifficult) ShowScreenAfterDelay(Screen::Curses, 3);
  if (wave == 1 && map == 1) ShowScreenAfterDelay(Screen::Skills, 3);
  if (wave == 0 && map == 2) ShowScreenAfterDelayScaled(Screen::UnlockProjectiles, 4);
  // Ids must match the list exactly, case included, and null entries are passed over. One special
  // enemy in the wave is enough.
  const bool special =
      std::ranges::any_of(waves->GetWaveEnemiesList(), [](const Ref<EnemyTypeSO>& enemy) {
        return enemy && std::ranges::find(kSpecialEnemies, enemy->GetId()) != kSpecialEnemies.end();
      });
  if (special) ShowScreenAfterDelayScaled(Screen::SpecialEnemies, 5);
}

void TutorialManager::HandleBuildingPlaced() {
  if (_shouldPlayTutorial) ShowScreenAfterDelay(Screen::Hero, 1);
}

void TutorialManager::HandleHeroDamaged() {
  if (!_shouldPlayTutorial || !heroHealth) return;
  // Strictly below half: with a maximum of 100, 50 does not open the page and 49 does.
  if (heroHealth->GetHealthAmount() < heroHealth->GetHealthAmountMax() / 2) {
    ShowScreen(Screen::HPRecover);
  }
}

void TutorialManager::HandleLevelUp() {
  if (_shouldPlayTutorial) ShowScreen(Screen::LevelUp);
}

void TutorialManager::HandleWaveRewards() {
  if (_shouldPlayTutorial) ShowScreen(Screen::WaveRewards);
}

void TutorialManager::HandleBeatLevel() {
  if (!_shouldPlayTutorial) return;
  if (MapN() == 1) {
    ShowScreenAfterDelay(Screen::BeatLevel, 4);
  } else if (MapN() == 2) {
    // Winning map 2, not map 1, is what records the tutorial as passed.
    PassTutorial();
  }
}

void TutorialManager::HandleShop() {
  if (_shouldPlayTutorial) ShowScreen(Screen::Shop);
}

void TutorialManager::HandleRelicAdded() {
  if (!_shouldPlayTutorial) return;
  const Ref<SceneObject> hero = heroHealth ? heroHealth->GetObject() : nullptr;
  const Ref<RelicsCollection> relics = hero ? hero->GetComponent<RelicsCollection>() : nullptr;
  if (relics && relics->GetObtainedRelicsCount() >= 2) ShowScreen(Screen::Relics);
}

void TutorialManager::HandleWeaponObtained() {
  if (_shouldPlayTutorial) ShowScreen(Screen::Weapons);
}

void TutorialManager::HandleMapChoice() {
  if (_shouldPlayTutorial) ShowScreen(Screen::Maps);
}

void TutorialManager::HandleTransition() {
  if (_shouldPlayTutorial) ShowScreenAfterDelay(Screen::TransitionMap, 0.5f);
}

void TutorialManager::HandleSkillUpgrade() {
  if (_shouldPlayTutorial) ShowScreen(Screen::SkillUpgrades);
}

// Showing the pages

ComponentBase& TutorialManager::RoutineHost() {
  // The hero's health carries the routines when there is one, otherwise the manager does. Since
  // the host may outlive the manager, the routines hold a reference to the manager and test it
  // after waiting.
  if (heroHealth) return *heroHealth;
  return *this;
}

void TutorialManager::ShowScreenAfterDelay(TutorialScreen tutorialScreen, float delay) {
  RoutineHost().StartRoutine(WaitedRequest(this, tutorialScreen, delay));
}

void TutorialManager::ShowScreenAfterDelayScaled(TutorialScreen tutorialScreen, float delay) {
  RoutineHost().StartRoutine(CountedRequest(this, tutorialScreen, delay));
}

Routine TutorialManager::WaitedRequest(Ref<TutorialManager> self, TutorialScreen screen,
                                       float delay) {
  CustomDebug::Log("Tutorial {} asked for in {} s", EnumName(screen), delay);
  if (delay > 0) co_await Helpers::GetWait(delay);
  // One page at a time: the others wait until the panel is free. Nor does a page open under the
  // black of a walk between two scenes of the run, whose fade would dim it and run the game on.
  const auto busy = [&self] {
    // The lambda reads through self without a test, so the loop's condition must test self first
    // on each pass.
    const Ref<PhaseTransitionsManager> fades = PhaseTransitionsManager::Instance;
    return self->isScreenOpen || (fades && fades->IsFading());
  };
  while (self && busy()) co_await NextFrame();
  // The map-won page speaks of the screen that counts the rewards; once the player has gone on
  // from it, the page would come on the road, after the road's own page, and is dropped.
  const Ref<BeatLevelUI> won = BeatLevelUI::Instance;
  if (screen == Screen::BeatLevel && !(won && won->IsOpen())) co_return;
  // ShowScreen sets isScreenOpen at once, so when two requests wait for the same panel, the first
  // to resume takes it and the second keeps waiting.
  if (self) self->ShowScreen(screen);
}

Routine TutorialManager::CountedRequest(Ref<TutorialManager> self, TutorialScreen screen,
                                        float delay) {
  while (delay > 0) {
    co_await NextFrame();
    delay -= Time::Delta();
  }
  // A delay of 0 skips the second wait but still goes through the check for an open page or a
  // fade, which a direct call of ShowScreen would bypass.
  if (self) self->ShowScreenAfterDelay(screen, 0);
}

// Returns true only if the page was opened. The checks come before OpenUI, so a refused request
// neither stops the game nor raises the event. A page is recorded only when shown, so one refused
// for another reason can be asked for again.
bool TutorialManager::ShowScreen(TutorialScreen tutorialScreen) {
  if (Contains(shownTutorials, tutorialScreen)) {
    CustomDebug::Log("ShowScreen called: {} - Already shown", EnumName(tutorialScreen));
    return false;
  }
  // A player who passed the tutorial sees only the curses page on his first run with curses.
  if (!_tutorialAlwaysOn && tutorialScreen != Screen::Curses && _isFirstRunDifficult &&
      _tutorialPassed) {
    CustomDebug::Log("ShowScreen called: {} - Only the curses are taught",
                     EnumName(tutorialScreen));
    return false;
  }
  const Ref<SceneObject> page = ScreenObject(tutorialScreen);
  if (!page) {
    Log::Warning("The tutorial has no page {}", EnumName(tutorialScreen));
    return false;
  }
  OpenUI();
  currentScreen = tutorialScreen;
  page->SetActive(true);
  shownTutorials.push_back(tutorialScreen);
  return true;
}

void TutorialManager::OnContinue() {
  if (!isScreenOpen) return;
  // The old page must be hidden here, because ShowScreen turns on the new page and hides none.
  if (const Ref<SceneObject> page = ScreenObject(currentScreen)) page->SetActive(false);
  TutorialScreen next = Screen::None;
  if (Contains(continueTutoralScreensList, currentScreen)) {
    // The follow-up is the enum's next value, so inserting or reordering screens changes which
    // page comes after a listed one.
    next = static_cast<TutorialScreen>(static_cast<int>(currentScreen) + 1);
  } else if (currentScreen == Screen::RunMenu) {
    next = Screen::Info;
  }
  // A follow-up that is refused (already shown) must not leave an empty panel holding the game.
  if (next == Screen::None || !ShowScreen(next)) CloseUI();
}

void TutorialManager::OpenUI() {
  // A follow-up page comes while the panel is still open and returns here, so a chain of pages
  // raises OnOpenUI once.
  if (isScreenOpen) return;
  isScreenOpen = true;
  if (_panelGO) _panelGO->SetActive(true);
  Time::SetScale(0);
  OnOpenUI.Raise();
}

void TutorialManager::CloseUI() {
  isScreenOpen = false;
  // Turns off the listed pages rather than the current one alone, so a page still active behind it
  // goes too.
  for (const TutorialScreenPair& pair : tutorialScreenList) {
    if (pair.gameObject) pair.gameObject->SetActive(false);
  }
  if (_panelGO) _panelGO->SetActive(false);
  OnCloseUI.Raise();
}

// Null both for a screen that is not listed and for one listed with an empty object; ShowScreen
// refuses the two alike.
Ref<SceneObject> TutorialManager::ScreenObject(TutorialScreen screen) const {
  const auto found = tutorialScreensDict.find(screen);
  return found != tutorialScreensDict.end() ? found->second : nullptr;
}

void TutorialManager::SaveState() { SaveStore::Save(kSaveKey, shownTutorials); }

void TutorialManager::LoadStateAwake() {
  // Replaces the whole list, so pages shown before the save are refused again after loading.
  shownTutorials = SaveStore::Load<std::vector<TutorialScreen>>(kSaveKey);
}

void TutorialManager::CheckContent() const {
  for (const TutorialScreen screen : EnumValues<TutorialScreen>()) {
    if (screen == Screen::None) continue;
    // A pair with an empty object does not count as listed. The first screen without a page ends
    // the check, so a second gap is reported only after the first is filled.
    const bool listed = std::ranges::any_of(tutorialScreenList, [&](const auto& pair) {
      return pair.screen == screen && pair.gameObject;
    });
    if (!listed) throw Failure(fmt::format("no page for the tutorial's {}", EnumName(screen)));
  }
  if (!continueButton) throw Failure("the tutorial's panel has no continue button");
}

}  // namespace keepward
