#include "abilities/skills/SkillStrategies.h"
#include "core/feedback/SFXPoolManager.h"
#include "enemies/EnemyTest.h"
#include "engine/graphics/SpriteRenderer.h"

namespace keepward {
namespace {

/// An enemy whose effects are cut off as it goes back to its pool in mid-cast.
class PooledCasterTest : public EnemyTest {
 protected:
  void Cast(const Ref<EnemyAI>& caster, std::string_view effect, float duration) {
    auto data = std::make_shared<SkillData>(caster->GetObject());
    data->SetUpSkillStat(SkillStat::Duration, duration);
    data->SetUpSkillStat(SkillStat::Size, 3);
    data->SetTargetedPoint(caster->Position() + Vec2(3, 0));
    Content().Find<EffectStrategy>(effect)->StartEffect(data, [] {});
  }
  static bool AuraShown() {
    return std::ranges::any_of(FindAllOfType<SpriteRenderer>(), [](const auto& renderer) {
      return renderer->GetObject()->Name() == "DarkAura";
    });
  }
  static int EffectsOut() {
    int out = 0;
    for (const auto& effect : SFXPoolManager::Instance->GetObject()->Children()) {
      if (effect->IsActiveSelf()) ++out;
    }
    return out;
  }
};

TEST_F(PooledCasterTest, AnEnemyKilledWhileHiddenComesBackFromThePoolSeenAndWhole) {
  const TestUnit hero = TestUnit::Hero({}, {-3, 0});
  const auto caster = Spawn("OrcShaman", {0, 0});
  RunFrames();
  for (const auto* effect : {"skill_effects/GhostHide", "skill_effects/GhostFade",
                             "skill_effects/DarkAuraShow", "skill_effects/SwordBeamWave"}) {
    Cast(caster, effect, 10);
  }
  RunFrames();
  const auto surface = caster->GetComponent<EnemyTarget>();
  const auto body = caster->GetComponentInChildren<Renderer>();
  ASSERT_FALSE(surface->IsTargetableBy(*hero.attacker));
  ASSERT_EQ(body->properties.Get(MaterialFloat::Alpha), 0.4f);
  ASSERT_EQ(EffectsOut(), 1);
  ASSERT_TRUE(AuraShown());

  caster->Kill();
  RunFrames(3);
  ASSERT_FALSE(caster->GetObject()->IsActiveSelf()) << "back in its pool";
  EXPECT_EQ(EffectsOut(), 0) << "its beam went back with it";
  EXPECT_FALSE(AuraShown()) << "nor is its aura left on the map";

  const auto again = Spawn("OrcShaman", {5, 0});
  ASSERT_EQ(again, caster) << "the same unit, in its next life";
  RunFrames();
  EXPECT_TRUE(surface->IsTargetableBy(*hero.attacker));
  EXPECT_EQ(body->properties.Get(MaterialFloat::Alpha), 1);
}

}  // namespace
}  // namespace keepward
