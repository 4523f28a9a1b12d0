/*
 * Ends an enemy's life in the middle of a cast and checks that the same object, handed out again
 * by its pool, carries nothing over. Effects alter a unit's stats, visibility and opacity and put
 * visuals on the map, and an early exit must undo all of that without the effect running its full
 * time. The first test starts effects directly, while the second lets whole skills run through the
 * unit's own slot. Both assert that the pool returned the very same unit before they judge its
 * next life.
 */
#include <array>

#include "abilities/SkillManager.h"
#include "abilities/skills/SkillStrategies.h"
#include "abilities/status/StatusEffectHandler.h"
#include "core/feedback/SFXPoolManager.h"
#include "enemies/EnemyTest.h"
#include "engine/graphics/SpriteRenderer.h"

namespace keepward {
namespace {

/// An enemy whose effects are cut off as it goes back to its pool in mid-cast.
class PooledCasterTest : public EnemyTest {
 protected:
  // Starts one effect straight from its definition, past any skill slot, and drops its reports.
  // The aim lies three units to the caster's right, and no targets are set.
  void Cast(const Ref<EnemyAI>& caster, std::string_view effect, float duration) {
    auto data = std::make_shared<SkillData>(caster->GetObject());
    data->SetUpSkillStat(SkillStat::Duration, duration);
    data->SetUpSkillStat(SkillStat::Size, 3);
    data->SetTargetedPoint(caster->Position() + Vec2(3, 0));
    Content().Find<EffectStrategy>(effect)->StartEffect(data, [] {});
  }
  // The aura is recognised by its object's name, so a rename would make this answer false. The
  // first test covers that by asserting that the aura is shown before it expects it gone.
  static bool AuraShown() {
    return std::ranges::any_of(FindAllOfType<SpriteRenderer>(), [](const auto& renderer) {
      return renderer->GetObject()->Name() == "DarkAura";
    });
  }
  // Effects at rest stay in the pool as inactive children, so the active ones are those in use.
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
  // With a duration of 10 none of these can run out in the few frames before the kill, so only the
  // unit's leaving can undo them.
  for (const auto* effect : {"skill_effects/GhostHide", "skill_effects/GhostFade",
                             "skill_effects/DarkAuraShow", "skill_effects/SwordBeamWave"}) {
    Cast(caster, effect, 10);
  }
  RunFrames();
  const auto surface = caster->GetComponent<EnemyTarget>();
  const auto body = caster->GetComponentInChildren<Renderer>();
  // These make sure that the effects took hold, as the later checks would otherwise pass without
  // showing anything. The one pooled effect out is the beam; the aura is not counted there and
  // needs its own check.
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
  // The surface and the body were fetched in the first life, so reading them below means something
  // only if this is the same unit.
  ASSERT_EQ(again, caster) << "the same unit, in its next life";
  RunFrames();
  EXPECT_TRUE(surface->IsTargetableBy(*hero.attacker));
  EXPECT_EQ(body->properties.Get(MaterialFloat::Alpha), 1);
}

// Each row ends a unit's life in mid-cast, by a death or at the castle, and looks at the unit that
// its pool hands out next.
TEST_F(PooledCasterTest, AnEnemyThatLeavesInMidCastComesBackFromThePoolAsNew) {
  // The rival's rally: a stronger blow around him, his aura and his own armour; and a vanishing.
  Content().AddFile("definitions/pool_test/Rally.yaml",
                    "{type: SkillSO, skillId: DarkRally, targetingStrategy: {type: "
                    "SelfHiPositionTargeting, effectPosition: Ground}, effectStrategies: "
                    "[skill_effects/RallyArea, skill_effects/DarkAuraShow, "
                    "skill_effects/TauntBrace]}");
  Content().AddFile("definitions/pool_test/Vanish.yaml",
                    "{type: SkillSO, skillId: DarkRally, targetingStrategy: {type: SelfTargeting}, "
                    "effectStrategies: [skill_effects/GhostHide, skill_effects/GhostFade]}");
  struct Case {
    const char* kind;
    const char* skill;
    bool atTheCastle;
    bool statusEffects;
  };
  const TestUnit hero = TestUnit::Hero({}, {0, -20});
  const auto castle = MakeCastle({6, 0}, 1000);
  int row = 0;
  for (const Case& each :
       {Case{"Orc", "Rally", false, false}, Case{"OrcShaman", "Rally", true, false},
        Case{"Skeleton", "Vanish", false, false}, Case{"Goblin", "Vanish", true, false},
        Case{"OrcBerserker", "Rally", false, true}, Case{"SkeletonKnight", "Rally", true, true}}) {
    SCOPED_TRACE(fmt::format("{} casting {}{}{}", each.kind, each.skill,
                             each.statusEffects ? " under status effects" : "",
                             each.atTheCastle ? " reaches the castle" : " is killed"));
    // Each row gets a lane of its own, from y = 10 to y = 60, well away from the hero at y = -20.
    const float y = 10.0f * static_cast<float>(++row);
    // The road to the castle is short; the other leads far away.
    const std::vector<Vec2> road =
        each.atTheCastle ? std::vector<Vec2>{{3, y}, {6, y}} : std::vector<Vec2>{{30, y}, {60, y}};
    const Vec2 start = each.atTheCastle ? Vec2(1.5f, y) : Vec2(0, y);
    // The one castle is moved onto the lane of a unit that is to reach it, and far off to y = -40
    // for one that is to be killed.
    castle->GetObject()->SetPosition({6, each.atTheCastle ? y : -40});
    // Gives the enemy kind a slot that casts the test's skill by itself after a first cooldown of
    // 0.3, so the cast goes through the unit's own skill manager. The doubled braces are literal
    // ones for the formatter; the two single pairs take the kind and the skill.
    const auto caster = SpawnMade(
        fmt::format(
            "{{extends: enemies/{}, components: {{SkillCooldownStore: , "
            "EnemySkillsStore: {{_initialCooldowns: [0.3]}}}}, children: {{Skill1: "
            "{{components: {{SkillManager: {{skill: pool_test/{}, _isAutoCast: true}}}}}}}}}}",
            each.kind, each.skill),
        start, road);
    RunFrames();
    // Taken before the first cooldown ends, so the figures hold nothing from the rally or the
    // status effects and can serve as the measure for the next life.
    std::array<float, kStatCount> fresh{};
    for (const Stat stat : kAllStats) fresh[static_cast<int>(stat)] = StatOf(caster, stat);
    const int fullHealth = Health(caster);
    const auto slot = caster->GetObject()->Find("Skill1")->GetComponent<SkillManager>();
    const auto surface = Part<EnemyTarget>(caster);
    const auto body = caster->GetObject()->GetComponentInChildren<Renderer>();
    const auto handler = Part<StatusEffectHandler>(caster);

    ASSERT_TRUE(RunUntil([&] { return slot->GetPendingEffectsToFinish() > 0; }, 1));
    if (each.statusEffects) {
      for (const StatusEffect effect :
           {StatusEffect::Poison, StatusEffect::Break, StatusEffect::Burn, StatusEffect::Freeze}) {
        handler->ApplyStatusEffect(effect, 6, false);
      }
      ASSERT_EQ(handler->NStatusEffects(), 4);
      if (!each.atTheCastle) {
        // It would walk to the hero rather than to the castle.
        surface->OnTaunted(hero.target, 30, 30);
        ASSERT_TRUE(surface->IsTaunted());
      }
    }
    RunSeconds(0.2f);
    // Guards the point of the row: had the cast already finished, the exit below would no longer
    // cut anything off.
    ASSERT_GT(slot->GetPendingEffectsToFinish(), 0) << "still casting";
    if (each.atTheCastle) {
      // Arriving at the castle also makes the unit dead, with no blow from the test.
      ASSERT_TRUE(RunUntil([&] { return caster->IsDead(); }, 10)) << "it walks into the castle";
    } else {
      Part<HealthSystem>(caster)->Damage(fullHealth);
    }
    // Death and the return to the pool are separate moments, so this waits for the object to be
    // switched off before it looks for leftovers.
    ASSERT_TRUE(RunUntil([&] { return !caster->GetObject()->IsActiveSelf(); }, 4));
    EXPECT_FALSE(AuraShown()) << "no aura is left on the map";
    EXPECT_EQ(EffectsOut(), 0);

    // The next life starts five units beside the old lane, on a road that runs far past the
    // castle, so it is not cut short during the checks.
    const auto again = Spawn(each.kind, {0, y + 5}, {{30, y + 5}, {60, y + 5}});
    ASSERT_EQ(again, caster) << "the same unit, in its next life";
    RunFrames();
    EXPECT_FALSE(again->IsDead());
    EXPECT_EQ(Health(again), fullHealth);
    for (const Stat stat : kAllStats) {
      EXPECT_FLOAT_EQ(StatOf(again, stat), fresh[static_cast<int>(stat)]) << EnumName(stat);
    }
    EXPECT_TRUE(surface->IsTargetableBy(*hero.attacker)) << "seen again";
    EXPECT_EQ(body->properties.Get(MaterialFloat::Alpha), 1) << "and opaque";
    EXPECT_EQ(handler->NStatusEffects(), 0);
    EXPECT_FALSE(surface->IsTaunted());
    for (const auto& badge : caster->GetObject()->Find("StatusBar")->Children()) {
      EXPECT_FALSE(badge->IsActiveSelf()) << badge->Name();
    }
    // This has to come before the wait below: a count left over from the old cast would satisfy
    // that wait at once, without any new cast.
    EXPECT_EQ(slot->GetPendingEffectsToFinish(), 0);
    // A cooldown that began as the cast ended runs on; a cast cut off before it is begun anew.
    EXPECT_TRUE(RunUntil([&] { return slot->GetPendingEffectsToFinish() > 0; },
                         slot->GeUpgradedCooldown() + 1))
        << "it casts again";
    // Takes the unit off the map, as its further casts would show up in the next rows, where the
    // aura and the pooled effects are looked for in the whole scene.
    EnemyPoolManager::Instance->ReturnEnemyToPool(again, Kind(each.kind));
  }
}

}  // namespace
}  // namespace keepward
