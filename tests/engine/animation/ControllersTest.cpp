/*
 * Plays the game's own controllers for enemies and heroes and counts the blows that their clips
 * deliver. The events for hits, shots and spells all lead to one `BlowCounter`, so the same test
 * fits melee, archer and caster. Tests set the triggers and flags in mid-swing and check that no
 * blow is lost or added.
 */
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// Counts the blows, shots and spells of the clips.
class BlowCounter final : public Component {
 public:
  void Count() { ++blows; }
  int blows = 0;
};

/// The game's own controllers, driven as its units drive them.
class ControllersTest : public WorldTest {
 protected:
  ControllersTest() {
    // One counter serves all three names, so a test need not know which event a controller's
    // attack raises.
    for (const char* event : {"OnHit", "OnShoot", "OnCastSpell"}) {
      Content().Types().AddAction(event, &BlowCounter::Count);
    }
  }

  static Ref<Animator> MakeUnit(std::string_view controller) {
    const auto unit = Make(fmt::format("components: {{Animator: {{controller: {}}}}}", controller));
    unit->AddComponent<BlowCounter>();
    return unit->GetComponent<Animator>();
  }
};

TEST_F(ControllersTest, AnEnemyUnderFireLandsEveryAttackUntilItDies) {
  for (const char* controller : {"controllers/Enemy", "EnemyArcher", "EnemyCaster"}) {
    const auto enemy = MakeUnit(controller);
    enemy->SetFloat("AttackSpeed", 2);
    enemy->SetBool("Moving", true);
    enemy->Play("Run");
    // Attacks are asked for at frames 5, 35, 65, 95 and 125, which makes the five blows. The ones
    // at 155 and 185 follow the death at 150 and must not land. The damage trigger is set in every
    // frame and must not break off a swing.
    for (int frame = 0; frame < 200; ++frame) {
      if (frame == 150) enemy->SetTrigger("IsDead");
      if (frame % 30 == 5) enemy->SetTrigger("OnAttack");
      enemy->SetTrigger("OnDamaged");
      RunFrames();
    }
    EXPECT_EQ(enemy->GetComponent<BlowCounter>()->blows, 5) << controller;
    EXPECT_EQ(enemy->CurrentClip()->Name(), "Death") << controller;
  }
}

TEST_F(ControllersTest, AHeroWhoSetsOffInMidSwingStillLandsItAndGetsUpWhenRevived) {
  const auto hero = MakeUnit("controllers/Hero");
  // The hero first sets off during the swing, then stops during the next one; each swing must land
  // once.
  for (const bool moving : {true, false}) {
    hero->SetTrigger("OnAttack");
    RunSeconds(0.2f);
    hero->SetBool("Moving", moving);
    RunSeconds(0.5f);
    EXPECT_EQ(hero->CurrentState(), moving ? "Run" : "Idle");
  }
  EXPECT_EQ(hero->GetComponent<BlowCounter>()->blows, 2);

  // A flag here and not a trigger as for the enemies, so clearing it brings the hero back.
  hero->SetBool("IsDead", true);
  RunSeconds(3);
  EXPECT_EQ(hero->CurrentClip()->Name(), "Death");
  hero->SetBool("IsDead", false);
  RunFrames();
  EXPECT_EQ(hero->CurrentState(), "Idle");
}

}  // namespace
}  // namespace keepward
