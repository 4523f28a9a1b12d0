/*
 * Dresses bare units in the shipped rigs, skins and controllers and checks that each weapon level
 * looks different, that each attack lands once at the right moment, and that poses stay in bounds.
 * The units carry a skeleton, an animator and a counter but no combat code, so the clips' events
 * reach the counter alone. The fixture binds those events in its constructor, before a test makes
 * its first unit.
 */
#include <set>

#include "core/types/WeaponType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/Fields.h"
#include "support/PoseChecks.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// Counts the blows and shots of the clips.
class BlowCounter final : public Component {
 public:
  void Count() { ++blows; }
  int blows = 0;
};

/// The heroes and the summons as the game dresses and moves them.
class HeroLooksTest : public WorldTest {
 protected:
  HeroLooksTest() {
    // Both events lead to the same method, so a blow and a shot count alike and one check serves
    // melee weapons, bows and summons.
    for (const char* event : {"OnHit", "OnShoot"}) {
      Content().Types().AddAction(event, &BlowCounter::Count);
    }
  }

  /// The warrior wields the kinds up to the sword and shield, the archer the others.
  static std::string_view RigOf(WeaponType kind) {
    // This relies on the order of the enum: a kind inserted before ShieldSword falls to the
    // warrior, one after it to the archer.
    return kind <= WeaponType::ShieldSword ? "Warrior" : "Archer";
  }

  /// What the skin puts in each slot.
  static std::string Contents(const Skin& skin) {
    // Two skins that put the same pictures in the same slots give the same string, which makes
    // looks easy to compare and to collect in a set.
    std::string contents;
    for (const auto& [slot, attachment] : skin.attachments) {
      contents += fmt::format("{}={} ", slot, attachment->Picture().Name());
    }
    return contents;
  }

  static Ref<SceneObject> MakeUnit(std::string_view rig, std::string_view skin,
                                   std::string_view controller) {
    // The quotes around the skin keep an empty name a string in the YAML; the summons pass one.
    // Doubled braces are literal braces for fmt.
    const auto unit =
        Make(fmt::format("components: {{SkeletonView: {{rig: {}, initialSkin: '{}'}}, Animator: "
                         "{{controller: {}}}}}",
                         rig, skin, controller));
    unit->AddComponent<BlowCounter>();
    return unit;
  }

  /// An attack must land once, at 0.45 of a clip that lasts 1.
  void ExpectOneBlowAtTheRightMoment(const SceneObject& unit, std::string_view state,
                                     std::string_view what) {
    const auto animator = unit.GetComponent<Animator>();
    const auto counter = unit.GetComponent<BlowCounter>();
    animator->SetBool("Moving", state == "AttackRun");
    animator->Play(state);
    // The count restarts after Play, so blows from an earlier state are not charged to this one.
    // The checks then fall at 0.42, 0.52 and 0.92 s, on both sides of the blow at 0.45 and still
    // before the clip ends at 1.
    counter->blows = 0;
    RunSeconds(0.42f);
    EXPECT_EQ(counter->blows, 0) << what << " " << state << " lands early";
    RunSeconds(0.1f);
    EXPECT_EQ(counter->blows, 1) << what << " " << state << " has not landed";
    RunSeconds(0.4f);
    EXPECT_EQ(counter->blows, 1) << what << " " << state << " lands twice";
  }
};

TEST_F(HeroLooksTest, EveryKindOfWeaponHasASkinForEachLevelAndEachLooksItsOwn) {
  for (const WeaponType kind : EnumValues<WeaponType>()) {
    const std::string name(EnumName(kind));
    const auto rig = Content().Find<Rig>(RigOf(kind));
    const Skin* bare = rig->FindSkin(name);
    ASSERT_TRUE(bare) << name;

    std::set<std::string> looks;
    for (int level = 1; level <= 4; ++level) {
      const Skin* skin = rig->FindSkin(fmt::format("{}_{}", name, level));
      ASSERT_TRUE(skin) << name << " " << level;
      EXPECT_FALSE(skin->attachments.empty()) << name << " " << level;
      looks.insert(Contents(*skin));
      if (level == 1) {
        EXPECT_EQ(Contents(*skin), Contents(*bare)) << name;
      }
    }
    // The set drops duplicates, so fewer than four entries means that two levels share a look.
    EXPECT_EQ(looks.size(), 4u) << name << " shows two levels alike";
  }
}

TEST_F(HeroLooksTest, EveryWeaponsAttackLandsOnceAndNoPoseLeavesTheBounds) {
  for (const WeaponType kind : EnumValues<WeaponType>()) {
    const std::string name(EnumName(kind));
    const auto unit = MakeUnit(RigOf(kind), fmt::format("{}_4", name),
                               fmt::format("controllers/weapons/{}", name));
    for (const char* state : {"Attack", "AttackRun"})
      ExpectOneBlowAtTheRightMoment(*unit, state, name);
    ExpectEveryPoseInBounds(*unit, name);
  }
}

TEST_F(HeroLooksTest, ASummonFightsFlinchesAndFallsInAClipNamedDeath) {
  for (const char* summon : {"Barbarian", "Valkyrie"}) {
    const auto unit = MakeUnit(summon, "", fmt::format("controllers/summons/{}", summon));
    for (const char* state : {"Attack", "AttackRun"})
      ExpectOneBlowAtTheRightMoment(*unit, state, summon);
    ExpectEveryPoseInBounds(*unit, summon);

    const auto animator = unit->GetComponent<Animator>();
    // The AttackRun check above leaves Moving set, so it is cleared before the unit is put in
    // Idle.
    animator->SetBool("Moving", false);
    animator->Play("Idle");
    animator->SetTrigger("OnDamaged");
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Hurt") << summon;
    RunSeconds(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << summon;

    animator->SetBool("IsDead", true);
    RunFrames();
    // The clip's name is checked here, not the state's as above, so a summon's controller may call
    // the state what it likes.
    EXPECT_EQ(animator->CurrentClip()->Name(), "Death") << summon;
  }
}

}  // namespace
}  // namespace keepward
