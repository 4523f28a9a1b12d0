// The game's own content, without the fixtures: every component is in a scene or a template, every
// kind of skill part, relic and visual upgrade that the code offers is used by something, every row
// value that does something is in a row, and every item that a card or a tooltip shows has its
// picture, its name, its description and a play archetype that it belongs to.

#include <map>
#include <set>

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "abilities/data/WaveRewardsSO.h"
#include "abilities/relics/RelicKinds.h"
#include "abilities/relics/SkillUpgradeRelics.h"
#include "abilities/relics/VisualEffectUpgrade.h"
#include "abilities/skills/SkillStrategies.h"
#include "core/master_data/DataContainer.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/TraitsListSO.h"
#include "engine/content/DefinitionStore.h"
#include "engine/content/LocalizationTables.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::IsEmpty;

// Compares two views of the same things: what the code registers or declares, and what the content
// names or holds. Each test gathers both as sets and reports the differences by name, so a class
// or a value added to the code without content fails here. Exceptions are written out in the
// tests.
class ContentCoverageTest : public WorldTest {
 protected:
  // The base starts a world of its own, so it is started again on the shipped content before any
  // test reads a catalogue.
  ContentCoverageTest() { RestartOnShippedContent(); }

  /// The registered classes of that kind, less those that do nothing, and those that some
  /// definition of the content is of.
  template <class Kind>
  static std::pair<std::set<std::string>, std::set<std::string>> Kinds(
      const std::set<std::string>& idle) {
    // The registry gives names and factories, so an instance is made of each type and cast to see
    // whether it is of the kind. Types that make no definition are passed over, as are the idle
    // ones, before anything is made.
    std::set<std::string> registered;
    for (const TypeRegistry::Type* type : Content().Types().All()) {
      if (!type->createDefinition || idle.contains(type->name)) continue;
      if (dynamic_cast<Kind*>(type->createDefinition().get())) registered.insert(type->name);
    }
    std::set<std::string> used;
    // Only loaded definitions are seen, so the caller must load everything first or kinds in use
    // would look unused. The name comes from the object's real class: a definition of a derived
    // class counts for that class and not for its base.
    for (const Ref<Definition>& definition : Content().Definitions().Loaded()) {
      if (dynamic_cast<const Kind*>(definition.Get())) {
        used.insert(Content().Types().Of(typeid(*definition)).name);
      }
    }
    return {registered, used};
  }

  static std::vector<Ref<RelicSO>> RelicsAndUpgrades() {
    // This is a copy, so adding the upgrades does not change the catalogue's own list.
    std::vector<Ref<RelicSO>> all = Content().Catalogue<RelicsListSO>()->relicsList;
    std::ranges::copy(Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList(),
                      std::back_inserter(all));
    return all;
  }
};

// Gives the declared values that are neither used nor excused. With values A, B and C, A used and
// B idle, the result is C. An idle value that is used after all is not reported.
template <class Value>
std::set<Value> Missing(const std::set<Value>& used, const std::set<Value>& idle) {
  std::set<Value> missing;
  for (const Value value : EnumValues<Value>()) {
    if (!used.contains(value) && !idle.contains(value)) missing.insert(value);
  }
  return missing;
}

/// The components that some object of a scene or a template names, at any depth.
void CollectComponentNames(const ContentNode& node, std::set<std::string>& names) {
  // A plain value has no entries below it, which ends the descent.
  if (!node.IsMap() && !node.IsList()) return;
  for (const ContentNode& entry : node.items) {
    // A key without '#' is kept whole, since find then gives npos and substr runs to the end.
    // "HealthSystem#2" counts as "HealthSystem".
    if (entry.key == "components" && entry.IsMap()) {
      for (const ContentNode& component : entry.items) {
        // "Name#2" is a second one; "Name: remove" takes away what a base had.
        if (component.text != "remove")
          names.insert(component.key.substr(0, component.key.find('#')));
      }
    }
    // The descent goes on through every entry, the components among them, so objects nested in
    // children or in a component's own fields are found too.
    CollectComponentNames(entry, names);
  }
}

// Checks in both directions. A registered component must be named in the content unless it is in
// the list below, and one in the list must not be named. Whoever places a listed component has to
// take it off the list, and whoever adds a component has to place it or give a reason here.
TEST_F(ContentCoverageTest, EveryComponentIsInASceneOrTemplate) {
  // Those that nothing places, and why.
  const std::map<std::string, std::string_view> unplaced = {
      {"AchievementsManager",
       "the game has no achievements; without one, a friendly kill logs nothing"},
      {"BaseSingleton", "the bare kept-once component; each kept object has its own kind"},
      {"DestroyAfterEffect",
       "effects come from the pool or are kept to show again; none is made once"},
      {"DestroyParentAfterEffect",
       "effects come from the pool or are kept to show again; none is made once"},
      {"DifficultySlotUI", "the difficulty's items have no pickers; nothing reads them"},
      {"DialogueManager",
       "nothing in the game starts a plain-text dialogue; the story has DialogueMaster"},
      {"GamepadCursorManager", "the gamepad's cursor is CustomVirtualMouseInput"},
      {"HideRandomSelectionPanel", "the random setup's panel starts hidden in the main menu"},
      {"HighlightOutlineMat", "units, plots and world objects are outlined by HighlightOutline2"},
      {"Mover_old", "walking as it was before the path graph; no unit carries it"},
      {"PathAgent", "the engine's path follower; units carry AIPathfinding, built on it"},
      {"PathFinding", "the old walker's path search; no unit carries it"},
      {"PathVisibilityController",
       "roads are laid as tiles where the map's paths run; no board picture hides any"},
      {"PhysicsBody", "the engine's contact gatherer for colliders below it; no unit needs one"},
      {"ProjectileHolder", "only names a projectile; nothing reads it"},
      {"RKXPBar", "the HUD shows the hero's level with LevelProgressUI, the other style"},
      {"ResetPositionUI",
       "each rectangle is written where it belongs; none is left off its anchors to snap back"},
      {"Selectable", "the base of every control; scenes name the controls"},
      {"SkillsSelectionUI", "has no behaviour"},
      {"SortingGroupOrderer",
       "the stage already draws what stands lower in front; an order from height would set a "
       "group apart from the units beside it, which have none"},
      {"TooltipFillerTowerStatsSystem", "nothing in the game calls its InitializeTooltip"},
      {"TurnOnDuringTransition",
       "the level's own camera films the road between two maps; a second would draw it again"},
      {"WaveSpawnAllSquads", "put by hand in place of the wave manager to test all squads at once"},
      {"WaveTimerUI_old", "the older countdown; the HUD counts down with WaveTimerUI"},
      {"WeaponHolder", "only names a weapon; nothing reads it"},
      // Developer previews: each sits in the fixture scenes that keepward-shot -f renders.
      {"CardScreenPreview", "a developer preview"},
      {"DialoguePreview", "a developer preview"},
      {"MapChoicePreview", "a developer preview"},
      {"MapPreview", "a developer preview"},
      {"PausePreview", "a developer preview"},
      {"ShopPreview", "a developer preview"},
      {"SkillAimPreview", "a developer preview"},
      {"StatusEffectsPreview", "a developer preview"},
      {"TowerMenuPreview", "a developer preview"},
      {"TowersPreview", "a developer preview"},
      {"TransitionPreview", "a developer preview"},
  };
  std::set<std::string> named;
  for (const char* folder : {"templates", "scenes"}) {
    // The files are walked as written, without building any object. A component that comes from a
    // base is therefore counted where the base names it, not in each file that extends it.
    for (const std::string& file : Content().Files().List(folder, ".yaml")) {
      CollectComponentNames(Content().Files().Parse(file), named);
    }
  }
  // If the walk found nothing, each listed component would pass and each other one would fail.
  // Stopping here gives one clear message in place of that.
  ASSERT_TRUE(named.contains("HealthSystem")) << "the walk finds the components";

  std::set<std::string> components;
  for (const TypeRegistry::Type* type : Content().Types().All()) {
    if (!type->createComponent) continue;
    // The name is kept before either check, because the last loop needs the full set of registered
    // components.
    components.insert(type->name);
    if (unplaced.contains(type->name)) {
      EXPECT_FALSE(named.contains(type->name)) << type->name << " is placed after all";
    } else {
      EXPECT_TRUE(named.contains(type->name)) << "no scene or template has a " << type->name;
    }
  }
  // A listed name whose class was renamed or removed is never met in the loop above, so it is
  // looked for here and cannot linger in the list.
  for (const auto& [name, why] : unplaced) {
    EXPECT_TRUE(components.contains(name)) << name << " is no component";
  }
}

TEST_F(ContentCoverageTest, EveryKindOfSkillPartRelicAndVisualUpgradeIsUsed) {
  // This has to come first, since Kinds counts only definitions that are loaded. It stops the test
  // on a problem, as a definition that failed to load would show up below as an unused kind.
  ASSERT_THAT(Content().LoadEverything(), IsEmpty());
  const auto expectAllUsed = [](const auto& kinds, std::string_view what) {
    const auto& [registered, used] = kinds;
    // With no registered kinds the loop below would check nothing and pass.
    EXPECT_FALSE(registered.empty()) << what;
    for (const std::string& kind : registered) {
      EXPECT_TRUE(used.contains(kind)) << "no " << what << " is a " << kind;
    }
  };
  expectAllUsed(Kinds<TargetingStrategy>({}), "targeting");
  expectAllUsed(Kinds<FilterStrategy>({}), "filter");
  // The projectile effect does nothing; it stays for the tests of the cast.
  expectAllUsed(Kinds<EffectStrategy>({"SpawnProjectileEffect"}), "skill effect");
  // A relic is always of one of the kinds below it.
  expectAllUsed(Kinds<RelicSO>({"RelicSO"}), "relic");
  expectAllUsed(Kinds<VisualEffectUpgrade>({}), "visual upgrade");
}

// A value counts only where the relic's class, or the row's type in a hybrid, makes use of that
// column. The columns exist in every row, so counting them all would let a value in a row that
// ignores it pass as used.
TEST_F(ContentCoverageTest, EveryRowValueThatDoesSomethingIsInARowThatReadsIt) {
  std::set<SkillMod> skillMods;
  std::set<SkillStat> skillStats;
  std::set<SpecialStat> specialStats;
  std::set<RelicEvent> events;
  std::set<EventEffect> eventEffects;
  for (const Ref<RelicSO>& relic : RelicsAndUpgrades()) {
    // A hybrid decides row by row. If its first row is of type SkillMod and its second of type
    // SkillStat, the first adds only its SkillMod and the second only its SkillStat.
    const bool hybrid = static_cast<bool>(relic.As<HybridRelicSO>());
    for (size_t i = 0; i < relic->GetModifierCount(); ++i) {
      const RelicsDB& row = relic->GetModifier(i);
      if (relic.As<SkillModRelicSO>() || (hybrid && row.RelicType == RelicType::SkillMod)) {
        skillMods.insert(row.SkillMod);
      }
      if (relic.As<SkillStatRelicSO>() || (hybrid && row.RelicType == RelicType::SkillStat)) {
        skillStats.insert(row.SkillStat);
      }
      // Hybrid rows are not asked here or for the events, so those values must come from the relic
      // classes named.
      if (relic.As<GlobalSpecialStatsRelicSO>() || relic.As<TargetSpecialStatRelicSO>()) {
        specialStats.insert(row.SpecialStat);
      }
      if (relic.As<OnEventActivateRelicSO>()) {
        events.insert(row.EventType);
        eventEffects.insert(row.EventEffect);
      }
    }
  }
  EXPECT_THAT(Missing<SkillMod>(skillMods, {}), IsEmpty());
  EXPECT_THAT(Missing<SkillStat>(skillStats, {}), IsEmpty());
  // Several sources of one status effect on a target are declared but read by nothing. The shop
  // and the forge read their discounts, extra offers and price cut, but no relic grants them.
  using enum SpecialStat;
  // These nine are only excused, so a relic that came to grant one of them would not fail the
  // test. Any other special stat without a relic is printed by the failed match.
  EXPECT_THAT(
      Missing<SpecialStat>(specialStats, {PoisonMultiSource, BreakMultiSource, FreezeMultiSource,
                                          BurnMultiSource, DiscountChance, DiscountAmount,
                                          ExtraShopOptions, ShopDiscount, ForgeDiscount}),
      IsEmpty());
  EXPECT_THAT(Missing<RelicEvent>(events, {}), IsEmpty());
  EXPECT_THAT(Missing<EventEffect>(eventEffects, {}), IsEmpty());
}

TEST_F(ContentCoverageTest, EveryItemShownOnACardHasItsPictureNameAndDescription) {
  // Checks the texts twice: first the raw entries in the table, then the description that the item
  // makes from them. The prefix and the id form the key, so "SkillId" and "SwordBeam" look up
  // "SkillId.SwordBeam.DisplayName" and the same with "Description".
  const auto expectShown = [](const IDisplayable& item, std::string_view keyPrefix,
                              const std::string& id) {
    // The checks below do not name the item, so the trace adds its id to each failure in this
    // call.
    SCOPED_TRACE(id);
    EXPECT_TRUE(item.GetImage());
    for (const std::string_view part : {"DisplayName", "Description"}) {
      const std::string text =
          LocalizationTables::Get("Descriptions", fmt::format("{}.{}.{}", keyPrefix, id, part));
      EXPECT_FALSE(text.empty()) << part;
      // An entry that reads "missing text" is not empty and would get through the check before
      // this one.
      EXPECT_THAT(text, testing::Not(testing::HasSubstr("missing text"))) << part;
    }
    // The item fills in the placeholders itself, so a brace left in its text shows one that it did
    // not know.
    const std::string description = item.GetDescription();
    EXPECT_THAT(description, testing::Not(testing::HasSubstr("{"))) << "every placeholder filled";
    EXPECT_THAT(description, testing::Not(testing::HasSubstr("missing text")));
  };
  for (const Ref<SkillSO>& skill : Content().Catalogue<SkillsListSO>()->list) {
    expectShown(*skill, "SkillId", skill->skillId);
  }
  for (const Ref<RelicSO>& relic : RelicsAndUpgrades()) {
    // Skill upgrades are relics as well, so they are looked up under the same prefix as the
    // others.
    expectShown(*relic, "RelicId", relic->relicId);
  }
  for (const Ref<WaveRewardsSO>& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
    expectShown(*reward, "WaveRewardId", reward->GetId());
  }

  const auto skills = Content().Catalogue<SkillsListSO>();
  for (const Ref<RelicSO>& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    const Ref<SkillSO> skill = skills->GetSkillSOFromId(upgrade->GetRequiredSkill());
    // The skill is used in the next check, so a missing one ends the test here and the upgrades
    // after it are not looked at.
    ASSERT_TRUE(skill) << upgrade->relicId;
    EXPECT_NE(upgrade->GetImage().Name(), skill->GetImage().Name())
        << upgrade->relicId << " shows what it changes, not only its skill";
  }
}

// Gathers the rows of the archetype table as pairs of drop type and id, then looks up each item
// there. The type is part of the pair, so a trait's id listed as a relic does not count for the
// trait.
TEST_F(ContentCoverageTest, EveryRelicTraitAndSkillUpgradeBelongsToAPlayArchetype) {
  std::set<std::pair<DropType, std::string>> listed;
  std::set<Archetype> archetypes;
  for (const ArchetypesChoicesDB& row : DataContainer::Get().archetypesChoicesData) {
    // Trailer rows are left out before anything is stored, so an item that only such a row lists
    // is reported as missing.
    if (EnumName(row.Archetype).find("Trailer") != std::string_view::npos) continue;
    listed.emplace(row.DropType, row.IDisplayableId);
    archetypes.insert(row.Archetype);
  }
  // An archetype gets into the set only through a row of its own, so one that lists nothing makes
  // the count fall short. Adding or removing a play archetype means changing this number.
  EXPECT_EQ(archetypes.size(), 16u) << "each play archetype lists what it is built of";
  for (const Ref<RelicSO>& relic : RelicsAndUpgrades()) {
    EXPECT_TRUE(listed.contains({DropType::Relic, relic->relicId})) << relic->relicId;
  }
  for (const Ref<RelicSO>& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    // An upgrade needs two entries: its own id, checked above, and the id of its skill, also under
    // the relic type. Upgrades of the same skill share that second entry.
    EXPECT_TRUE(listed.contains({DropType::Relic, upgrade->GetRequiredSkill()}))
        << "the offers of " << upgrade->relicId << " lean by its skill";
  }
  for (const Ref<TraitSO>& trait : Content().Catalogue<TraitsListSO>()->GetTraitList()) {
    EXPECT_TRUE(listed.contains({DropType::Trait, trait->GetId()})) << trait->GetId();
  }
}

}  // namespace
}  // namespace keepward
