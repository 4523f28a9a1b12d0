// Slot files damaged in every way that a disk, a crash or a curious player can damage them, met by
// the game's own main menu and campaign scene: nothing crashes, nothing hangs, and a run that
// cannot be restored is kept aside and told of, with the player back in the main menu.

#include <random>

#include "app/BuildInfo.h"
#include "battle_ui/hud/GameSavedUI.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"
#include "menus/saves/SaveProblemNotice.h"
#include "menus/settings/SettingsManager.h"
#include "menus/switchers/UISwitcher.h"
#include "run/RunManager.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

std::string SavedFixture(std::string_view name) {
  return Files::ReadText(BuildInfo::FixturesDir().parent_path() / "saves" / name).value();
}

/// A slot that a careful play wrote as it won its second map: towers, relics, skills, traits, a
/// shop's stock and two maps' worth of keys.
std::string RealSlot() { return SavedFixture("SaveFile.json"); }

/// Each value of the document that is not an object, changed as `change` says.
void ChangeEveryValue(Json& json, const std::function<void(Json&)>& change) {
  if (auto* members = std::get_if<Json::Members>(&json.value)) {
    for (auto& [key, value] : *members) ChangeEveryValue(value, change);
  } else {
    change(json);
  }
}

/// The real slot with one key's value replaced.
std::string WithValue(std::string_view key, std::string_view json) {
  auto document = Json::Parse(RealSlot()).value();
  auto& members = std::get<Json::Members>(document.value);
  const auto member = std::ranges::find(members, key, &std::pair<std::string, Json>::first);
  EXPECT_NE(member, members.end()) << key << " is no longer saved: pick another key";
  if (member != members.end()) member->second = Json::Parse(json).value();
  return document.DumpReadable();
}

class DamagedSaveTest : public GameSceneTest {
 protected:
  static void WriteSlot(int slot, const std::string& text) {
    ASSERT_TRUE(Files::WriteText(SaveSlotFile(slot), text));
  }
  static bool InMainMenu() {
    return Scenes().Active() && Scenes().Active()->Name() == "MainMenu" &&
           !FindOfType<LoadingProgressBar>();
  }
  /// What the main menu's notice says, or "" while it is hidden.
  static std::string Notice() {
    const auto notice = FindOfType<SaveProblemNotice>();
    return notice && notice->panel->IsActiveSelf() ? notice->text->GetText() : "";
  }
  /// "N" for a slot that offers a new game, "C" for one that continues.
  static std::string Offers() {
    std::string offers;
    for (int slot = 1; slot <= 3; ++slot) {
      const auto panel =
          FindByName(fmt::format("Panels/Slots/Row/Slot{}/Panel", slot), Inactive::Include);
      offers += panel->Find("Continue")->IsActiveSelf() ? 'C' : 'N';
    }
    return offers;
  }
  /// Launches the game on these slot files and opens the main menu's list of slots.
  void OpenSlots(const std::vector<std::string>& files) {
    Launch();
    SaveManager::Instance->UnassignSavePath();
    for (int slot = 0; slot < static_cast<int>(files.size()); ++slot) WriteSlot(slot, files[slot]);
    LoadScene("MainMenu");
    RunFrames();
    FindOfType<UISwitcher>()->SwitchToChild(0);
    RunFrames(3);
  }
};

TEST_F(DamagedSaveTest, TheMenuKeepsAFileItCannotReadAsideAndSaysSoLeavingTheOthersAlone) {
  const std::string real = RealSlot();
  struct Case {
    std::string name;
    std::string text;
    /// What the slot offers afterwards, and whether it was kept aside.
    bool keptAside;
  };
  const std::vector<Case> cases = {
      {"cut in half", real.substr(0, real.size() / 2), true},
      {"cut before its last brace", real.substr(0, real.rfind('}')), true},
      {"garbled", std::string(real).replace(real.size() / 3, 40, "\x01\xff{{]]\"\\u12"), true},
      {"a list", "[1, 2, 3]", true},
      {"a number", "17", true},
      {"nothing but zeros", std::string(4096, '\0'), true},
      // A file that reads, with a summary of the wrong types, is left to the restore to judge.
      {"a summary of the wrong types",
       WithValue("Act", "\"first\"").replace(0, 1, "{\"MapN\": [2], \"HeroClass\": 7, "), false},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.name);
    std::filesystem::remove(SaveSlotFile(0).string() + ".damaged");
    OpenSlots({damage.text, real});

    EXPECT_EQ(Offers(), damage.keptAside ? "NCN" : "CCN");
    EXPECT_EQ(Files::Exists(SaveSlotFile(0)), !damage.keptAside);
    EXPECT_EQ(Files::ReadText(SaveSlotFile(0).string() + (damage.keptAside ? ".damaged" : "")),
              damage.text)
        << "kept as it was, for whoever wants to look into it";
    EXPECT_EQ(Files::ReadText(SaveSlotFile(1)), real);
    if (damage.keptAside) {
      EXPECT_THAT(Notice(), testing::HasSubstr("slot 1 was damaged"));
    } else {
      EXPECT_EQ(Notice(), "");
    }
  }
}

TEST_F(DamagedSaveTest, ARunThatCannotBeRestoredIsKeptAsideAndThePlayerIsBackInTheMainMenu) {
  const std::string real = RealSlot();
  struct Case {
    std::string name;
    std::string text;
    /// Logged by the part of the game that met the damage, if it logs it.
    std::string error;
  };
  const std::vector<Case> cases = {
      {"damaged as it is continued", real.substr(0, real.size() - 10), ""},
      {"a number as text", WithValue("Act", "\"one\""), ""},
      {"a grid as a number", WithValue("map1_grid", "3"), ""},
      {"an unknown name of a kind", WithValue("Phase", "\"Siesta\""), ""},
      {"a map beyond the act", WithValue("MapN", "99"), ""},
      {"a chosen map beyond the options", WithValue("chosenMapIdx", "-4"), ""},
      {"a map of the wrong size", WithValue("map1_grid", "[[1]]"), ""},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.name);
    if (!damage.error.empty()) ExpectError(damage.error);
    WriteSlot(0, damage.text);
    WriteSlot(1, real);
    Launch();
    EnterScene();
    ASSERT_TRUE(RunUntil(InMainMenu, 10)) << "left on the loading screen or in a broken level";
    RunFrames();
    FindOfType<UISwitcher>()->SwitchToChild(0);
    RunFrames(3);

    EXPECT_FALSE(Files::Exists(SaveSlotFile(0))) << "the half-restored level saved into the slot";
    EXPECT_EQ(Files::ReadText(SaveSlotFile(0).string() + ".damaged"), damage.text);
    std::filesystem::remove(SaveSlotFile(0).string() + ".damaged");
    EXPECT_EQ(Files::ReadText(SaveSlotFile(1)), real);
    EXPECT_THAT(Notice(), testing::HasSubstr("slot 1 was damaged"));
    EXPECT_EQ(Offers(), "NCN");
    EXPECT_EQ(Time::Scale(), 1);
    if (HasFailure()) break;
  }
}

TEST_F(DamagedSaveTest, NamesAndIdsThatTheContentNoLongerHasAreLeftOutAndTheRunPlaysOn) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"relicIdsList", R"(["HeroKeenEdge", "NoSuchRelic"])"},
      {"skillsOwnedIds", R"(["NoSuchSkill"])"},
      {"hero_mainWeaponId", R"("NoSuchSword")"},
      {"HeroClass", "7"},
      {"map1_levelEnemies", R"(["NoSuchFoe", "Goblin"])"},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    WriteSlot(0, WithValue(key, value));
    Launch();
    bool restored = false;
    SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = true; });
    EnterScene();
    EXPECT_TRUE(restored);
    RunSeconds(1);
    EXPECT_EQ(Scenes().Active()->Name(), "Run");
    EXPECT_TRUE(Files::Exists(SaveSlotFile(0)));
    EXPECT_EQ(Notice(), "");
  }
}

TEST_F(DamagedSaveTest, OnAFullOrReadOnlyDiskTheOldSaveStaysUnannouncedAndPlayGoesOn) {
  using enum Files::WriteStep;
  // A full disk fails as the text is written or synced, a read-only one as the file is opened.
  for (const auto failing : {Open, Write, Sync, Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    WriteSlot(0, RealSlot());
    Launch();
    EnterScene();
    const auto notice = FindOfType<GameSavedUI>(Inactive::Include);
    ASSERT_TRUE(notice);
    RunSeconds(1);
    ASSERT_FALSE(notice->GetObject()->IsActiveSelf());

    Files::InjectFaults([failing](Files::WriteStep step) { return step == failing; });
    // Whatever else the game writes meanwhile fails too.
    toleratesErrors = true;
    toleratedErrors.clear();
    bool saved = false;
    SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
    SaveManager::Instance->Save();
    const float before = Time::Now();
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames();
      EXPECT_FALSE(notice->GetObject()->IsActiveSelf()) << "told of a save that never was";
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(toleratedErrors, testing::Contains(testing::HasSubstr("Could not write " +
                                                                      SaveSlotFile(0).string())));
    EXPECT_THAT(toleratedErrors, testing::Each(testing::StartsWith("Could not")));
    toleratesErrors = false;
    EXPECT_EQ(Files::ReadText(SaveSlotFile(0)), RealSlot());
    EXPECT_GT(Time::Now() - before, 4) << "the game stopped";
    EXPECT_EQ(Scenes().Active()->Name(), "Run");

    // Once the disk has room again, the next save is written and told of.
    Files::InjectFaults({});
    SaveManager::Instance->Save();
    EXPECT_TRUE(RunUntil([&] { return saved && notice->GetObject()->IsActiveSelf(); }));
    EXPECT_NE(Files::ReadText(SaveSlotFile(0)), RealSlot());
  }
}

// The real slot with a few values changed at random, continued as a player would continue it:
// the run is either restored and plays on, or kept aside with the player back in the main menu.
// A short run goes with the tests;
//   KEEPWARD_FUZZ_RESTORES=500 KEEPWARD_FUZZ_SEED=7 keepward-tests
//   --gtest_filter='*RandomlyChanged*'
// is the long one, and a failure names the run that found it.
TEST_F(DamagedSaveTest, ARestoreOfRandomlyChangedValuesPlaysOnOrSendsThePlayerBack) {
  const char* runsText = std::getenv("KEEPWARD_FUZZ_RESTORES");
  const char* seedText = std::getenv("KEEPWARD_FUZZ_SEED");
  const int runs = runsText ? std::atoi(runsText) : 3;
  const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 1;
  std::mt19937_64 random(seed);
  const auto below = [&random](size_t count) { return random() % count; };

  const auto real = Json::Parse(RealSlot()).value();
  const Json::Members& members = real.AsMembers();
  const std::vector<Json> strangers = {Json{},
                                       Json{true},
                                       Json{-1LL},
                                       Json{99LL},
                                       Json{2147483647LL},
                                       Json{-3e38},
                                       Json{0.5},
                                       Json{std::string("NoSuchThing")},
                                       Json{std::string()},
                                       Json{Json::List{}},
                                       Json{Json::List{Json{1LL}, Json{std::string("x")}}},
                                       Json{Json::Members{}}};
  toleratesErrors = true;
  int restoredRuns = 0;
  int givenUp = 0;
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE(fmt::format("run {} of seed {}", run, seed));
    auto damaged = real;
    std::string changed;
    for (int changes = 1 + static_cast<int>(below(3)); changes > 0; --changes) {
      auto& [key, value] = std::get<Json::Members>(damaged.value)[below(members.size())];
      // Another key's value is of a shape that the game writes, and so gets further in.
      value = below(2) ? strangers[below(strangers.size())] : members[below(members.size())].second;
      changed += fmt::format("{} = {}; ", key, value.Dump().substr(0, 80));
    }
    SCOPED_TRACE(changed);
    WriteSlot(0, damaged.DumpReadable());
    Launch();
    bool restored = false;
    SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = true; });
    toleratedErrors.clear();
    Loader::Load("Run");
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30))
        << "left on the loading screen";
    RunSeconds(2);
    ++(restored ? restoredRuns : givenUp);
    if (restored) {
      EXPECT_EQ(Scenes().Active()->Name(), "Run");
    } else {
      EXPECT_TRUE(InMainMenu()) << "neither restored nor given up";
      EXPECT_TRUE(Files::Exists(SaveSlotFile(0).string() + ".damaged"));
      std::filesystem::remove(SaveSlotFile(0).string() + ".damaged");
    }
    if (restored && !toleratedErrors.empty()) {
      // The restore took the values, and the level met them later: told, for the long run's
      // report, but not a failure of the restore.
      fmt::print("run {}: restored, then logged: {}\n", run, toleratedErrors.front());
    }
    if (HasFailure()) break;
  }
  fmt::print("{} restored, {} given up\n", restoredRuns, givenUp);
}

/// Preferences that a play wrote, with every setting, the tutorial, the difficulty, the mastery and
/// a key of the player's own as they come to be stored.
class DamagedPreferencesTest : public GameSceneTest {
 protected:
  static std::string Changed(const std::function<void(Json&)>& change) {
    auto document = Json::Parse(SavedFixture("preferences.json")).value();
    ChangeEveryValue(document, change);
    return document.DumpReadable();
  }
};

TEST_F(DamagedPreferencesTest, AnyPreferencesLetTheMenuTheSettingsAndALevelRun) {
  const std::string real = SavedFixture("preferences.json");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cut in half", real.substr(0, real.size() / 2)},
      {"garbled", std::string(real).replace(real.size() / 2, 30, "\x7f}}[\"\\u")},
      {"a list", "[true]"},
      {"every value text", Changed([](Json& value) { value = Json{std::string("\xc3(")}; })},
      {"every value a list", Changed([](Json& value) { value = Json{Json::List{Json{1.5}}}; })},
      {"every number huge", Changed([](Json& value) {
         if (std::holds_alternative<long long>(value.value)) value = Json{2147483647LL};
         if (std::holds_alternative<double>(value.value)) value = Json{3e38};
       })},
      {"every number below nothing", Changed([](Json& value) {
         if (std::holds_alternative<long long>(value.value)) value = Json{-2147483647LL - 1};
         if (std::holds_alternative<double>(value.value)) value = Json{-3e38};
       })},
      {"tables of unknown things", Changed([](Json& value) {
         if (!std::holds_alternative<std::string>(value.value)) return;
         value = Json{std::string(
             R"({"items": [{"key": 99, "value": ["NoSuchItem", 4]}], "bindings": [{"action": )"
             R"("Player/NoSuchAction", "id": 7, "path": "<Nowhere>/x"}]})")};
       })},
  };
  const auto preferences = dataDir / "preferences.json";
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    if (name.starts_with("every number")) {
      // A language that the game does not have is reported each time the settings start, in the
      // menu and in the level, and the language in use stays.
      ExpectError("there is no locale");
      ExpectError("there is no locale");
    }
    for (const char* file : {"preferences.json", "preferences.last-good.json"}) {
      ASSERT_TRUE(Files::WriteText(dataDir / file, text));
    }
    Launch();
    LoadScene("MainMenu");
    RunFrames();
    FindOfType<SettingsManager>(Inactive::Include)->GetComponent<UISwitcher>()->SwitchToChild(0);
    RunFrames(10);
    EnterScene();
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes().Active()->Name(), "Run");
    // Whatever could not be read was kept aside, and the game wrote its preferences anew.
    EXPECT_TRUE(Json::Parse(Files::ReadText(preferences).value_or("")));
    std::filesystem::remove(preferences.string() + ".damaged");
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace keepward
