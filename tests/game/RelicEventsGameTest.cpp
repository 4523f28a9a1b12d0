// The event relics of the game in the campaign scene: obtained as a player would, they call
// summons as the fight goes on and out of the enemies that they break.

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "abilities/status/StatusEffectHandler.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "defenders/summons/SummonPoolManager.h"
#include "enemies/EnemyAI.h"
#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

// The wave's bell and the broken enemy's freeze relic share one count of active summons, so the
// test goes in steps from 0 to 1 to 2.
class RelicEventsGameTest : public GameSceneTest {
 protected:
  // The ASSERT leaves just this helper: with an unknown id the calling test is marked failed but
  // runs on without the relic.
  static void Obtain(std::string_view id) {
    const auto relic = Content().Catalogue<RelicsListSO>()->GetRelicSOById(id);
    ASSERT_TRUE(relic) << id;
    relic->Obtain();
  }
  static size_t Summons() { return SummonPoolManager::Instance->GetAllActiveSummons().size(); }
};

TEST_F(RelicEventsGameTest, TheBellCallsASummonAsTheWaveStartsAndTheGlacierOneOutOfAnEnemy) {
  EnterScene();
  Obtain("SumCombat10");
  Obtain("OnFreeze20");
  const auto manager = OnEventActivateRelicManager::Instance;
  const auto bell = manager->GetFeedbacks(RelicEvent::Combat10).at(0);
  ASSERT_TRUE(bell) << "its look waits on the hero";
  EXPECT_EQ(Summons(), 0u);

  WaveManager::Instance->ForceStartWave();
  ASSERT_TRUE(RunUntil([&] { return manager->IsInCombat(); }, 3));
  EXPECT_TRUE(bell->IsPlaying());
  // The count must be exactly 1, so two summons arriving together would not pass.
  ASSERT_TRUE(RunUntil([] { return Summons() == 1; }, 2)) << "the bell rings at once";

  Ref<EnemyAI> enemy;
  ASSERT_TRUE(RunUntil(
      [&] {
        // No break, so the last living enemy found is kept. Until one lives the reference stays
        // null and RunUntil keeps polling.
        for (const auto& each : FindAllOfType<EnemyAI>()) {
          if (!each->IsDead()) enemy = each;
        }
        return bool(enemy);
      },
      20));
  const auto stacks = enemy->GetObject()->GetComponent<StatusEffectHandler>();
  // No frame runs before the stacks are read back, so the 20 must be spent within this call; left
  // alone they would still read 20.
  stacks->ApplyStatusEffect(StatusEffect::Freeze, 20, true);
  EXPECT_EQ(stacks->GetStatusEffectStacks(StatusEffect::Freeze), 0) << "the summon takes them";
  // The bell's summon must still be active here, as it is one of the 2.
  ASSERT_TRUE(RunUntil([] { return Summons() == 2; }, 2));
}

}  // namespace
}  // namespace keepward
