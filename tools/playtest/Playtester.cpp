#include "Playtester.h"

#include <array>
#include <chrono>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseMapUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "battle_ui/shop/ShopSlotUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "battle_ui/towers/TowerUI.h"
#include "core/health/HealthSystem.h"
#include "core/scenes/MainMenuController.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/HeroClassSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/hero/PlayerController.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "devtools/UnfinishedTexts.h"
#include "enemies/EnemyAI.h"
#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/content/LocalizationTables.h"
#include "engine/content/Template.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenView.h"
#include "engine/graphics/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/ConfirmUI.h"
#include "menus/dialogues/DialogueMaster.h"
#include "menus/difficulty/DifficultyUI.h"
#include "menus/feedback/InteractableUITrigger.h"
#include "menus/saves/LoadingCampaignSaves.h"
#include "menus/settings/SettingsManager.h"
#include "menus/setup/ChooseInitialBuildUI.h"
#include "menus/switchers/UISwitcher.h"
#include "menus/tutorial/TutorialManager.h"
#include "run/EndlessModeManager.h"
#include "run/LevelManager.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFramesPerSecond = 60;
/// A player needs a moment to see what a screen shows before choosing.
constexpr int kThinkingFrames = kFramesPerSecond / 4;
/// A map of many waves takes some minutes; nothing changing for this long means a dead end.
constexpr int kStuckFrames = 10 * 60 * kFramesPerSecond;
/// Every style leaves a screen that pauses the game within seconds, and walks the main menu into
/// the run as quickly: one that stays unchanged this long cannot be left.
constexpr int kStuckWaitingFrames = 2 * 60 * kFramesPerSecond;
/// A scene is pictured once it has settled, before the first choice leaves it.
constexpr int kSettlingFrames = kThinkingFrames - 1;
/// Frames from a cast's start to its picture, for its visuals to grow.
constexpr int kCastShotFrames = 6;
/// A battle is pictured once this many enemies are in sight.
constexpr int kBattleEnemies = 3;
/// A pause with nothing open may last a moment, while one panel closes and the next opens.
constexpr int kLonePauseFrames = kFramesPerSecond;

/// Mixes values into a hash that is the same on every machine.
class Hasher {
 public:
  void Add(int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xff;
      hash *= 0x100000001b3ull;
    }
  }
  /// To a thousandth, so that only what matters counts.
  void Add(float value) { Add(static_cast<int64_t>(std::llround(value * 1000.0))); }
  void Add(Vec2 point) {
    Add(point.x);
    Add(point.y);
  }
  void Add(std::string_view text) {
    for (const char letter : text) Add(static_cast<int64_t>(letter));
  }
  uint64_t Value() const { return hash; }

 private:
  uint64_t hash = 0xcbf29ce484222325ull;
};

int HitPoints(Ref<SceneObject> object) {
  if (!object) return -1;
  const Ref<HealthSystem> health = object->GetComponent<HealthSystem>();
  return health ? health->GetHealthAmount() : -1;
}

Ref<SceneObject> TheCastle() {
  const Ref<Castle> castle = FindOfType<Castle>();
  return castle ? castle->GetObject() : nullptr;
}

Vec2 ScreenCentre(const Ref<SceneObject>& object) {
  if (const Ref<UiRect> rect = object->GetComponent<UiRect>()) {
    return rect->LocalToScreen(rect->LocalRect().Center());
  }
  return Camera::Main()->WorldToScreen(object->Position());
}

bool IsQuit(const Ref<SceneObject>& object) {
  return object->Name().find("Quit") != std::string::npos;
}

/// Only shows another page of the same panel, which would leave the play where it was.
bool IsTab(const Ref<SceneObject>& object) {
  if (object->Parent() && object->Parent()->Name() == "Tabs") return true;
  return std::ranges::any_of(FindAllOfType<LeftRightUISwitcher>(), [&](const auto& switcher) {
    return std::ranges::any_of(switcher->_interactableButtons, [&](const Ref<Button>& tab) {
      return tab && tab->GetObject() == object;
    });
  });
}

/// A click there would land on the interface, not on the map beneath.
bool IsUnderInterface(Vec2 point) { return !EventSystem::RayCast(point).empty(); }

/// What the camera shows; a click beyond it reaches nothing.
bool IsOnScreen(Vec2 point) { return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point); }

/// The pause menu's and the run-end screen's ways to start the run, the level or the wave again, or
/// to give up, which would end a play at random or leave the play asked for.
bool IsRestartOrSurrender(const Ref<SceneObject>& object) {
  const std::string& name = object->Name();
  return name.starts_with("Restart") || name == "SurrenderBtn";
}

/// A button that only closes a screen between maps, which would leave the run where it was.
bool IsWayBack(const Ref<SceneObject>& object) {
  return object->Name() == "CloseButtonOut" ||
         (object->Name() == "Back" && object->Parent() && object->Parent()->Name() == "Panel" &&
          object->GetComponentInParent<ChooseMapUI>());
}

}  // namespace

Playtester::Playtester(PlayOptions options, int play)
    : options(std::move(options)),
      hands(InputDriver::Make(this->options.input)),
      chooser((this->options.seed + static_cast<uint64_t>(play - 1)) * 0x9e3779b97f4a7c15ull + 1) {
  outcome.play = play;
  Log::OnProblem().Subscribe(&listener, [this](const LogEntry& entry) {
    if (entry.IsFailure()) ++outcome.errors;
  });
  if (!this->options.shots.empty()) {
    // Each of several plays pictures its own screens.
    if (this->options.plays > 1) this->options.shots /= fmt::format("play{}", play);
    std::filesystem::create_directories(this->options.shots);
    view = std::make_unique<OffscreenView>();
  }
}

Playtester::~Playtester() = default;

PlayResult Playtester::Play() {
  const auto began = std::chrono::steady_clock::now();
  startedAt = Time::Now();
  const auto lastFrame = static_cast<int64_t>(options.minutes * 60 * kFramesPerSecond);
  hands->Begin();
  Scenes().Load("MainMenu");
  // A play cut short, or one whose end screens hold it up, says so whatever was decided before.
  std::string cutShort;
  while (!finished) {
    Frame();
    if (stopAsked || World::Current().IsQuitRequested() || frame >= lastFrame) {
      cutShort = "stopped";
    } else if (const bool waiting = Time::Scale() == 0 || (SceneName() == "MainMenu" && !decided);
               frame - lastProgressFrame > (waiting ? kStuckWaitingFrames : kStuckFrames)) {
      cutShort = "stuck";
    } else if (decided && SceneName() == "MainMenu") {
      finished = true;
    }
    if (!cutShort.empty()) {
      // Where the end screens held it up, to see why.
      if (decided && view) Shoot(fmt::format("end-{}", cutShort));
      Decide(cutShort);
      outcome.result = cutShort;
      finished = true;
    }
  }
  if (view && !endShot.empty()) Shoot(std::exchange(endShot, {}));
  outcome.scene = SceneName();
  outcome.language = LocalizationTables::Locales()[LocalizationTables::SelectedLocale()].code;
  outcome.timeScale = Time::Scale();
  outcome.openPanels = UIManager::Instance ? UIManager::Instance->nUIsOpen : 0;
  outcome.inputSummary = hands->Summary();
  outcome.slowestFrames = frameClock.Slowest();
  outcome.slowestFramesSummary = frameClock.Summary();
  outcome.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return outcome;
}

void Playtester::Decide(const std::string& result) {
  if (decided) return;
  decided = true;
  outcome.result = result;
  // How it ended, to see why.
  if (view) {
    endShot = fmt::format("end-{}", result);
    endShotFrame = frame;
  }
  outcome.map = MapNumber();
  outcome.wave = WaveNumber();
  outcome.gameSeconds = Time::Now() - startedAt;
  outcome.stateHash = StateHash();
  if (const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
      endless && endless->IsEndlessModeActive()) {
    outcome.endless = true;
    outcome.endlessSeconds = endless->GetEndlessPlayTime();
  }
  if (LevelScoreTracker::Instance) outcome.kills = LevelScoreTracker::Instance->EnemiesKilled;
  // The random style's clicks would wander about the end screens for ever.
  if (options.style == "random") finished = true;
}

bool Playtester::AnswerCastleFallen() {
  const Ref<RetryLastWaveManager> panel = RetryLastWaveManager::Instance;
  if (!panel || !panel->IsOpen()) return false;
  const bool retry = outcome.retried < options.retries;
  const Ref<Button> answer = retry ? panel->retryButton : panel->surrenderButton;
  // The panel stops the play until one of its buttons takes a click.
  if (!answer || !std::ranges::count(PressableButtons(), answer->GetObject())) return true;
  if (!Click(answer->GetObject())) return true;
  if (retry) {
    ++outcome.retried;
  } else {
    Decide("lost");
  }
  return true;
}

void Playtester::Frame() {
  // The hands finish what they do before the next thought.
  if (!hands->Step() && frame >= nextThought) {
    nextThought = frame + kThinkingFrames;
    Act();
  }
  frameClock.Run(World::Current(), kFrameSeconds, [this] { return Whereabouts(); });
  ++frame;
  FollowLevel();
  WatchSkills();
  WatchTowers();
  WatchTutorial();
  WatchPause();
  if (const std::string scene = SceneName(); scene != sceneMetAt) {
    sceneMetAt = scene;
    sceneMetFrame = frame;
    // The next choice waits until the scene has been seen.
    nextThought = std::max(nextThought, frame + kThinkingFrames);
  }
  if (view) TakeShots();
  if (view && !endShot.empty() && frame > endShotFrame + 1) Shoot(std::exchange(endShot, {}));
  // Twice a second, the screens are read as a player reads them; each fault is told once.
  if (frame % (kFramesPerSecond / 2) == 0) {
    for (const std::string& fault : FindUnfinishedTexts()) {
      if (textFaults.insert(fault).second) Log::Error("Unfinished text on screen: {}", fault);
    }
  }

  const Ref<UIManager> ui = UIManager::Instance;
  // Endless play has no waves to count; its kills tell that it goes on.
  const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
  const int kills = endless && endless->IsEndlessModeActive() && LevelScoreTracker::Instance
                        ? LevelScoreTracker::Instance->EnemiesKilled
                        : 0;
  const std::string progress = fmt::format("{}/{}/{}/{}/{}", SceneName(), MapNumber(), WaveNumber(),
                                           ui ? ui->NUIsOpen() : 0, kills);
  if (progress != lastProgress) {
    lastProgress = progress;
    lastProgressFrame = frame;
  }
}

void Playtester::FollowLevel() {
  const Ref<LevelManager> level = FindOfType<LevelManager>();
  if (level && level != followed) {
    followed = level;
    followedFell = false;
    seenTowers.clear();
    plotsBehindInterface.clear();
    plotBeingBrought = nullptr;
    level->OnLevelCompleted.Subscribe(&listener, [this] {
      ++mapsWon;
      if (options.untilMap > 0 && mapsWon >= options.untilMap) {
        Decide("won");
        finished = true;
      }
    });
    // A won campaign is decided; the single map of endless play goes on into it.
    level->OnGameOver.Subscribe(&listener, [this](const LevelManager::OnGameOverArgs& args) {
      if (args.win && options.mode != "endless") Decide("won");
    });
  }
  if (!level || !level->IsCastleDestroyed()) return;
  if (!std::exchange(followedFell, true)) ++outcome.castleFalls;
  if (decided) return;
  // In a run the panel of the fallen castle asks first whether to try again (see
  // AnswerCastleFallen); endless play has no second try.
  const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
  if (options.style == "random" || (endless && endless->IsEndlessModeActive())) Decide("lost");
}

void Playtester::WatchSkills() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  if (!hero) return;
  std::erase_if(watchedSkills, [](const Ref<SkillManager>& slot) { return !slot; });
  for (const Ref<SkillManager>& slot : hero->GetComponentsInChildren<SkillManager>()) {
    if (std::ranges::find(watchedSkills, slot) != watchedSkills.end()) continue;
    watchedSkills.push_back(slot);
    slot->OnSkillUsed.Subscribe(&listener, [this, slot] {
      ++outcome.skillsCast;
      if (slot && slot->GetSkill()) ++outcome.skillCasts[slot->GetSkill()->skillId];
    });
  }
}

void Playtester::WatchTowers() {
  for (const Ref<BuildingNode>& node : Nodes()) {
    const Ref<BuildingTypeSO> type = node->IsBuilt() ? node->GetBuildingType() : nullptr;
    std::pair<std::string, int> now{type ? type->towerId : "", node->GetLevel()};
    auto& seen = seenTowers[node.Get()];
    if (!now.first.empty() && seen.first.empty()) {
      ++outcome.towersBuilt[now.first];
    } else if (!now.first.empty() && now.first == seen.first && now.second > seen.second) {
      // The branch taken, or the tower before any branch, and the level reached.
      const std::string& branch = node->GetCurrentTowerId();
      ++outcome.towerUpgrades[(branch.empty() ? now.first : branch) + std::to_string(now.second)];
    }
    seen = std::move(now);
  }
}

void Playtester::NoteShopOffer() {
  const Ref<ShopUI> shop = ShopUI::Instance;
  const Ref<CurrenciesManager> wallet = CurrenciesManager::Instance;
  if (!shop || !wallet || shopOfferNotedOnMap == MapNumber()) return;
  shopOfferNotedOnMap = MapNumber();
  // The run counts the next map from the moment the walk between the two begins.
  ShopOffer offer{.map = MapNumber() - 1, .gold = wallet->GetCurrencyAmount(Currency::Gold)};
  for (const ShopItemsType type : EnumValues<ShopItemsType>()) {
    for (const ItemShop& entry : shop->GetItemsList(type)) {
      if (entry.purchased || !entry.item) continue;
      const int price = ShopSlotUI::GetPurchasingCost(*entry.item, entry.discountedPct);
      offer.cheapest = offer.items == 0 ? price : std::min(offer.cheapest, price);
      offer.total += price;
      ++offer.items;
    }
  }
  outcome.shopOffers.push_back(offer);
}

Ref<SceneObject> Playtester::BuildButton() const {
  for (const Ref<ChooseInitialBuildUI>& build : FindAllOfType<ChooseInitialBuildUI>()) {
    const Ref<HeroClassSO> kind = build->GetHeroClassSO();
    if (!build->IsActiveAndEnabled() || !kind || EnumName(kind->_hero) != options.hero) continue;
    if (std::filesystem::path(kind->AssetName()).filename() == options.build) {
      return build->GetObject();
    }
  }
  return nullptr;
}

std::string Playtester::ChosenBuild() {
  // The row shows its choice as the one button that cannot be pressed again.
  for (const Ref<ChooseInitialBuildUI>& build : FindAllOfType<ChooseInitialBuildUI>()) {
    const Ref<Button> button = build->GetComponent<Button>();
    if (build->IsActiveAndEnabled() && build->GetHeroClassSO() && button &&
        !button->IsInteractable()) {
      return std::filesystem::path(build->GetHeroClassSO()->AssetName()).filename();
    }
  }
  return "";
}

void Playtester::WatchTutorial() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance;
  if (!tutorial || !tutorial->IsScreenOpen()) return;
  const std::string page(EnumName(tutorial->GetCurrentScreen()));
  if (std::ranges::find(outcome.tutorialScreens, page) == outcome.tutorialScreens.end()) {
    outcome.tutorialScreens.push_back(page);
  }
}

bool Playtester::PauseIsHeld() {
  if (const Ref<UIManager> ui = UIManager::Instance; ui && ui->IsInUI()) return true;
  // The main menu has no count of its panels: those that pause there are asked.
  if (const Ref<GrantXPDeleteFire> grant = GrantXPDeleteFire::Instance; grant && grant->IsShown()) {
    return true;
  }
  const Ref<SettingsManager> settings = FindOfType<SettingsManager>();
  return settings && settings->IsOpen();
}

void Playtester::WatchPause() {
  if (Time::Scale() > 0 || PauseIsHeld()) {
    pausedAloneSince = -1;
    return;
  }
  if (pausedAloneSince < 0) pausedAloneSince = frame;
  if (frame - pausedAloneSince >= kLonePauseFrames && !std::exchange(pauseFaultTold, true)) {
    Log::Error("The game stays paused in {} with nothing open to unpause it", SceneName());
  }
}

bool Playtester::ContinueTutorial() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance;
  if (!tutorial || !tutorial->IsScreenOpen() || !tutorial->continueButton) return false;
  // A page is read before it is passed; a screen above it (the story) is dealt with first.
  const Ref<SceneObject> button = tutorial->continueButton->GetObject();
  if (!std::ranges::count(PressableButtons(), button)) return false;
  Click(button);
  return true;
}

void Playtester::Act() {
  // A play that follows another waits for its own main menu, which replaces the last one's at the
  // end of the first frame: what it chose on the old one would go with it.
  if (frame == 0 && outcome.play > 1) return;
  // Nothing is on the screen until the main menu has loaded, and a random click in its place would
  // land on whatever the menu then shows there.
  if (SceneName().empty()) return;
  if (SceneName() == "MainMenu" && !prepared) PrepareRun();
  // Every style walks the menu straight into the run that it was asked to play: a random click
  // there could choose another difficulty. Once the run is decided, only its end screens are left.
  if (options.style == "idle" || SceneName() == "MainMenu" || decided) return ActIdle();
  if (options.style == "random") return ActRandom();
  ActCareful();
}

void Playtester::PrepareRun() {
  // The hero is chosen on the setup's tabs, as a player chooses him (see ActIdle). The menus do not
  // offer the mode yet, and the difficulty panel would remember the level for the next session, so
  // those decisions are made here.
  prepared = true;
  if (!StartRunDecisions::Instance) {
    Instantiate(Content().ParseTemplate("components: {StartRunDecisions: }"));
  }
  if (const auto difficulty = FindOfType<DifficultyUI>(Inactive::Include)) {
    difficulty->SelectDifficulty(options.difficulty);
  }
  StartRunDecisions::Instance->SetDifficultyScore(options.difficulty);
  // As the settings panel's list of languages does when the player picks one: stored for the next
  // session too.
  if (options.language) {
    if (!SettingsManager::Instance)
      throw std::runtime_error("--language: the main menu has no settings panel");
    SettingsManager::Instance->ChangeLanguage(*options.language);
    SettingsManager::Instance->SetCurrentLanguageLocale();
    // The menu may have been pictured in the language it opened in: it is pictured again.
    shotsTaken.erase("MainMenu");
    sceneMetFrame = frame;
  }
  if (options.mode == "endless") {
    if (const auto menu = FindOfType<MainMenuController>()) menu->SelectEndlessMode();
  }
}

std::vector<Ref<SceneObject>> Playtester::PressableButtons() {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<Button>& button : FindAllOfType<Button>()) {
    if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
    // What the pointer would reach there first must be the button or a part of it.
    const std::vector<Ref<SceneObject>> hits =
        EventSystem::RayCast(ScreenCentre(button->GetObject()));
    if (hits.empty() || !hits.front()->IsUnder(*button->GetObject())) continue;
    found.push_back(button->GetObject());
  }
  return found;
}

void Playtester::ActIdle() {
  // Only what stands between the player and the game: the main menu's way into a new run and the
  // screens that stop the play.
  const Ref<UIManager> ui = UIManager::Instance;
  const bool inMenu = SceneName() == "MainMenu";
  if (AnswerCastleFallen()) return;
  if (!inMenu && !(ui && ui->IsInUI())) return;
  // A page of the tutorial stands over whatever opened beneath it, such as the cards it explains.
  if (ContinueTutorial()) return;
  // A story dialogue passes line by line with the accept key, once the line has been read; the
  // dialogue heeds it only after a line has stood a second.
  if (const Ref<DialogueMaster> story = FindOfType<DialogueMaster>();
      story && story->IsDialogueActive()) {
    const Ref<TypewriterText> line = story->GetComponentInChildren<TypewriterText>();
    if (!line || !line->IsTyping()) hands->Accept();
    return;
  }
  // A shop that is open is left as it is: nothing there stands in the way.
  if (const Ref<ShopUI> shop = ShopUI::Instance; shop && shop->IsOpen() && shop->finishShopButton) {
    if (shopVisitedOnMap != MapNumber()) {
      shopVisitedOnMap = MapNumber();
      ++outcome.shopsVisited;
    }
    Click(shop->finishShopButton->GetObject());
    return;
  }
  if (const Ref<ChooseUI> cards = OpenCardScreen(); cards && ChooseCard(*cards)) return;
  if (const Ref<SceneObject> answer = EndlessAnswer()) {
    Click(answer);
    return;
  }
  if (const Ref<SceneObject> weakest = WeakestWeaponCard()) {
    Click(weakest);
    return;
  }
  // A question asked of a player who chose a step is answered yes.
  if (const Ref<ConfirmUI> confirm = FindOfType<ConfirmUI>(); confirm && confirm->IsShown()) {
    const std::vector<Ref<SceneObject>> buttons = PressableButtons();
    if (confirm->confirmButton &&
        std::ranges::count(buttons, confirm->confirmButton->GetObject())) {
      Click(confirm->confirmButton->GetObject());
      return;
    }
  }
  const std::vector<Ref<SceneObject>> buttons = PressableButtons();
  // The map choice goes on with the option it shows; its other buttons only pick or turn back.
  const auto commit = std::ranges::find_if(
      buttons, [](const Ref<SceneObject>& button) { return button->Name() == "Commit"; });
  if (commit != buttons.end()) {
    Click(*commit);
    return;
  }
  // The setup's tab of the hero asked for, unless it is open already; its page chooses his build.
  if (inMenu) {
    const auto tab = std::ranges::find_if(buttons, [this](const Ref<SceneObject>& button) {
      return button->Name() == options.hero + "Tab";
    });
    if (tab != buttons.end()) {
      Click(*tab);
      return;
    }
    // Then his build, if one was asked for: the row's chosen button takes no more clicks.
    if (const Ref<SceneObject> build = options.build.empty() ? nullptr : BuildButton();
        build && std::ranges::count(buttons, build)) {
      Click(build);
      return;
    }
  }
  for (const Ref<SceneObject>& button : buttons) {
    if (IsQuit(button) || IsWayBack(button) || IsRestartOrSurrender(button) || IsTab(button)) {
      continue;
    }
    if (inMenu && !IsMenuStep(button)) continue;
    if (inMenu && button->Name() == "Begin") {
      outcome.build = ChosenBuild();
      if (!options.build.empty() && outcome.build != options.build) {
        throw std::runtime_error(fmt::format("--build {}: the {} has no such build on the setup",
                                             options.build, options.hero));
      }
    }
    if (Click(button) && inMenu) {
      if (button->Name() == "Continue") outcome.resumed = true;
      if (options.resume && button->Name() == "NewGame" && !outcome.resumed) {
        fmt::print(stderr, "--resume: no slot holds a run; starting anew\n");
      }
    }
    return;
  }
  // A notice without buttons, such as the item just obtained, waits for any key.
  if (!inMenu) hands->Accept();
}

void Playtester::ActCareful() {
  // Plays to win: builds on every plot it can pay for, then upgrades, and sends the hero to the
  // enemy that is nearest to the castle. A fallen castle is tried again as --retries says.
  if (AnswerCastleFallen()) return;
  // A screen that opens over the tower menu comes first: the menu's cards lie under it.
  const Ref<UIManager> ui = UIManager::Instance;
  if (const Ref<TowerUI> menu = TowerUI::Instance;
      menu && menu->IsOpen() && !(ui && ui->IsInRealUI())) {
    return ChooseTower(*menu);
  }
  if (SceneName() == "MainMenu" || (ui && ui->IsInUI())) return ActIdle();
  // Between two maps the way on is the signpost, which opens the choice of the next map.
  if (const Ref<RunManager> run = RunManager::Instance;
      run && run->Phase == PhaseType::Transition) {
    if (PhaseTransitionsManager::Instance && PhaseTransitionsManager::Instance->IsFading()) return;
    // The merchant's stall stands on the way too. With the mouse the careful style walks past it;
    // with another device it opens his shop once on the way, and leaves it (see ActIdle), to show
    // that the shop can be worked with that device.
    const bool visit = options.input != "mouse" && shopVisitedOnMap != MapNumber();
    NoteShopOffer();
    for (const CursorType wanted : {CursorType::Shop, CursorType::Map}) {
      if (wanted == CursorType::Shop && !visit) continue;
      for (const Ref<InteractableUITrigger>& trigger : FindAllOfType<InteractableUITrigger>()) {
        if (trigger->IsActiveAndEnabled() && trigger->GetCursorType() == wanted) {
          Click(trigger->GetObject());
          return;
        }
      }
    }
  }
  // A skill that is being aimed goes off where the pointer is when the player clicks.
  if (const Ref<SkillsStore> skills = HeroSkills(); skills && skills->IsCasting()) {
    if (const Ref<SceneObject> target = Foremost();
        target && IsOnScreen(ScreenCentre(target)) && !IsUnderInterface(ScreenCentre(target))) {
      ++outcome.aimsConfirmed;
      hands->ClickAt(ScreenCentre(target));
      return;
    }
  }
  if (const Ref<SceneObject> node = NodeWorthOpening(true)) {
    const std::optional<Vec2> spot = SpotOn(*node->GetComponent<BuildingNode>());
    hands->ClickAt(spot.value_or(ScreenCentre(node)));
    return;
  }
  // A plot that the camera brought towards it and left behind the interface would be left for the
  // foe and brought back again, the camera swinging between the two for ever: it waits for the next
  // wave, or until the camera brings it into reach on its way.
  if (WaveNumber() != plotsBehindInterfaceWave) {
    plotsBehindInterface.clear();
    plotsBehindInterfaceWave = WaveNumber();
  }
  if (const Ref<SceneObject> brought = std::exchange(plotBeingBrought, nullptr)) {
    const Vec2 point = ScreenCentre(brought);
    if (IsOnScreen(point) && IsUnderInterface(point)) plotsBehindInterface.insert(brought.Get());
  }
  if (const Ref<SceneObject> node = NodeWorthOpening(false);
      node && hands->BringIntoView(ScreenCentre(node))) {
    plotBeingBrought = node;
    return;
  }
  SendHero();
}

bool Playtester::IsMenuStep(const Ref<SceneObject>& button) const {
  const std::string& name = button->Name();
  // The tutorial has a button of its own on the main menu, and no slot nor setup.
  if (options.mode == "tutorial") return name == "Tutorial";
  if (name == "Start" || name == "Begin") return true;
  // A slot that holds a run shows its Continue in place of its New game. Once every slot holds
  // one, as after plays that stopped in the middle of their runs, the first is continued.
  const auto isNewGame = [](const Ref<SceneObject>& other) { return other->Name() == "NewGame"; };
  if (name == "Continue" && button->GetComponentInParent<LoadingCampaignSaves>()) {
    return options.resume || std::ranges::none_of(PressableButtons(), isNewGame);
  }
  if (name != "NewGame") return false;
  // Resuming, a new game is only for when no slot holds a run.
  return !options.resume ||
         std::ranges::none_of(PressableButtons(), [](const Ref<SceneObject>& other) {
           return other->Name() == "Continue" &&
                  other->GetComponentInParent<LoadingCampaignSaves>();
         });
}

Ref<SceneObject> Playtester::EndlessAnswer() const {
  const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
  if (!endless || !endless->IsOfferShown()) return nullptr;
  // Endless play is what that mode came for; a won campaign lays down its arms.
  const Ref<Button> answer =
      options.mode == "endless" ? endless->continueButton : endless->cancelButton;
  const std::vector<Ref<SceneObject>> buttons = PressableButtons();
  if (!answer || std::ranges::count(buttons, answer->GetObject()) == 0) return nullptr;
  return answer->GetObject();
}

Ref<SceneObject> Playtester::WeakestWeaponCard() {
  // Of three weapons, the one worth least is broken up.
  const Ref<ChooseDismantleWeaponUI> panel = FindOfType<ChooseDismantleWeaponUI>();
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<WeaponManager> weapons = hero ? hero->GetComponent<WeaponManager>() : nullptr;
  if (!panel || !panel->IsShown() || !weapons) return nullptr;
  const std::pair<Ref<SceneObject>, Ref<WeaponSO>> cards[] = {
      {panel->newWeaponTransform, panel->GetNewWeapon()},
      {panel->mainWeaponTransform, weapons->GetMainWeapon()},
      {panel->secondaryWeaponTransform, weapons->GetSecondaryWeapon()}};
  const std::vector<Ref<SceneObject>> buttons = PressableButtons();
  Ref<SceneObject> weakest;
  int lowest = 0;
  for (const auto& [card, weapon] : cards) {
    const Ref<Button> button = card && weapon ? card->GetComponentInChildren<Button>() : nullptr;
    if (!button || !std::ranges::count(buttons, button->GetObject())) continue;
    const int value = WeaponCardsPanel::GetSalvageValue(*weapon);
    if (!weakest || value < lowest) {
      weakest = button->GetObject();
      lowest = value;
    }
  }
  return weakest;
}

Ref<ChooseUI> Playtester::OpenCardScreen() {
  for (const Ref<ChooseUI>& screen : FindAllOfType<ChooseUI>()) {
    if (screen->IsOpen() && !screen.As<TowerUI>() && !screen->GetCards().empty()) return screen;
  }
  return nullptr;
}

bool Playtester::ChooseCard(ChooseUI& screen) {
  // The cards wake a moment after they appear; then the first that can be had is taken. One that
  // cannot be paid for is passed over.
  for (const Ref<SceneObject>& card : screen.GetCards()) {
    const Ref<Button> button = card ? card->GetComponentInChildren<Button>() : nullptr;
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
    if (Click(button->GetObject())) ++outcome.cardsTaken;
    return true;
  }
  return false;
}

Ref<SkillsStore> Playtester::HeroSkills() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  return hero ? hero->GetComponent<SkillsStore>() : nullptr;
}

Ref<SceneObject> Playtester::Foremost() {
  const Ref<SceneObject> castle = TheCastle();
  if (!castle) return nullptr;
  Ref<EnemyAI> foremost;
  for (const Ref<EnemyAI>& enemy : FindAllOfType<EnemyAI>()) {
    if (enemy->IsDead()) continue;
    if (!foremost || Distance(enemy->GetObject()->Position(), castle->Position()) <
                         Distance(foremost->GetObject()->Position(), castle->Position())) {
      foremost = enemy;
    }
  }
  return foremost ? foremost->GetObject() : nullptr;
}

bool Playtester::CastAt(const Ref<SceneObject>& hero, Vec2 point) {
  // Towards the foe: a skill that aims waits for the click that the next thought gives it, the
  // others go off at once.
  const Ref<SkillsStore> skills = hero->GetComponent<SkillsStore>();
  const Ref<SkillCooldownStore> cooldowns = hero->GetComponent<SkillCooldownStore>();
  if (!skills || !cooldowns) return false;
  constexpr int kSlots = 2;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Ref<SkillSO> skill = skills->GetSkill(slot);
    const Ref<SkillManager> manager = skills->GetSkillManager(slot);
    // A skill whose effects still run is not ready: pressing its key again would call them off.
    if (!skill || !manager || cooldowns->GetFractionRemaining(skill) > 0 ||
        manager->GetPendingEffectsToFinish() > 0 || manager->IsCasting()) {
      continue;
    }
    return hands->Cast(slot, point);
  }
  return false;
}

int Playtester::Resources() {
  const Ref<CurrenciesManager> wallet = CurrenciesManager::Instance;
  return wallet ? wallet->GetCurrencyAmount(Currency::Resources) : 0;
}

std::vector<Ref<BuildingNode>> Playtester::Nodes() {
  std::vector<Ref<BuildingNode>> nodes;
  if (BuildingsMaster::Instance) nodes = BuildingsMaster::Instance->GetAllBuildingNodes();
  std::erase_if(nodes,
                [](const Ref<BuildingNode>& node) { return !node || !node->IsActiveAndEnabled(); });
  return nodes;
}

std::vector<Ref<IDisplayable>> Playtester::OptionsOf(const BuildingNode& node) {
  std::vector<Ref<IDisplayable>> options;
  if (!node.IsBuilt()) {
    for (const Ref<BuildingTypeSO>& type : Content().Catalogue<BuildingTypeListSO>()->list) {
      options.push_back(type);
    }
  } else if (const Ref<BuildingTypeSO> type = node.GetBuildingType()) {
    for (const Ref<TowerUpgradeSO>& upgrade :
         Content().Catalogue<TowerUpgradeListSO>()->GetTowerUpgrades(*type, node.GetLevel() + 1,
                                                                     node.GetCurrentTowerId())) {
      options.push_back(upgrade);
    }
  }
  std::erase_if(options, [](const Ref<IDisplayable>& option) { return option->IsLockedContent(); });
  return options;
}

Ref<SceneObject> Playtester::NodeWorthOpening(bool inReach) const {
  const int resources = Resources();
  // A plot behind the interface, or one that the camera has scrolled away from, cannot be clicked.
  const auto affordable = [&](const Ref<BuildingNode>& node) {
    if (inReach) {
      // A plot whose every part is covered would take click after click that reaches nothing.
      const std::optional<Vec2> spot = SpotOn(*node);
      if (!spot || !hands->Reaches(*spot)) return false;
    } else if (const Vec2 centre = ScreenCentre(node->GetObject());
               IsUnderInterface(centre) || plotsBehindInterface.contains(node->GetObject().Get()) ||
               (IsOnScreen(centre) && !SpotOn(*node))) {
      // Nor is one in sight that is covered all over brought into view, which it is already.
      return false;
    }
    return std::ranges::any_of(OptionsOf(*node), [&](const Ref<IDisplayable>& option) {
      return option->GetCost() <= resources;
    });
  };
  // First a tower on every plot, then the upgrades, the lowest tower first.
  for (const Ref<BuildingNode>& node : Nodes()) {
    if (!node->IsBuilt() && affordable(node)) return node->GetObject();
  }
  Ref<BuildingNode> lowest;
  for (const Ref<BuildingNode>& node : Nodes()) {
    if (!node->IsBuilt() || !affordable(node)) continue;
    if (!lowest || node->GetLevel() < lowest->GetLevel()) lowest = node;
  }
  return lowest ? lowest->GetObject() : nullptr;
}

std::optional<Vec2> Playtester::SpotOn(const BuildingNode& node) {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<PlayerController> pointer = hero ? hero->GetComponent<PlayerController>() : nullptr;
  const Ref<Camera> camera = Camera::Main();
  // The middle, then the plot's lower rim and its sides, which a hero or a foe standing on its
  // middle leaves free.
  constexpr std::array<Vec2, 5> kSpots{Vec2(0, 0), Vec2(0, -0.35f), Vec2(-0.45f, -0.2f),
                                       Vec2(0.45f, -0.2f), Vec2(0, 0.35f)};
  for (const Vec2 offset : kSpots) {
    const Vec2 point =
        ScreenCentre(node.GetObject()) +
        (camera ? camera->WorldToScreen(offset) - camera->WorldToScreen(Vec2(0)) : Vec2(0));
    if (IsUnderInterface(point)) continue;
    if (!pointer || !camera || pointer->InteractableAt(camera->ScreenToWorld(point)) == &node) {
      return point;
    }
  }
  return std::nullopt;
}

void Playtester::ChooseTower(TowerUI& menu) {
  // Archer towers and mage towers in turn, for they hit what walks and what flies; any other that
  // can be paid for if those cannot.
  const int built = static_cast<int>(std::ranges::count_if(
      Nodes(), [](const Ref<BuildingNode>& node) { return node->IsBuilt(); }));
  const std::string wanted = built % 2 == 0 ? "ArcherTower" : "MageTower";
  const std::vector<Ref<SceneObject>>& cards = menu.GetCards();
  Ref<SceneObject> chosen;
  bool waiting = false;
  for (size_t index = 0; index < cards.size() && index < menu.listOptions.size(); ++index) {
    const Ref<IDisplayable>& option = menu.listOptions[index];
    const Ref<SceneObject> button = cards[index] ? cards[index]->Find("Button") : nullptr;
    if (!button || option->IsLockedContent() || option->GetCost() > Resources()) continue;
    // The cards wake a moment after they appear.
    const Ref<Button> pressable = button->GetComponent<Button>();
    if (!pressable || !pressable->IsInteractable()) {
      waiting = true;
      continue;
    }
    if (!chosen || option->GetId() == wanted) chosen = button;
  }
  if (chosen) {
    Click(chosen);
    return;
  }
  if (waiting) return;
  if (const Ref<SceneObject> close = menu.GetObject()->Find("Panel/CloseButtonOut")) {
    hands->Close(close);
  }
}

void Playtester::SendHero() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SceneObject> foremost = Foremost();
  if (!hero || !foremost || HitPoints(hero) <= 0) return;
  const Vec2 target = foremost->Position();
  Vec2 point = ScreenCentre(foremost);
  const Rect screen{Vec2(0), Vec2(Screen::Size())};
  // A foe out of sight is waited for; hands that cannot reach past the screen bring it into view.
  if (!screen.Contains(point) || !hands->Reaches(point)) {
    hands->BringIntoView(point);
    return;
  }
  const bool inSight = !IsUnderInterface(point);
  // Near enough, the hero's skills go at it.
  constexpr float kSkillReach = 3.5f;
  if (inSight && Distance(hero->Position(), target) < kSkillReach && CastAt(hero, point)) return;
  constexpr float kCloseEnough = 1;
  if (Distance(hero->Position(), target) < kCloseEnough) return;
  // A foe behind the interface is reached from the nearest open spot on the way to him, as a
  // player would click beside it; one that stood there would hold the wave up for ever.
  if (!inSight) {
    const std::optional<Vec2> open = OpenSpotToward(point, ScreenCentre(hero));
    if (!open) return;
    point = *open;
  }
  // He walks there and fights what he meets.
  hands->SendHeroTo(point);
}

std::optional<Vec2> Playtester::OpenSpotToward(Vec2 from, Vec2 to) {
  constexpr float kStepPixels = 8;
  const float length = Distance(from, to);
  for (float walked = kStepPixels; walked < length; walked += kStepPixels) {
    const Vec2 spot = from + (to - from) * (walked / length);
    if (!IsUnderInterface(spot)) return spot;
  }
  return std::nullopt;
}

void Playtester::ActRandom() {
  // It presses the default keys: a wait for a new key that a click on the controls page began is
  // given up, as a player who changed his mind would.
  if (const auto input = GameInput::Instance; input && input->IsRebinding()) {
    return input->CancelRebinding();
  }
  // The run book only shows; left open it would hold the game up for the rest of the run. It is
  // closed by its button, which every device can press, or else backed out of.
  if (const auto book = FindOfType<RunMenuUI>(); book && book->IsOpen()) {
    const Ref<SceneObject> close = book->GetObject()->Find("Panel/CloseButton");
    return close ? hands->Close(close) : hands->Cancel();
  }
  std::vector<Ref<SceneObject>> buttons = PressableButtons();
  std::erase_if(buttons, IsQuit);
  std::erase_if(buttons, IsRestartOrSurrender);
  const int choice = chooser.Range(0, 4);
  if (choice == 0 || buttons.empty()) {
    const Vec2 size(Screen::Size());
    return hands->ClickAt(Vec2(chooser.Range(0.0f, size.x), chooser.Range(0.0f, size.y)));
  }
  if (choice == 1) return hands->Fidget(chooser);
  Click(buttons[chooser.Range(0, static_cast<int>(buttons.size()))]);
}

bool Playtester::Click(const Ref<SceneObject>& object) {
  if (object->GetComponent<UiRect>()) return hands->Press(object);
  hands->ClickAt(ScreenCentre(object));
  return true;
}

int Playtester::MapNumber() const { return RunManager::Instance ? RunManager::Instance->MapN : 0; }

int Playtester::WaveNumber() const {
  return WaveManager::Instance ? WaveManager::Instance->GetWaveNumber() : 0;
}

std::string Playtester::SceneName() const {
  const Ref<Scene> active = Scenes().Active();
  return active ? active->Name() : "";
}

std::string Playtester::Whereabouts() const {
  std::string where = SceneName();
  if (const Ref<RunManager> run = RunManager::Instance) {
    where += fmt::format(", {}, map {}, wave {}", run->Phase, MapNumber(), WaveNumber());
  }
  return where;
}

uint64_t Playtester::StateHash() const {
  Hasher hasher;
  hasher.Add(SceneName());
  hasher.Add(static_cast<int64_t>(MapNumber()));
  hasher.Add(static_cast<int64_t>(WaveNumber()));
  hasher.Add(static_cast<int64_t>(mapsWon));
  if (const Ref<CurrenciesManager> wallet = CurrenciesManager::Instance) {
    for (const Currency currency : EnumValues<Currency>()) {
      hasher.Add(static_cast<int64_t>(wallet->GetCurrencyAmount(currency)));
    }
  }
  hasher.Add(static_cast<int64_t>(HitPoints(TheCastle())));
  for (const Ref<BuildingNode>& node : Nodes()) {
    hasher.Add(node->GetObject()->Position());
    hasher.Add(node->GetCurrentTowerId());
    hasher.Add(static_cast<int64_t>(node->GetLevel()));
  }
  hasher.Add(static_cast<int64_t>(HitPoints(FindWithTag("Player"))));
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    hasher.Add(hero->Position());
    if (const Ref<SkillsStore> skills = hero->GetComponent<SkillsStore>()) {
      for (const Ref<SkillSO>& skill : skills->GetSkillsList()) hasher.Add(skill->skillId);
    }
    if (const Ref<RelicsCollection> relics = hero->GetComponent<RelicsCollection>()) {
      hasher.Add(static_cast<int64_t>(relics->_relicsCollectionList.size()));
      hasher.Add(static_cast<int64_t>(relics->_skillUpgradesCollectionList.size()));
    }
  }
  for (const Ref<EnemyAI>& enemy : FindAllOfType<EnemyAI>()) {
    if (enemy->IsDead()) continue;
    hasher.Add(enemy->GetObject()->Position());
    hasher.Add(static_cast<int64_t>(HitPoints(enemy->GetObject())));
  }
  return hasher.Value();
}

void Playtester::TakeShots() {
  const std::string scene = SceneName();
  if (frame - sceneMetFrame == kSettlingFrames) Shoot(scene);
  // The screens that stop the play, when first met: each page of the tutorial, which stands over
  // the others; a card screen once its cards have come to rest and woken.
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instance;
      tutorial && tutorial->IsScreenOpen()) {
    Shoot(fmt::format("{}-tutorial-{}", scene, EnumName(tutorial->GetCurrentScreen())));
  } else if (const Ref<ChooseUI> cards = OpenCardScreen()) {
    const bool awake = std::ranges::any_of(cards->GetCards(), [](const Ref<SceneObject>& card) {
      const Ref<Button> button = card ? card->GetComponentInChildren<Button>() : nullptr;
      return button && button->IsInteractable();
    });
    if (awake) Shoot(fmt::format("{}-{}", scene, cards->GetObject()->Name()));
  } else if (const Ref<DialogueMaster> story = FindOfType<DialogueMaster>();
             story && story->IsDialogueActive()) {
    // The first line of each map's story once its letters have been typed.
    const Ref<TypewriterText> typing = story->GetComponentInChildren<TypewriterText>();
    if (typing && !typing->IsTyping()) Shoot(fmt::format("{}-story-map{}", scene, MapNumber()));
  } else if (const Ref<UIManager> ui = UIManager::Instance; ui && ui->IsInUI()) {
    for (const Ref<SceneObject>& button : PressableButtons()) {
      // Named after the screen that holds the button.
      const Ref<ChooseUI> screen = button->GetComponentInParent<ChooseUI>();
      const Ref<SceneObject> panel = screen ? screen->GetObject() : button->Parent();
      Shoot(fmt::format("{}-{}", scene, (panel ? panel : button)->Name()));
      break;
    }
  }
  // The run's end once its tables are drawn and its mastery bar has come to rest; the end of
  // endless play, whose Continue does not wait, as it opens.
  if (const Ref<GameOverScoreUI> end = GameOverScoreUI::Instance; end && end->IsOpen()) {
    const auto shows = [](const Ref<SceneObject>& headline) {
      return headline && headline->IsActiveSelf();
    };
    if (shows(end->endlessMessageTransform)) {
      Shoot(fmt::format("{}-RunEnd-endless", scene));
    } else if (end->IsSettled()) {
      Shoot(fmt::format("{}-RunEnd-{}", scene, shows(end->winMessageTransform) ? "won" : "lost"));
    }
  }
  // Each of the hero's skills a moment after it is first cast: once its effects run or, for one
  // whose effects are over at once, its cooldown does.
  if (const Ref<SkillsStore> skills = HeroSkills()) {
    const Ref<SkillCooldownStore> cooldowns = HeroSkills()->GetComponent<SkillCooldownStore>();
    for (int slot = 1; slot <= 2; ++slot) {
      const Ref<SkillSO> skill = skills->GetSkill(slot);
      const Ref<SkillManager> manager = skills->GetSkillManager(slot);
      if (!skill || !manager) continue;
      // A second's cooldown starts with every accepted press, the aim too.
      if (manager->GetPendingEffectsToFinish() > 0 ||
          (cooldowns && cooldowns->GetTimeRemaining(skill) > 1)) {
        castSeenFrame.try_emplace(skill->skillId, frame);
      }
      const auto seen = castSeenFrame.find(skill->skillId);
      if (seen != castSeenFrame.end() && seen->second + kCastShotFrames == frame) {
        Shoot(fmt::format("{}-cast-{}", scene, skill->skillId));
      }
    }
  }
  // Each map in mid-battle: half of its waves gone.
  if (const Ref<WaveManager> waves = WaveManager::Instance) {
    const int total = waves->GetTotalWavesNumber();
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto inSight =
        std::ranges::count_if(FindAllOfType<EnemyAI>(), [&](const Ref<EnemyAI>& enemy) {
          return !enemy->IsDead() && screen.Contains(ScreenCentre(enemy->GetObject()));
        });
    if (total > 0 && waves->GetWaveNumber() >= (total + 1) / 2 && inSight >= kBattleEnemies) {
      Shoot(fmt::format("{}-map{}-battle", scene, MapNumber()));
    }
  }
}

void Playtester::Shoot(const std::string& name) {
  if (!shotsTaken.insert(name).second) return;
  const std::filesystem::path file = options.shots / (name + ".png");
  WritePng(view->Capture(), file);
  fmt::print("{}\n", file.string());
}

}  // namespace keepward
