// What the player has chosen in a run leans the later offers towards the same play styles, with the
// game's own archetype rows, relics, skill upgrades and traits.

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "core/contracts/IDisplayable.h"
#include "core/util/UtilsClass.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// The scores come out of the hero's collections, so a test first changes what he holds and then
// asks the calculator, or draws offers, to see the lean.
class ArchetypeLeaningTest : public WorldTest {
 protected:
  // The test unit types are registered before the hero is made, because his description names
  // components that the content must be able to build.
  ArchetypeLeaningTest() {
    RegisterTestUnitTypes(Content().Types());
    hero = Make(R"(
tag: Player
components:
  TestBaseStats: {values: {HP: 100, AttackPower: 10, Armor: 5}}
  StatsSystem:
  HealthSystem:
  StatModifiers:
  SkillsStore:
  RelicsCollection:
  TraitsCollection:
)");
    // As the level scene sets it up.
    calculator = Make(
                     "components: {ArchetypeAffinityCalculator: {relicWeight: 2, traitWeight: 1}, "
                     "DifficultyManager: }")
                     ->GetComponent<ArchetypeAffinityCalculator>();
    RunFrames();
  }

  // Puts the relic straight into the list it belongs to and then raises that list's event. The
  // order matters: a listener that recounts on the event must already find the relic there. A
  // failed ASSERT leaves this helper, not the test that called it.
  void Take(std::string_view relicId) const {
    const auto relics = hero->GetComponent<RelicsCollection>();
    const Ref<RelicSO> relic = Content().Find<RelicSO>(relicId);
    ASSERT_TRUE(relic) << relicId;
    (relic->IsSkillUpgrade() ? relics->_skillUpgradesCollectionList : relics->_relicsCollectionList)
        .push_back(relic);
    (relic->IsSkillUpgrade() ? relics->OnSkillUpgradeAdded : relics->OnRelicAdded).Raise();
  }
  // A skill upgrade is scored by the skill it requires, so two upgrades of one skill get the same
  // factor. For that type the id must exist, since the relic is dereferenced.
  float Factor(DropType type, std::string_view id) const {
    const Ref<RelicSO> relic = Content().Find<RelicSO>(id);
    return calculator->CalculateAffinityWithNewDrop(
        type, type == DropType::SkillUpgrade ? relic->GetRequiredSkill() : std::string(id));
  }
  /// How often the first of the two is drawn, of that many single draws.
  static int Drawn(std::string_view first, std::string_view second, int draws) {
    const std::vector<Ref<IDisplayable>> offers = {Content().Find<RelicSO>(first),
                                                   Content().Find<RelicSO>(second)};
    int count = 0;
    for (int i = 0; i < draws; ++i) {
      const auto drawn = UtilsClass::DrawDropTypesWeights(offers, 1, DropType::Relic, 1, false);
      // The comparison adds 0 or 1. A draw that does not give exactly one offer counts as a miss
      // and cannot crash on front().
      count += drawn.size() == 1 && drawn.front() == offers.front();
    }
    return count;
  }

  Ref<SceneObject> hero;
  Ref<ArchetypeAffinityCalculator> calculator;
};

TEST_F(ArchetypeLeaningTest, PoisonRelicsTakenMakeTheOtherPoisonRelicsLikelierThanFrostOnes) {
  // Two relics of one rarity and price: one for poison, one for frost.
  constexpr int kDraws = 400;
  EXPECT_EQ(Factor(DropType::Relic, "OnPoison15Trigger"), 0) << "nothing is held yet";
  const int before = Drawn("OnPoison15Trigger", "OnFreeze15Freeze", kDraws);
  // An even draw gives about 200 of 400. The margin of 50 is five standard deviations, so chance
  // alone hardly ever fails the test.
  EXPECT_NEAR(before, kDraws / 2.0, kDraws / 8.0);

  Take("OnPoison5Armor");
  Take("HeroOnHitPoison");
  EXPECT_GT(calculator->GetAffinityScores().value_or(Archetype::Poison, 0), 0);
  EXPECT_FLOAT_EQ(Factor(DropType::Relic, "OnPoison15Trigger"), 1) << "the leading style";
  EXPECT_EQ(Factor(DropType::Relic, "OnFreeze15Freeze"), 0) << "nothing of frost is held";
  const float pain = Factor(DropType::Relic, "HeroThorns");
  EXPECT_GT(pain, 0) << "the relic for being struck leans too, less";
  EXPECT_LT(pain, 1);
  // The lean has to show in the draw itself and not just in the factor: more than 300 of 400,
  // where an even draw gave at most 250.
  EXPECT_GT(Drawn("OnPoison15Trigger", "OnFreeze15Freeze", kDraws), kDraws * 3 / 4);
}

TEST_F(ArchetypeLeaningTest, UpgradesAndTraitsTakenLeanTheUpgradesOfTheirSkillAndTheirStyle) {
  Take("SwordBeamVenom");
  EXPECT_GT(Factor(DropType::SkillUpgrade, "GhostVenom"), 0) << "the ghost suits poison too";
  EXPECT_EQ(Factor(DropType::SkillUpgrade, "ValkyrieFrost"), 0);

  const auto traits = hero->GetComponent<TraitsCollection>();
  traits->AddToCollection(Content().Catalogue<TraitsListSO>()->GetTraitById("HutMight"), 7, 14);
  traits->AddToCollection(Content().Catalogue<TraitsListSO>()->GetTraitById("HeroVitality"), 4, 4);
  // The same question gave 0 before the two traits were added, so the rise is theirs.
  EXPECT_GT(Factor(DropType::SkillUpgrade, "ValkyrieFrost"), 0)
      << "a sturdy hut and hero lean towards the valkyries";
  EXPECT_GT(Factor(DropType::Relic, "SumGiantsBrew"), Factor(DropType::Relic, "HeroKeenEdge"));
  // The calculator is asked directly, because Factor looks its id up among the relics and this one
  // is a trait.
  EXPECT_GT(calculator->CalculateAffinityWithNewDrop(DropType::Trait, "HeroGuard"), 0);
}

}  // namespace
}  // namespace keepward
