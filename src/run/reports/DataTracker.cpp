/*
 * Counts what the player does during a run and reports it as analytics events. Start brings the
 * service up, settles the player id and sends the opening event, after which the hero's skills and
 * weapons and the building manager are hooked to raise the counters. When the game is over,
 * TrackAllGameOverMetrics sends the closing events from those counters and from the state of other
 * managers. SaveState and LoadStateStart carry the counters and the played time across a break in
 * the run. One instance lives on through scene changes, and on mobile no events are sent by the
 * start-up or the end-of-level and game-over calls.
 */
#include "run/reports/DataTracker.h"

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/traits/TraitsCollection.h"
#include "enemies/WaveManager.h"
#include "engine/platform/AnalyticsEvents.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "input/MobileMaster.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/reports/PlayerIDLogger.h"
#include "run/scores/RunDamageTracker.h"

namespace keepward {
namespace {

// A key of the preferences, not of the run save, so the id does not depend on a run.
constexpr std::string_view kPlayerId = "PlayerId";

// The run save's keys.
constexpr std::string_view kSkillsPlayed = "nSkillsPlayed";
// SaveState and LoadStateStart share these keys. A renamed key is not found in an existing save,
// and its count loads as zero.
constexpr std::string_view kWeaponsSwapped = "nWeaponsSwapped";
constexpr std::string_view kTowersBuilt = "nTowersBuilt";
/// In seconds.
constexpr std::string_view kGameTimePassed = "gameTimePassed";
/// How "startTime" and "endGameTime" are written.
constexpr const char* kDateAndTime = "%Y-%m-%d %H:%M:%S";

// 0 also stands for a scene without StartRunDecisions.
int Difficulty() {
  return StartRunDecisions::Instance ? StartRunDecisions::Instance->GetDifficultyScore() : 0;
}

std::string StartingRelicId() {
  const Ref<StartRunDecisions> decisions = StartRunDecisions::Instance;
  return decisions && decisions->StartingRelic ? decisions->StartingRelic->relicId : "";
}

int MapN() { return RunManager::Instance ? RunManager::Instance->MapN : 0; }

int Held(Currency currency) {
  return CurrenciesManager::Instance ? CurrenciesManager::Instance->GetCurrencyAmount(currency) : 0;
}

template <class Item, class Name>
std::string Joined(const std::vector<Item>& items, Name name) {
  std::string text;
  for (const Item& item : items) {
    // The comma goes in once there is text, so the first item has none before it: names a and b
    // give "a,b", and an empty list gives "".
    if (!text.empty()) text += ',';
    text += name(item);
  }
  return text;
}

}  // namespace

// The instance that wins Instance survives scene loads and listens for them. A duplicate gets
// neither, but its fields are still set to defined values.
void DataTracker::Awake() {
  if (BecomeUnique(Instance, this)) {
    KeepAcrossScenes(GetObject());
    Scenes().OnSceneLoaded.Subscribe(this, &DataTracker::HandleSceneLoaded);
  }
  nSkillsPlayed = {};
  nWeaponsSwapped = 0;
  nTowersBuilt = 0;
  // Until the start-up says when tracking began; a save made without one holds a sane time.
  startGameTime = Now();
}

// The order matters: the service must run before it can supply a user id, and the id must be known
// before TrackGameStart puts it into an event.
void DataTracker::Start() {
  if (Instance != this || IsMobile()) return;
  // The service is on this machine and ready at once; without a data folder it cannot keep
  // anything, and the start-up stops here.
  AnalyticsEvents& service = AnalyticsEvents::Service();
  if (!service.Initialize()) return;
  service.StartDataCollection();
  InitializeTracking();
  TrackGameStart();
  // Set before the first hooks, so that later scene loads renew them. While it is false,
  // HandleSceneLoaded does nothing.
  isCounting = true;
  SubscribeToEaseOfUnderstandingEvents();
}

void DataTracker::HandleSceneLoaded() {
  // A retry or a new map brings a new hero and new buildings, which must be counted too.
  if (isCounting) SubscribeToEaseOfUnderstandingEvents();
}

bool DataTracker::IsMobile() {
  // Without a MobileMaster the platform counts as not mobile.
  return MobileMaster::Instance && MobileMaster::Instance->IsMobile();
}

// All times here come from the platform's calendar, so the start and end of a run are measured on
// the same clock.
DataTracker::Clock::time_point DataTracker::Now() const {
  return World::Current().GetPlatform().calendar();
}

// A stored id wins over the service's, so the player keeps it from one session to the next. The
// service is asked when nothing is stored, and its answer is then kept.
std::string DataTracker::GetPlayerID() {
  std::string id = PreferenceStore::Get<std::string>(kPlayerId);
  if (id.empty()) {
    id = AnalyticsEvents::Service().UserId();
    // Before the service has started there is no id to keep.
    if (id.empty()) return id;
    PreferenceStore::Set(kPlayerId, id);
  }
  PlayerIDLogger::LogPlayerIDToFile(id);
  return id;
}

void DataTracker::InitializeTracking() {
  // Kept in the field because the events below attach it, and also given to the service as the
  // external id.
  playerId = GetPlayerID();
  AnalyticsEvents::Service().SetExternalUserId(playerId);
}

void DataTracker::TrackGameStart() {
  // LoadStateStart may already have moved the start back by the time played earlier; setting it to
  // now would lose that time. The event's startTime is the present moment in either case.
  if (!startTimeRestored) startGameTime = Now();
  TrackCustomEvent(AnalyticsEvent("GameStart")
                       .Add("playerId", playerId)
                       .Add("startTime", FormatLocalTime(Now(), kDateAndTime))
                       .Add("difficulty", Difficulty())
                       .Add("startingRelicId", StartingRelicId()));
}

// Does nothing without a hero, so a scene that has none leaves the hooks as they are.
void DataTracker::SubscribeToEaseOfUnderstandingEvents() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  if (!hero) return;
  // Each source is hooked once, however often a scene asks: the old hook is let go first.
  if (const auto store = hero->GetComponent<SkillsStore>()) {
    // The slot is a template argument because CountSkillCast<slot> must be a separate function for
    // each slot; that is how a cast finds its counter. Slots count from 0 here, while
    // GetSkillManager counts from 1.
    const auto hook = [&]<int slot>() {
      if (const Ref<SkillManager> manager = store->GetSkillManager(slot + 1)) {
        manager->OnSkillUsed.Unsubscribe(this, &DataTracker::CountSkillCast<slot>);
        manager->OnSkillUsed.Subscribe(this, &DataTracker::CountSkillCast<slot>);
      }
    };
    // A lambda with an explicit template argument has to be called through operator() by name.
    hook.template operator()<0>();
    hook.template operator()<1>();
    hook.template operator()<2>();
    hook.template operator()<3>();
  }
  if (const Ref<BuildingsMaster> buildings = BuildingsMaster::Instance) {
    // Unsubscribing first keeps the count right: a second hook on the same manager would add two
    // for one tower.
    buildings->OnNewBuildingPlaced.Unsubscribe(this, &DataTracker::CountTowerBuilt);
    buildings->OnNewBuildingPlaced.Subscribe(this, &DataTracker::CountTowerBuilt);
  }
  if (const auto weapons = hero->GetComponent<WeaponManager>()) {
    weapons->OnWeaponsSwapped.Unsubscribe(this, &DataTracker::CountWeaponsSwapped);
    weapons->OnWeaponsSwapped.Subscribe(this, &DataTracker::CountWeaponsSwapped);
  }
}

void DataTracker::LogLevelCompleted(bool isWin) {
  // The map number is part of the event's name, so map 3 reports as "Map3".
  if (IsMobile()) return;
  TrackCustomEvent(
      AnalyticsEvent(fmt::format("Map{}", MapN())).Add("playerId", playerId).Add("win", isWin));
}

// Reads the totals before sending, because TrackGameEndBasic and TrackDamageSources put
// nGamesPlayed and pctGamesWon into their events.
void DataTracker::TrackAllGameOverMetrics(bool isWin) {
  if (IsMobile()) return;
  nGamesPlayed = PreferenceStore::Get(kGamesPlayedKey, 0);
  // The screen counts the game before it calls, so no count is 0 but for a caller that did not.
  pctGamesWon = nGamesPlayed > 0 ? static_cast<float>(PreferenceStore::Get(kGamesWonKey, 0)) /
                                       static_cast<float>(nGamesPlayed)
                                 : 0.0f;
  TrackGameEndBasic(isWin);
  TrackDamageSources(isWin);
  LogBalanceMetrics(isWin);
  LogEaseOfUnderstandingMetrics(isWin);
}

// Sends nothing when the scene has no hero. Other missing managers are reported as 0 or as empty
// text.
void DataTracker::TrackGameEndBasic(bool isWin) {
  const Ref<SceneObject> hero = FindWithTag("Player");
  if (!hero) return;
  const auto stats = hero->GetComponent<StatsSystem>();
  // The ratio of 60 makes this a count of minutes with fractions, so 90 seconds are sent as 1.5.
  // After a load it includes the time played before the save.
  const std::chrono::duration<double, std::ratio<60>> played = Now() - startGameTime;
  TrackCustomEvent(AnalyticsEvent("GameEnd")
                       .Add("playerId", playerId)
                       .Add("endGameTime", FormatLocalTime(Now(), kDateAndTime))
                       .Add("gameDuration", played.count())
                       .Add("mapN", MapN())
                       .Add("waveN", WaveManager::Instance ? WaveManager::Instance->WaveNumber : 0)
                       .Add("win", isWin)
                       .Add("difficulty", Difficulty())
                       .Add("startingRelicId", StartingRelicId())
                       .Add("nGamesPlayed", nGamesPlayed)
                       .Add("pctGamesWon", pctGamesWon)
                       .Add("level", stats ? stats->CurrentLevel : 0)
                       .Add("gold", Held(Currency::Gold))
                       .Add("resources", Held(Currency::Resources)));
}

// Needs no hero, unlike GameEnd and Build. Without a damage tracker the sources are still listed,
// with 0.
void DataTracker::TrackDamageSources(bool isWin) {
  AnalyticsEvent event("DamageSources");
  event.Add("playerId", playerId)
      .Add("mapN", MapN())
      .Add("win", isWin)
      .Add("difficulty", Difficulty())
      .Add("nGamesPlayed", nGamesPlayed)
      .Add("pctGamesWon", pctGamesWon);
  const Ref<RunDamageTracker> damage = RunDamageTracker::Instance;
  // Names and sources come from one table, so a new entry there adds a parameter to the event.
  for (const auto& [name, source] : DataTracker::kDamageParameters) {
    event.Add(name, damage ? damage->GetDamageBySource(source) : 0);
  }
  TrackCustomEvent(event);
}

// Describes the hero's equipment at the end of the game, with lists packed into text because a
// parameter holds a single value.
void DataTracker::LogBalanceMetrics(bool isWin) {
  const Ref<SceneObject> hero = FindWithTag("Player");
  if (!hero) return;
  std::string relics;
  if (const auto collection = hero->GetComponent<RelicsCollection>()) {
    // A null relic gives an empty name instead of being dereferenced.
    relics = Joined(collection->GetObtainedRelicsList(),
                    [](const Ref<RelicSO>& relic) { return relic ? relic->relicId : ""; });
  }
  std::string traits;
  if (const auto collection = hero->GetComponent<TraitsCollection>()) {
    for (const auto& [trait, slot] : collection->GetTraitsDict()) {
      if (!traits.empty()) traits += ',';
      // Written as id:level, so traits a at level 2 and b at level 1 become "a:2,b:1".
      traits += fmt::format("{}:{}", trait ? trait->traitId : "", slot.level);
    }
  }
  const auto weapons = hero->GetComponent<WeaponManager>();
  const Ref<WeaponSO> main = weapons ? weapons->GetMainWeapon() : nullptr;
  // An empty secondary slot is sent as "None", while a missing main weapon is sent as empty text.
  const Ref<WeaponSO> secondary = weapons ? weapons->GetSecondaryWeapon() : nullptr;
  TrackCustomEvent(AnalyticsEvent("Build")
                       .Add("playerId", playerId)
                       .Add("win", isWin)
                       .Add("relics", relics)
                       .Add("traits", traits)
                       .Add("mainWeaponId", main ? main->weaponId : "")
                       .Add("secondaryWeaponId", secondary ? secondary->weaponId : "None"));
}

// The parameter names count skills from 1 and the array from 0, so skill1Used is slot 0.
void DataTracker::LogEaseOfUnderstandingMetrics(bool isWin) {
  TrackCustomEvent(AnalyticsEvent("MechanicsUsed")
                       .Add("playerId", playerId)
                       .Add("win", isWin)
                       .Add("towers_built", nTowersBuilt)
                       .Add("skill1Used", nSkillsPlayed[0])
                       .Add("skill2Used", nSkillsPlayed[1])
                       .Add("skill3Used", nSkillsPlayed[2])
                       .Add("skill4Used", nSkillsPlayed[3])
                       .Add("weapons_swapped", nWeaponsSwapped));
}

// The other methods send through here, which makes it the one place where events reach the
// service.
void DataTracker::TrackCustomEvent(const AnalyticsEvent& event) {
  AnalyticsEvents::Service().RecordEvent(event);
}

void DataTracker::SaveState() {
  // A duplicate waiting to be destroyed must not write its zeros over the run's counts.
  if (Instance != this) return;
  SaveStore::Save(kSkillsPlayed, nSkillsPlayed);
  SaveStore::Save(kWeaponsSwapped, nWeaponsSwapped);
  SaveStore::Save(kTowersBuilt, nTowersBuilt);
  // Saves the time elapsed, not the moment of the start, so the hours between saving and loading
  // do not count as played.
  const std::chrono::duration<double> passed = Now() - startGameTime;
  SaveStore::Save(kGameTimePassed, passed.count());
}

void DataTracker::LoadStateStart() {
  if (Instance != this) return;
  // Missing keys load as zero, so a save without these counts starts them afresh.
  nSkillsPlayed = SaveStore::Load(kSkillsPlayed, std::array<int, kSkillSlots>{});
  nWeaponsSwapped = SaveStore::Load(kWeaponsSwapped, 0);
  nTowersBuilt = SaveStore::Load(kTowersBuilt, 0);
  const std::chrono::duration<double> passed(SaveStore::Load(kGameTimePassed, 0.0));
  // Sets the start back by the time already played: 600 seconds loaded at 14:00 give a start of
  // 13:50. The cast is needed because fractional seconds do not convert to the clock's own
  // duration implicitly.
  startGameTime = Now() - std::chrono::duration_cast<Clock::duration>(passed);
  // Tells TrackGameStart to keep this start if it runs later.
  startTimeRestored = true;
  // Renews the player id without sending another GameStart event.
  if (!IsMobile()) InitializeTracking();
}

}  // namespace keepward
