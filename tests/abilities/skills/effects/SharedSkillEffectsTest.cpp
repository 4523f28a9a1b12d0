/*
 * Casts every shared effect definition it finds on disk and requires at least the reports that
 * each one announces, so a new file is covered without a change here. All of them act on the same
 * hero, enemy and summon pool, and the damage and the summons are judged as totals after the loop.
 */
#include <filesystem>

#include "abilities/skills/SkillStrategies.h"
#include "defenders/HeroTest.h"
#include "defenders/summons/SummonPoolManager.h"

namespace keepward {
namespace {

/// The effects that the game's skills share, each cast once by the hero at an enemy.
class SharedSkillEffectsTest : public HeroTest {};

TEST_F(SharedSkillEffectsTest, EachSharedEffectRunsItsCourseWithoutAnError) {
  MakeHero({0, 0});
  const auto pool = Make(
                        "components: {SummonPoolManager: {summons: [summons/Barbarian, "
                        "summons/Valkyrie]}, SaveSummonsVFX: {}}")
                        ->GetComponent<SummonPoolManager>();
  RunFrames();
  pool->StartRoutine(pool->InitializeScene());
  int summoned = 0;
  pool->OnSummoned.Subscribe(&listener, [&] { ++summoned; });
  const TestUnit enemy = Dummy({2, 0});
  const auto files = Content().Files().List("definitions/skill_effects", ".yaml");
  // Without a lower bound an empty listing would skip the loop and prove nothing about the
  // effects.
  ASSERT_GE(files.size(), 20u);
  for (const std::string& file : files) {
    const std::string name = "skill_effects/" + std::filesystem::path(file).stem().string();
    const auto effect = Content().Find<EffectStrategy>(name);
    ASSERT_TRUE(effect) << name;
    auto data = std::make_shared<SkillData>(hero);
    // The Duration of 1 ends within the 1.5 seconds run below, leaving time for late reports.
    data->SetUpSkillStat(SkillStat::Duration, 1);
    data->SetUpSkillStat(SkillStat::Size, 3);
    data->SetUpSkillStat(SkillStat::StatMultiplier, 1);
    data->SetUpSkillStat(SkillStat::NUnits, 2);
    data->SetTargetedPoint({4, 1});
    data->SetTargets(std::vector<Ref<SceneObject>>{enemy.object});
    int reports = 0;
    effect->StartEffect(data, [&] { ++reports; });
    RunSeconds(1.5f);
    // Too few reports would leave a cast waiting; more than announced are accepted.
    EXPECT_GE(reports, effect->GetFinishReportsExpected()) << name;
  }
  EXPECT_LT(enemy.Health(), 400) << "the strikes landed";
  // Three of the definitions summon, each with NUnits of 2, so another summoning effect would
  // change this figure.
  EXPECT_EQ(summoned, 3 * 2) << "the calls came";
}

}  // namespace
}  // namespace keepward
