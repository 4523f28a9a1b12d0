/*
 * Follows traits from the catalogue, through the offers made of them at each rarity, into the
 * hero's collection, and from there to the stats of the hero, the castle and the towers.
 * TraitsTest gives a hero with fixed stats for exact sums, while TraitReachTest rebuilds the whole
 * map for each trait and compares all stats before and after. Other tests cover the content check,
 * the level cap and the save. AffinityTest adds small tables of its own to work out how well a new
 * drop fits what the hero already holds.
 */
#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatModifiers.h"
#include "core/util/UtilsClass.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/TowersTest.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/content/LocalizationTables.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The game's traits, a hero who owns them, and the map of the towers' tests.
class TraitsTest : public TowersTest {
 protected:
  // Hands `addContent` on to the base, so a derived fixture can add tables before the map and the
  // hero are made. The hero's base values, 100, 10 and 5, are the starting point of the sums in
  // the tests.
  explicit TraitsTest(void (*addContent)() = nullptr) : TowersTest(addContent) {
    hero = Make(R"(
tag: Player
components:
  TestBaseStats: {values: {HP: 100, AttackPower: 10, Armor: 5}}
  StatsSystem:
  HealthSystem:
  StatModifiers:
  RelicsCollection:
  TraitsCollection:
)");
    RunFrames();
    traits = hero->GetComponent<TraitsCollection>();
    traits->OnTraitAdded.Subscribe(&listener, [this] { ++added; });
  }

  static const TraitsListSO& Catalogue() { return *Content().Catalogue<TraitsListSO>(); }
  static Ref<TraitSO> Trait(std::string_view id) { return Catalogue().GetTraitById(id); }
  // Null when the trait has no gain at that rarity. The trait itself is dereferenced unchecked, so
  // the id must be one that the catalogue knows.
  static Ref<TraitRarity> Offer(std::string_view id, Rarity rarity) {
    return Catalogue().GetTraitRarity(*Trait(id), rarity);
  }
  float HeroStat(Stat stat) const { return hero->GetComponent<StatsSystem>()->GetStat(stat); }
  // Holds, in the order that FieldsAre matches them, the summed level, the summed gain and the
  // slot. The trait must be owned already.
  const TraitsSlotLevel& Owned(std::string_view id) const {
    return traits->GetTraitsDict().at(Trait(id));
  }

  Ref<SceneObject> hero;
  Ref<TraitsCollection> traits;
  // Counts the raises of OnTraitAdded since the fixture was built, until a test sets it back to 0.
  int added = 0;
};

TEST_F(TraitsTest, ATraitIsOfferedAtEachRarityWithAGainAndGrowsAQuarterOfItsBestPastThem) {
  const auto watch = Trait("TowersKeenEye");  // gains 0, 0.04, 0, 0.08
  std::vector<std::string> ids;
  // A rarity with a gain of 0 makes no offer, so this trait has two offers instead of four.
  // Rarities count as levels 1 to 4, which makes Rare level 2 and Legendary level 4.
  for (const auto& offer : Catalogue().GetTraitRarityList()) {
    if (offer->GetTrait() == watch) ids.push_back(offer->GetId());
  }
  EXPECT_THAT(ids, ElementsAre("TowersKeenEye_Rare", "TowersKeenEye_Legendary"));
  EXPECT_EQ(Offer("TowersKeenEye", Rarity::Common), nullptr);
  EXPECT_EQ(watch->GetMinRarity(), Rarity::Rare);
  EXPECT_EQ(watch->GetMinLevelRarity(), 2);
  EXPECT_EQ(Offer("TowersKeenEye", Rarity::Legendary)->GetLevel(), 4);
  EXPECT_FLOAT_EQ(Offer("TowersKeenEye", Rarity::Legendary)->GetGain(), 0.08f);

  const auto might = Trait("HeroMight");  // gains 2, 4, 6, 8
  // Up to level 4 the gain is the one listed for that rarity. Each level beyond adds a quarter of
  // the best gain, here 8 / 4 = 2, so level 6 gives 8 + 2 x 2 = 12. Level 0 gives nothing.
  for (const auto& [level, gain] : std::vector<std::pair<int, float>>{
           {0, 0}, {1, 2}, {3, 6}, {4, 8}, {5, 10}, {6, 12}, {8, 16}}) {
    EXPECT_FLOAT_EQ(might->GetGainLevel(level), gain) << "level " << level;
  }

  const std::string all = watch->GetDescription();
  EXPECT_EQ(std::ranges::count(all, '\n'), 2) << all;
  EXPECT_LT(all.find(UtilsClass::GetLocalizedRarityName(Rarity::Rare)),
            all.find(UtilsClass::GetLocalizedRarityName(Rarity::Legendary)));
  const auto rare = Offer("TowersKeenEye", Rarity::Rare);
  EXPECT_EQ(rare->GetTitleLevel(4), "Sharp Watch");
  // The level passed to the offer is ignored: it answers with the text of level 2, its own. On the
  // trait, level 0 stands for the text that covers all rarities.
  EXPECT_EQ(rare->GetDescriptionLevel(4), watch->GetDescriptionLevel(2))
      << "an offer speaks of its own rarity";
  EXPECT_EQ(watch->GetDescriptionLevel(0), all);
  EXPECT_THAT(watch->GetExtraTooltipKeywords(), ElementsAre("Stat.CriticalChance"));

  ASSERT_TRUE(rare->IsLocalized());
  int refreshed = 0;
  rare->OnLocalizationUpdated.Subscribe(&listener, [&] { ++refreshed; });
  LocalizationTables::OnLocaleChanged().Raise();
  EXPECT_EQ(refreshed, 2) << "the offer passes on its trait's two texts";
}

TEST_F(TraitsTest, OffersAddUpInTheCollectionAndReachTheHeroTheCastleAndTheTowers) {
  Raise(kLeft, "ArcherTower");
  // The tower's range and the castle's hit points are read before any trait arrives, so the checks
  // hold whatever base values the game's data gives them.
  const float range = StatAt(kLeft, Stat::AttackRangeRadius);
  const auto castleStats = run->Find("Map/Obstacles/Castle")->GetComponent<StatsSystem>();
  const float walls = castleStats->GetStat(Stat::HP);

  Offer("HeroMight", Rarity::Common)->Obtain();
  EXPECT_EQ(HeroStat(Stat::AttackPower), 12);
  Offer("ArcherReach", Rarity::Rare)->Obtain();
  // A second offer of an owned trait adds to its entry instead of replacing it: levels 1 + 2 and
  // gains 2 + 4 give 3 and 6, and attack power goes from 12 to 16. ArcherReach came in between and
  // took slot 1, yet HeroMight keeps slot 0.
  Offer("HeroMight", Rarity::Rare)->Obtain();
  EXPECT_EQ(HeroStat(Stat::AttackPower), 16);
  EXPECT_THAT(Owned("HeroMight"), FieldsAre(3, 6, 0)) << "its first slot stays";
  EXPECT_THAT(Owned("ArcherReach"), FieldsAre(2, 0.3f, 1));
  EXPECT_FLOAT_EQ(StatAt(kLeft, Stat::AttackRangeRadius), range + 0.3f);
  EXPECT_EQ(HeroStat(Stat::AttackRangeRadius), 0) << "a tower's trait is not the hero's";

  Trait("CastleWalls")->Obtain();  // as the shop grants it: at its weakest rarity
  EXPECT_THAT(Owned("CastleWalls"), FieldsAre(1, 100, 2));
  EXPECT_EQ(castleStats->GetStat(Stat::HP), walls + 100);
  EXPECT_EQ(traits->GetLevelTrait(Trait("HeroGuard")), 0);
  // One raise for each of the four traits obtained, the repeated HeroMight included.
  EXPECT_EQ(added, 4);
}

/// Every trait of the game, as the shop grants it, on a map with the hero, the castle and a tower
/// of each kind: the trait's stat moves on its own target alone, by its gain (or that share of the
/// stat), and by something the player can see.
class TraitReachTest : public TowersTest {
 protected:
  // A fourth plot, so that each kind of tower has one. It must match the position written in
  // `MakeWorld`.
  static constexpr Vec2 kFar{9, 3};
  // The name of each target doubles as the id of the building type that `MakeWorld` raises there.
  static constexpr std::pair<Vec2, Target> kTowers[] = {{kLeft, Target::ArcherTower},
                                                        {kRight, Target::Mortar},
                                                        {kTop, Target::MageTower},
                                                        {kFar, Target::BarbarianHut}};

  /// A fresh map, with the towers standing and a hero of that kind at level 1.
  void MakeWorld(std::string_view heroKind) {
    Restart();
    // The restart drops what the fixture's constructor set up, so the test types are registered
    // and the map is built again.
    RegisterTestUnitTypes(Content().Types());
    MakeMap();
    Make("{extends: buildings/BuildingNode, position: [9, 3]}", run->Find("Map/BuildingNodes"));
    RunFrames();
    // `MakeMap` tracked the plots before the fourth one existed. The registry has to take them in
    // anew, or `Raise` would not find the plot at `kFar`.
    buildings->ResetBuildings();
    buildings->TrackAllBuildingNodes();
    hero = Make(fmt::format(
        "tag: Player\ncomponents: {{StatsSystem: {{_baseStatsSO: heroes/{}}}, HealthSystem: , "
        "StatModifiers: , TraitsCollection: }}",
        heroKind));
    for (const auto& [at, type] : kTowers) Raise(at, EnumName(type));
    RunFrames();
  }
  /// The units that a trait may reach, each with what it serves as.
  std::vector<std::pair<Ref<StatsSystem>, Target>> Units() const {
    // The order is fixed, hero, castle and then the towers as in `kTowers`, because the test pairs
    // each unit by index with the values it read earlier.
    std::vector<std::pair<Ref<StatsSystem>, Target>> units = {
        {hero->GetComponent<StatsSystem>(), Target::Hero},
        {run->Find("Map/Obstacles/Castle")->GetComponent<StatsSystem>(), Target::Castle}};
    for (const auto& [at, type] : kTowers) {
      units.emplace_back(TowerAt(at)->GetComponent<StatsSystem>(), type);
    }
    return units;
  }

  Ref<SceneObject> hero;
};

TEST_F(TraitReachTest, EveryTraitMovesItsStatOnItsTargetAloneAndByItsGain) {
  // The heroes' fixed bonuses differ, and a share of what one of them lacks would give him nothing:
  // the hero's traits are tried on both.
  std::vector<std::pair<std::string, std::string_view>> cases;
  // Ids are kept rather than the traits themselves, since `MakeWorld` restarts the world for each
  // case and the trait is looked up again after it.
  for (const auto& trait : Content().Catalogue<TraitsListSO>()->GetTraitList()) {
    cases.emplace_back(trait->GetId(), "Warrior");
    if (trait->GetTraitTarget() == Target::Hero) cases.emplace_back(trait->GetId(), "Archer");
  }
  // Also guards against a short or empty catalogue, with which the loop below would check little
  // or nothing. A trait added to the game needs these numbers changed.
  ASSERT_EQ(cases.size(), 24u + 16u) << "24 traits, 16 of them the hero's";
  for (const auto& [id, heroKind] : cases) {
    SCOPED_TRACE(fmt::format("{} for the {}", id, heroKind));
    MakeWorld(heroKind);
    const auto trait = Content().Catalogue<TraitsListSO>()->GetTraitById(id);
    const Target target = trait->GetTraitTarget();
    // `Obtain` grants the weakest rarity that has a gain, so the expected change is worked out
    // from the same one.
    const float gain = trait->GetRarityGain(trait->GetMinRarity());
    const auto units = Units();
    // Read before the trait is obtained, for all units and all stats, so that a change in the
    // wrong place shows up too.
    std::vector<StatTable> before;
    for (const auto& [stats, serves] : units) {
      StatTable values;
      for (const Stat each : kAllStats) values[each] = stats->GetStat(each);
      before.push_back(values);
    }

    trait->Obtain();  // as the shop grants it: at its weakest rarity
    RunFrames();
    int reached = 0;
    for (size_t i = 0; i < units.size(); ++i) {
      const auto& [stats, serves] = units[i];
      // The comparison relies on the order of the Target enum: the tower kinds must not come
      // before ArcherTower, and Hero and Castle must.
      const bool aimed =
          serves == target || (target == Target::AllTowers && serves >= Target::ArcherTower);
      for (const Stat each : kAllStats) {
        float expected = before[i][each];
        if (aimed && each == trait->GetStat()) {
          // A percentage gain is a share of the value before the trait, so 0.5 on a stat of 10
          // adds 5. An additive gain is added as it is.
          const float change =
              trait->GetModifierType() == ModifierType::Percentage ? expected * gain : gain;
          // A share of a stat that is 0 changes nothing, and the comparison below would then pass
          // although the trait does nothing for its owner.
          EXPECT_NE(change, 0) << EnumName(serves) << " has no " << EnumName(each) << " to grow";
          expected += change;
          ++reached;
        }
        EXPECT_NEAR(stats->GetStat(each), expected, 1e-4f)
            << EnumName(serves) << "'s " << EnumName(each);
      }
    }
    // Without this, a trait whose target is not on the map would pass, because all stats would
    // rightly stay the same.
    EXPECT_GT(reached, 0) << "nothing on the map is " << EnumName(target);
  }
}

using TraitContentTest = WorldTest;

// Each row breaks one thing about the definition 'Odd': its id is missing from the table, all its
// gains are 0, or its target is a kind that no trait may serve.
TEST_F(TraitContentTest, TheContentCheckNamesATraitWithoutARowAGainOrAUnitItServes) {
  const struct {
    std::string row, problem;
  } cases[] = {
      {"Other,Other,Hero,HP,Additive,1,2,3,4,true,7,60", "TraitsDB has no row 'Odd'"},
      {"Odd,Odd,Hero,HP,Additive,0,0,0,0,true,7,60", "trait 'Odd' has no gain"},
      {"Odd,Odd,Summons,HP,Additive,1,2,3,4,true,7,60", "trait 'Odd' is for Summons"},
  };
  for (const auto& [row, problem] : cases) {
    SCOPED_TRACE(problem);
    // Clears the table and the definition of the round before, so each problem comes from its own
    // row.
    Restart();
    Content().AddFile("tables/TraitsDB.csv",
                      "TraitId,DisplayName,TraitTarget,EffectStat,TraitModifierType,GainCommon,"
                      "GainRare,GainEpic,GainLegendary,Active,MaxN,Cost\n" +
                          row + "\n");
    Content().AddFile("definitions/traits/Odd.yaml",
                      "{type: TraitSO, traitId: Odd, sprite: traits/ArcherReach}");
    // Asks only that the problem be among those reported, as the check may name others as well.
    EXPECT_THAT(Content().LoadEverything(), testing::Contains(testing::HasSubstr(problem)));
  }
}

// An offer is refused when the level owned plus its own would pass the cap. With HeroMight at 4 of
// 7, Epic makes 7 and fits, while Legendary would make 8.
TEST_F(TraitsTest, ATraitsCapRefusesAnOfferThatWouldPassIt) {
  // HeroMight reaches level 7 at most, TowersKeenEye 4 and has no offer below Rare.
  EXPECT_TRUE(traits->CanAddToCollection(*Offer("HeroMight", Rarity::Legendary)));
  traits->AddToCollection(Trait("HeroMight"), 4, 8);
  EXPECT_TRUE(traits->CanAddToCollection(*Offer("HeroMight", Rarity::Epic)));
  EXPECT_FALSE(traits->CanAddToCollection(*Offer("HeroMight", Rarity::Legendary)));
  // A trait asked about by itself counts at its weakest rarity: HeroMight would go from 4 to 5.
  // TowersKeenEye starts at Rare, so it fits from 2 to 4 and is refused once it stands at 4.
  EXPECT_TRUE(traits->CanAddToCollection(*Trait("HeroMight")));

  traits->AddToCollection(Trait("TowersKeenEye"), 2, 0.04f);
  EXPECT_TRUE(traits->CanAddToCollection(*Trait("TowersKeenEye")));
  EXPECT_TRUE(traits->CanAddToCollection(*Offer("TowersKeenEye", Rarity::Rare)));
  EXPECT_FALSE(traits->CanAddToCollection(*Offer("TowersKeenEye", Rarity::Legendary)));
  traits->AddToCollection(Trait("TowersKeenEye"), 2, 0.04f);
  EXPECT_FALSE(traits->CanAddToCollection(*Trait("TowersKeenEye")));
}

TEST_F(TraitsTest, ARestoreGivesBackTheSameTraitsAndGainsAndSkipsAnIdThatIsGone) {
  // HeroGuard is obtained on both sides of HeroMight, so its entry is a sum, levels 3 + 1 and
  // gains 12 + 4, and still comes first in the save.
  Offer("HeroGuard", Rarity::Epic)->Obtain();
  Offer("HeroMight", Rarity::Common)->Obtain();
  Offer("HeroGuard", Rarity::Common)->Obtain();
  const float armour = HeroStat(Stat::Armor);
  EXPECT_EQ(armour, 5 + 12 + 4);
  traits->SaveState();
  using Entry = std::tuple<std::string, int, float, int>;
  auto saved = SaveStore::Load("traitsList", std::vector<Entry>());
  EXPECT_THAT(saved,
              ElementsAre(FieldsAre("HeroGuard", 4, 16, 0), FieldsAre("HeroMight", 1, 2, 1)));

  // As in a new scene: a hero without gains, and a save that names a trait the game dropped.
  hero->GetComponent<StatModifiers>()->InitialiseStatModifiersDict();
  // Put between the two real entries, so that the load has to carry on after the unknown id
  // instead of stopping there.
  saved.insert(saved.begin() + 1, Entry{"HeroLuck", 2, 1, 1});
  SaveStore::Save("traitsList", saved);
  // The three offers obtained above have been counted already.
  added = 0;
  traits->LoadStateAwake();

  EXPECT_EQ(added, 3) << "once per trait restored, and once at the end";
  ASSERT_EQ(traits->GetTraitsDict().size(), 2u);
  // The collection still held its traits when the load began. The saved values replace them; added
  // on top, they would give level 8 and gain 32.
  EXPECT_THAT(Owned("HeroGuard"), FieldsAre(4, 16, 0));
  EXPECT_THAT(Owned("HeroMight"), FieldsAre(1, 2, 1));
  EXPECT_EQ(HeroStat(Stat::Armor), armour);
  EXPECT_EQ(HeroStat(Stat::AttackPower), 12);

  StatModifiers& summonPart =
      *Make("components: {StatsSystem: , StatModifiers: }")->GetComponent<StatModifiers>();
  // Passes the hero's trait gains to another unit's modifiers: 16 is the gain alone, without the
  // hero's base armour of 5.
  traits->InitializeHeroTraitsModifiers(summonPart);
  EXPECT_EQ(summonPart.GetAdditiveModifiers(Stat::Armor), 16) << "a restored summon's share";
}

/// Archetype A lists three traits and a relic; B the first of those traits; a preset one more.
class AffinityTest : public TraitsTest {
 protected:
  // The calculator is made last, when the hero and both of its collections are in the scene. The
  // weights make a relic count twice as much as one trait level.
  AffinityTest() : TraitsTest(&AddChoices) {
    calculator = Make("components: {ArchetypeAffinityCalculator: {relicWeight: 2, traitWeight: 1}}")
                     ->GetComponent<ArchetypeAffinityCalculator>();
    RunFrames();
  }
  static void AddChoices() {
    Content().AddFile("tables/ArchetypesChoicesDB.csv",
                      "Archetype,DropType,IDisplayableId,Indirect\n"
                      "Towers,Trait,HeroMight,0\nTowers,Trait,HeroGuard,0\n"
                      "Towers,Trait,HeroHaste,0\nTowers,Relic,Charm,0\n"
                      "Heal,Trait,HeroMight,0\n"
                      "TrailerM1BarbTank,Trait,HeroVitality,0\n");
    const std::string columns =
        "RelicId,RelicType,IsSkillUpgrade,Rarity,Archetype,Description,ModType,StatReference,"
        "TargetReference,PercentageModifier,AdditiveModifier,Stat,Target,RequiredSkill,SkillStat,"
        "SkillMod,SEReference,SpecialStat,EventType,EventEffect,CounterType,ExcludesRelicIds,"
        "Requirement,RequirementStat,RequirementValue,Cost,UnlockLevel\n";
    // 26 commas after the id fill the 27 columns of the header. Charm is on the Towers list, while
    // Bauble is on none and only adds to what is held.
    const std::string blanks(26, ',');
    Content().AddFile("tables/RelicsDB.csv",
                      columns + "Charm" + blanks + "\nBauble" + blanks + "\n");
    Content().AddFile("definitions/test/Charm.yaml", "{type: RelicSO, relicId: Charm}");
    Content().AddFile("definitions/test/Bauble.yaml", "{type: RelicSO, relicId: Bauble}");
  }
  // Puts the relic straight into the list. That tells no listener, so the event is raised by hand.
  void Hold(std::string_view relicId) {
    const auto relics = hero->GetComponent<RelicsCollection>();
    relics->_relicsCollectionList.push_back(Content().Find<RelicSO>(relicId));
    relics->OnRelicAdded.Raise();
  }
  // Gives -1 for an archetype without a score, which keeps it apart from a real score of 0.
  int Score(Archetype archetype) const {
    return calculator->GetAffinityScores().value_or(archetype, -1);
  }
  float Factor(DropType type, const std::string& id) const {
    return calculator->CalculateAffinityWithNewDrop(type, id);
  }

  Ref<ArchetypeAffinityCalculator> calculator;
};

// Held points are trait levels x 1 and relics x 2. The share is the archetype's part of all held
// points, the fill its part of the most its list can give, and their product is a rounded
// percentage. After Bauble, Towers has 7 / 9 x 7 / 23 = 0.237, so 24. After Charm it has 9 / 11 x
// 9 / 23 = 0.320, so 32, while Heal falls to 7 / 11, so 64.
TEST_F(AffinityTest, AScoreIsTheShareOfWhatIsHeldTimesHowFullTheArchetypesListIs) {
  EXPECT_EQ(Factor(DropType::Trait, "HeroMight"), 0) << "nothing is held yet";
  EXPECT_EQ(ArchetypeAffinityCalculator::GetDropTypeMaxLevel(DropType::Trait), 7);

  traits->AddToCollection(Trait("HeroMight"), 7, 14);
  EXPECT_EQ(Score(Archetype::Towers), 30) << "share 1, fill 7 / (3 x 7 + 2 x 1)";
  EXPECT_EQ(Score(Archetype::Heal), 100);
  EXPECT_EQ(Score(Archetype::TrailerM1BarbTank), 0);

  Hold("Bauble");
  EXPECT_EQ(Score(Archetype::Towers), 24) << "share 7 / 9";
  EXPECT_EQ(Score(Archetype::Heal), 78);
  Hold("Charm");
  EXPECT_EQ(Score(Archetype::Towers), 32) << "share 9 / 11, fill 9 / 23";
  EXPECT_EQ(Score(Archetype::Heal), 64);
}

TEST_F(AffinityTest, AnOfferWeighsAsTheBestArchetypeThatListsItAgainstTheBestOfAll) {
  traits->AddToCollection(Trait("HeroMight"), 7, 14);
  Hold("Bauble");  // Towers 24, Heal 78
  EXPECT_FLOAT_EQ(Factor(DropType::Trait, "HeroMight"), 1);
  // Only Towers lists HeroGuard, so its 24 is set against Heal's 78, the best score. The rounded
  // scores are divided: the exact ones would give 7 / 23, about 0.304 instead of 0.308.
  EXPECT_FLOAT_EQ(Factor(DropType::Trait, "HeroGuard"), 24.0f / 78);
  EXPECT_FLOAT_EQ(Factor(DropType::SkillUpgrade, "Charm"), 24.0f / 78)
      << "a skill upgrade is looked for among the relics";
  // The drop type has to match as well as the id. A drop that no counted archetype lists weighs 0.
  EXPECT_EQ(Factor(DropType::Relic, "HeroGuard"), 0) << "listed, but as a trait";
  EXPECT_EQ(Factor(DropType::Trait, "HeroVitality"), 0) << "only a preset lists it";
  EXPECT_EQ(Factor(DropType::Trait, "Unlisted"), 0);
}

}  // namespace
}  // namespace keepward
