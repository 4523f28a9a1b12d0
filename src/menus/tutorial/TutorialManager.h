#pragma once

#include <map>
#include <vector>

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;
class HealthSystem;

/// Teaches a newcomer the game as it happens: each of the run's events that matters the first time
/// (the first wave, the first tower, the hero badly hurt, the first shop, the second relic...) is
/// answered, after a short wait in game time, with one page of the shared tutorial panel, once per
/// run. The panel pauses the game while it is open; some pages go on into the next one. It plays
/// for a player who never won the second map, for one who asked for it always in the settings
/// ("PermaTutorial"), and, with the curses page alone, on the first run with curses.
class TutorialManager final : public Component, public IModalPanel, public ISaveable {
 public:
  /// The pages. A page that goes on into another goes on into the one numbered next, so the
  /// numbers are fixed.
  enum class TutorialScreen {
    None = 0,
    Objective = 1,
    TowerBuilding = 2,
    Construction = 3,
    Hero = 4,
    HPRecover = 5,
    LevelUp = 6,
    WaveRewards = 7,
    Skills = 8,
    Camera = 9,
    BeatLevel = 10,
    Shop = 11,
    UnlockProjectiles = 12,
    StatusEffects = 13,
    Relics = 14,
    RunMenu = 15,
    Weapons = 16,
    Weapons2 = 17,
    Maps = 18,
    SpecialEnemies = 19,
    SkillUpgrades = 20,
    Curses = 21,
    TransitionMap = 22,
    Info = 23
  };
  BOOST_DESCRIBE_NESTED_ENUM(TutorialScreen, None, Objective, TowerBuilding, Construction, Hero,
                             HPRecover, LevelUp, WaveRewards, Skills, Camera, BeatLevel, Shop,
                             UnlockProjectiles, StatusEffects, Relics, RunMenu, Weapons, Weapons2,
                             Maps, SpecialEnemies, SkillUpgrades, Curses, TransitionMap, Info)

  /// A page and the object that shows it on the shared panel.
  struct TutorialScreenPair {
    TutorialScreen screen = TutorialScreen::None;
    Ref<SceneObject> gameObject;

    DESIGNER_FIELDS(TutorialScreenPair, screen, gameObject)
  };

  static inline Ref<TutorialManager> Instance;

  static constexpr std::string_view kPassedKey = "TutorialPassed";
  static constexpr std::string_view kPassedCursesKey = "TutorialPassedCurses";
  static constexpr std::string_view kAlwaysOnKey = "PermaTutorial";
  static constexpr std::string_view kSaveKey = "shownTutorials";

  /// Shows a page at once, unless it was shown in this run or the player is only to see the
  /// curses page. False when refused.
  bool ShowScreen(TutorialScreen tutorialScreen);
  /// Shows a page once `delay` seconds of game time have passed and no page is open.
  void ShowScreenAfterDelay(TutorialScreen tutorialScreen, float delay);
  /// The same, counting the delay frame by frame.
  void ShowScreenAfterDelayScaled(TutorialScreen tutorialScreen, float delay);
  /// The continue button: the next page of a chain, or the panel closes.
  void OnContinue();
  /// Remembers that the tutorial was played through, and the curses too on a first cursed run.
  void PassTutorial() const;
  /// Reads again the preferences that decide whether the tutorial plays.
  void UpdateShouldPlayTutorial();

  bool IsScreenOpen() const { return isScreenOpen; }
  TutorialScreen GetCurrentScreen() const { return currentScreen; }
  const std::vector<TutorialScreen>& GetShownTutorials() const { return shownTutorials; }
  bool ShouldPlayTutorial() const { return _shouldPlayTutorial; }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  /// Every page has its object.
  void CheckContent() const override;

  Event<> OnOpenUI;
  Event<> OnCloseUI;
  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<Button> continueButton;
  Ref<SceneObject> _panelGO;
  std::vector<TutorialScreenPair> tutorialScreenList;
  std::vector<TutorialScreen> continueTutoralScreensList = {
      TutorialScreen::Objective,         TutorialScreen::TowerBuilding, TutorialScreen::Skills,
      TutorialScreen::UnlockProjectiles, TutorialScreen::Relics,        TutorialScreen::Weapons};
  /// The tutorial's own scene teaches whoever enters it, as if "PermaTutorial" were set.
  bool playAlways = false;

 private:
  void Awake() override;
  void Start() override;

  void OpenUI();
  void CloseUI();
  Ref<SceneObject> ScreenObject(TutorialScreen screen) const;
  /// The routines run on the hero, so they end with him.
  ComponentBase& RoutineHost();
  static Routine WaitedRequest(Ref<TutorialManager> self, TutorialScreen screen, float delay);
  static Routine CountedRequest(Ref<TutorialManager> self, TutorialScreen screen, float delay);

  // The events answered.
  void HandleNextWaveSet();
  void HandleBuildingPlaced();
  void HandleHeroDamaged();
  void HandleLevelUp();
  void HandleWaveRewards();
  void HandleBeatLevel();
  void HandleShop();
  void HandleRelicAdded();
  void HandleWeaponObtained();
  void HandleMapChoice();
  void HandleTransition();
  void HandleSkillUpgrade();

  std::map<TutorialScreen, Ref<SceneObject>> tutorialScreensDict;
  TutorialScreen currentScreen = TutorialScreen::None;
  std::vector<TutorialScreen> shownTutorials;
  Ref<HealthSystem> heroHealth;
  bool isScreenOpen = false;
  bool _shouldPlayTutorial = false;
  bool _isFirstRunDifficult = false;
  bool _tutorialAlwaysOn = false;
  bool _tutorialPassed = false;

  DESIGNER_FIELDS(TutorialManager, continueButton, _panelGO, tutorialScreenList,
                  continueTutoralScreensList, playAlways)
};

}  // namespace keepward
