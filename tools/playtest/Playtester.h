#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "InputDriver.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class BuildingNode;
class ChooseUI;
class IDisplayable;
class SkillManager;
class SkillsStore;
class LevelManager;
class TowerUI;
class OffscreenView;

/// What the command line asks of a play.
struct PlayOptions {
  std::string mode = "campaign";
  std::string hero = "Warrior";
  /// The starting build clicked on the hero's page of the setup; empty: the one it shows first.
  std::string build;
  int difficulty = 0;
  std::string input = "mouse";
  std::string style = "careful";
  uint64_t seed = 1;
  /// 0: play on whatever is won.
  int untilMap = 0;
  double minutes = 60;
  std::filesystem::path dataDir;
  bool resume = false;
  /// How often the castle-destroyed panel's Try again is pressed before the run is given up.
  int retries = 0;
  std::pair<int, int> size{1920, 1080};
  std::filesystem::path shots;
  /// How many plays follow one another in the same process, each from the main menu.
  int plays = 1;
  /// The place in the settings panel's list of languages to choose before the run; none: the
  /// language stored from before stays.
  std::optional<int> language;
};

/// What the merchant offered when the player passed his stall between two maps, whether or not
/// the shop was opened.
struct ShopOffer {
  /// The map just won.
  int map = 0;
  int gold = 0;
  /// The items not yet bought, at the prices the shop asks.
  int items = 0;
  int cheapest = 0;
  int total = 0;
};

/// How a play ended.
struct PlayResult {
  std::string result = "stopped";
  /// Which of the plays of the process this was, from 1.
  int play = 1;
  int map = 0;
  int wave = 0;
  int errors = 0;
  bool resumed = false;
  double gameSeconds = 0;
  double wallSeconds = 0;
  uint64_t stateHash = 0;
  /// What the player did with the cards and the skills, to see that he used them.
  int cardsTaken = 0;
  int skillsCast = 0;
  int aimsConfirmed = 0;
  /// The times the merchant's shop was open, at most once between two maps.
  int shopsVisited = 0;
  /// The build the run set out with, as chosen on the setup.
  std::string build;
  /// The towers raised on empty plots, by type, and the upgrades bought, by what they made.
  std::map<std::string, int> towersBuilt;
  std::map<std::string, int> towerUpgrades;
  /// The casts of the hero's skills, by skill.
  std::map<std::string, int> skillCasts;
  /// One for every time the careful style passed the merchant's stall.
  std::vector<ShopOffer> shopOffers;
  /// Endless play: how long it lasted in game time, and the enemies killed in the level.
  bool endless = false;
  double endlessSeconds = 0;
  int kills = 0;
  /// The times the castle fell, and the times the run was tried again from its last save after the
  /// castle fell.
  int castleFalls = 0;
  int retried = 0;
  /// How the device was used, if its driver tells.
  std::string inputSummary;
  /// The scene the play ended in: the main menu once the run's end has been walked through.
  std::string scene;
  /// The tutorial's pages, in the order they were first seen.
  std::vector<std::string> tutorialScreens;
  /// The code of the language the texts were shown in when the play ended.
  std::string language;
  /// How the game stood when the play ended: its time scale (0 while paused) and the panels open.
  float timeScale = 1;
  int openPanels = 0;
  /// The frames that took longest on the clock, the slowest first.
  std::vector<SlowFrame> slowestFrames;
  std::string slowestFramesSummary;
};

/// Plays the game's real scenes without a window, as fast as it can, a frame of 1/60 s of the real
/// clock at a time. It reads the game's state to decide, but it acts only as a player does, through
/// the one device that `--input` names (see InputDriver).
class Playtester {
 public:
  /// `play` counts the plays of the process from 1; the random style draws anew for each.
  explicit Playtester(PlayOptions options, int play = 1);
  ~Playtester();

  PlayResult Play();
  /// Ends the play at the next frame as `--minutes` would. Safe to call from a signal handler.
  static void StopSoon() { stopAsked = true; }
  static bool StopAsked() { return stopAsked; }

 private:
  void Frame();
  void Act();
  void ActIdle();
  void ActCareful();
  void ActRandom();
  /// The careful player's parts.
  void ChooseTower(TowerUI& menu);
  /// A plot whose menu offers what can be paid for; `inReach` only those that the hands reach.
  Ref<SceneObject> NodeWorthOpening(bool inReach) const;
  /// Where on the screen a click reaches the plot: its middle, or else a part of it that neither
  /// the interface nor what stands on it (the hero at his arrival, a foe) covers. None if the
  /// plot shows no such part.
  static std::optional<Vec2> SpotOn(const BuildingNode& node);
  void SendHero();
  /// Rests the pointer on the edge of the screen towards `point`, which scrolls the camera there.
  /// The first spot from `from` towards `to` that the interface does not cover, if any.
  static std::optional<Vec2> OpenSpotToward(Vec2 from, Vec2 to);
  /// The open card screen that shows cards; the tower menu is not one.
  static Ref<ChooseUI> OpenCardScreen();
  /// False while no card can be taken.
  bool ChooseCard(ChooseUI& screen);
  static Ref<SkillsStore> HeroSkills();
  /// The living enemy nearest to the castle.
  static Ref<SceneObject> Foremost();
  /// Casts the first skill that is ready towards the point; false if none is.
  bool CastAt(const Ref<SceneObject>& hero, Vec2 point);
  static int Resources();
  static std::vector<Ref<BuildingNode>> Nodes();
  /// What a node's menu would offer that is not locked.
  static std::vector<Ref<IDisplayable>> OptionsOf(const BuildingNode& node);
  /// Chooses the starting decisions that the menus cannot make yet.
  void PrepareRun();
  /// The main menu's way into the run asked for: a slot's Continue to resume, its New game else.
  bool IsMenuStep(const Ref<SceneObject>& button) const;
  /// The answer to the offer of endless play, when it is up.
  Ref<SceneObject> EndlessAnswer() const;
  /// The button of the weapon worth least, when one of three must be broken up.
  static Ref<SceneObject> WeakestWeaponCard();
  void FollowLevel();
  /// The run is decided: how it stands now is what the play reports. The careful and idle styles
  /// then walk the run's end screens back to the main menu, where the play ends.
  void Decide(const std::string& result);
  /// Tries again or gives up on the panel of a fallen castle; false while it is not up.
  bool AnswerCastleFallen();
  /// Counts the casts of the hero's skills, whoever started them.
  void WatchSkills();
  /// Counts the towers raised and upgraded on the plots of the map.
  void WatchTowers();
  /// Notes what the merchant's shop offers now and what the wallet holds, once between two maps.
  void NoteShopOffer();
  /// The button of the build asked for on the hero's page of the setup, if it is shown; and the
  /// name of the build that the page has chosen.
  Ref<SceneObject> BuildButton() const;
  static std::string ChosenBuild();
  /// Notes the tutorial's page that is up, if one is.
  void WatchTutorial();
  /// Logs an error once the game has stayed paused for a while with nothing open that could
  /// unpause it: a player would be left with a frozen battle.
  void WatchPause();
  /// Whether a panel is open that pauses the game and lets it go on when it closes.
  static bool PauseIsHeld();
  /// Presses the tutorial's continue button while a page is up; false when none is.
  bool ContinueTutorial();
  void TakeShots();
  void Shoot(const std::string& name);

  /// The buttons that a player can press now, topmost panel last.
  static std::vector<Ref<SceneObject>> PressableButtons();
  /// A control of the interface is pressed, anything else clicked where it is on the screen. False
  /// while the hands are only on their way to the control.
  bool Click(const Ref<SceneObject>& object);

  int MapNumber() const;
  int WaveNumber() const;
  std::string SceneName() const;
  /// The scene, the run's phase, the map and the wave, for the report of a slow frame.
  std::string Whereabouts() const;
  uint64_t StateHash() const;

  static inline std::atomic<bool> stopAsked = false;
  static_assert(std::atomic<bool>::is_always_lock_free);

  PlayOptions options;
  PlayResult outcome;
  bool finished = false;
  /// The result is known and the screens that close the run are being passed.
  bool decided = false;
  /// The device played with.
  std::unique_ptr<InputDriver> hands;
  int64_t frame = 0;
  int64_t nextThought = 0;
  /// The game's clock when the play began, for a play that follows others.
  double startedAt = 0;
  int mapsWon = 0;
  /// The map between whose end and the next one the merchant's shop was last open.
  int shopVisitedOnMap = -1;
  bool prepared = false;
  Ref<LevelManager> followed;
  bool followedFell = false;
  std::vector<Ref<SkillManager>> watchedSkills;
  /// Each plot's tower and level when last seen, in the level followed.
  std::map<const BuildingNode*, std::pair<std::string, int>> seenTowers;
  int shopOfferNotedOnMap = -1;
  /// The plot that the last thought began to bring into view, and those that came to rest behind
  /// the interface so, which wait for the next wave.
  Ref<SceneObject> plotBeingBrought;
  std::set<const SceneObject*> plotsBehindInterface;
  int plotsBehindInterfaceWave = -1;
  Object listener;
  /// The random style's own choices, apart from the game's random source.
  RandomGenerator chooser;

  /// Progress is the scene, the map, the wave and the open panels; the play is stuck when none of
  /// them changes for long.
  std::string lastProgress;
  int64_t lastProgressFrame = 0;

  std::unique_ptr<OffscreenView> view;
  std::set<std::string> shotsTaken;
  /// The picture of how the play was decided, taken after the next whole frame, once the screens
  /// that the deciding frame opened (some at its very end) have been laid out and drawn.
  std::string endShot;
  int64_t endShotFrame = 0;
  std::set<std::string> textFaults;
  /// The frame at which each skill's effects were first seen at work.
  std::map<std::string, int64_t> castSeenFrame;
  std::string sceneMetAt;
  int64_t sceneMetFrame = 0;
  /// The frame since which the game has been paused with nothing open; -1 while it is not.
  int64_t pausedAloneSince = -1;
  bool pauseFaultTold = false;
  FrameClock frameClock;
};

}  // namespace keepward
