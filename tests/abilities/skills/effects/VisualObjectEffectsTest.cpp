/*
 * Checks where skill visuals lie, how large they are and when they vanish. The beam borrows its
 * visuals from the SFX pool, while the arrow, the aura and the hero's veil use copies that are
 * kept and shown again, so Shown looks among the pool's children and Copies searches the scene by
 * name. Each test starts an effect from a YAML definition with a recorded cast, then moves,
 * cancels or switches off the caster. Switching off matters throughout, since a visual must not
 * outlive the cast of a unit that has gone.
 */
#include "abilities/skills/effects/EffectTest.h"
#include "abilities/skills/effects/VisualObjectEffects.h"
#include "core/feedback/SFXPoolManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Find.h"

namespace keepward {
namespace {

using testing::IsEmpty;

// Compares the distance between two points with a tolerance, since vectors worked out through
// angles seldom match exactly.
MATCHER_P2(Near, expected, tolerance, "") { return Distance(arg, expected) < tolerance; }

class VisualObjectEffectsTest : public EffectTest {
 protected:
  static std::vector<Ref<SceneObject>> Shown() {
    std::vector<Ref<SceneObject>> shown;
    for (const auto& effect : SFXPoolManager::Instance->GetObject()->Children()) {
      if (effect->IsActiveSelf()) shown.push_back(effect);
    }
    return shown;
  }
  /// The copies of that template in the scene, shown or not.
  static std::vector<Ref<SceneObject>> Copies(std::string_view name) {
    // Hidden copies count too: a kept copy that is inactive must still be found, or a test could
    // not tell reuse from a new copy.
    std::vector<Ref<SceneObject>> copies;
    for (const auto& object : FindAllOfType<SpriteRenderer>(Inactive::Include)) {
      if (object->GetObject()->Name() == name) copies.push_back(object->GetObject());
    }
    return copies;
  }

  TestUnit caster = Hero({0, 0});
};

TEST_F(VisualObjectEffectsTest, ABeamLiesAlongTheAimShortenedWhereItPointsUpTheScreen) {
  // The weapon's height, from which the beam's origin is worked out: 0.5 - 0.6 / 2 = 0.2.
  caster.target->center = {0, 0.5f};
  const auto beam = Define<SpawnDirectionTargetedPrefabEffect>(
      "{type: SpawnDirectionTargetedPrefabEffect, sfxSO: SwordBeam, destroyDelay: 0.3, "
      "scaleY: 0.6, offSetX: 0.2}");
  Start(beam, Record(caster.object, {{SkillStat::Size, 4}}, {}, {10, 0}));
  EXPECT_EQ(reports, 1) << "at once";
  ASSERT_EQ(Shown().size(), 1u);
  // The origin lies scaleY / 2 back from the weapon toward the feet: (0, 0.2).
  EXPECT_THAT(Shown()[0]->Position(), Near(Vec2(2.2f, 0.2f), 1e-4f));
  // offSetX moves the centre out, 4 / 2 + 0.2 = 2.2, and is taken off the length, 4 - 0.2 = 3.8.
  EXPECT_NEAR(Shown()[0]->LocalScale().x, 3.8f, 1e-4f);
  EXPECT_NEAR(Shown()[0]->LocalScale().y, 0.6f, 1e-4f);
  RunSeconds(0.35f);
  EXPECT_THAT(Shown(), IsEmpty());

  Start(beam, Record(caster.object, {{SkillStat::Size, 4}}, {{SkillMod::DuplicateBehindEffect, 1}},
                     {0, 10}));
  ASSERT_EQ(Shown().size(), 2u);
  // Straight up, the centre still lies 2.2 from the origin, 0.2 + 2.2 = 2.4; only the length is
  // divided by 1.414. The one behind lies at 0.2 - 2.2 = -2.
  EXPECT_THAT(Shown()[0]->Position(), Near(Vec2(0, 2.4f), 1e-4f));
  EXPECT_NEAR(Shown()[0]->LocalScale().x, 3.8f / 1.414f, 1e-3f);
  EXPECT_NEAR(Shown()[0]->Rotation(), 90, 1e-3f);
  EXPECT_THAT(Shown()[1]->Position(), Near(Vec2(0, -2.0f), 1e-4f)) << "the second points back";
  EXPECT_NEAR(Shown()[1]->Rotation(), -90, 1e-3f);

  // Far less than the 0.3 s delay has passed, so only the caster's going can have hidden the two
  // beams.
  caster.object->SetActive(false);
  RunFrames();
  EXPECT_THAT(Shown(), IsEmpty()) << "given back when the caster's return cuts the wait off";
}

TEST_F(VisualObjectEffectsTest, ARotatingVisualFollowsTheCasterTowardTheAimThenHides) {
  const auto arrow = Define<SpawnRotatePrefabEffect>(
      "{type: SpawnRotatePrefabEffect, prefabToSpawn: effects/skills/AimArrow, destroyDelay: 1, "
      "followTarget: true, offSetX: 0.5}");
  const float started = Time::Now();
  Start(arrow, Record(caster.object, {{SkillStat::Size, 2}}, {{SkillMod::DuplicateBehindEffect, 1}},
                      {4, 4}));
  const auto copies = Copies("AimArrow");
  ASSERT_EQ(copies.size(), 2u);
  const Ref<SceneObject> forward = copies[0];
  const Ref<SceneObject> backward = copies[1];
  // The shortening grows with the sine of the aim's angle: none when level, a full division by
  // 1.414 when upright. At 45 degrees 2 becomes about 1.586, and the centre lies 1.586 / 2 + 0.5 =
  // 1.293 out. Unlike the beam's, this length is not reduced by offSetX.
  const float shortened = 2 * (1 - 0.70711f * (1 - 1 / 1.414f));
  EXPECT_NEAR(forward->Rotation(), 45, 1e-3f);
  // Angles are compared as plain numbers, with no wrapping: 45 + 180 = 225 passes where -135 would
  // not.
  EXPECT_NEAR(backward->Rotation(), 225, 1e-3f);
  const Vec2 diagonal = Normalized(Vec2(1, 1));
  EXPECT_THAT(forward->Position(), Near(diagonal * (shortened / 2 + 0.5f), 1e-3f));
  EXPECT_THAT(backward->Position(), Near(-diagonal * (shortened / 2 + 0.5f), 1e-3f));
  EXPECT_NEAR(forward->LocalScale().x, shortened, 1e-3f);

  // The aim (4, 4) is now level with the caster and to his left, so the arrow has its full length
  // of 2 and lies 2 / 2 + 0.5 = 1.5 from him.
  caster.object->SetPosition({8, 4});
  RunFrames(2);
  EXPECT_NEAR(forward->Rotation(), 180, 1e-3f) << "turned toward the aim from where it now is";
  EXPECT_THAT(forward->Position(), Near(Vec2(8 - 1.5f, 4), 1e-3f));
  ASSERT_TRUE(RunUntil([&] { return !forward->IsActiveSelf(); }, 1.1f));
  EXPECT_FALSE(backward->IsActiveSelf());
  EXPECT_NEAR(Time::Now() - started, 1, 0.05f);
  EXPECT_EQ(reports, 0) << "one frame after it hides";
  RunFrames();
  EXPECT_EQ(reports, 1);

  // Without the duplicate mod only the forward copy is shown again; the backward one is kept but
  // stays hidden.
  Start(arrow, Record(caster.object, {{SkillStat::Size, 2}}, {}, {4, 4}));
  EXPECT_EQ(Copies("AimArrow").size(), 2u) << "the caster's copies serve again";
  EXPECT_TRUE(forward->IsActiveSelf());
  EXPECT_FALSE(backward->IsActiveSelf());
  // No frame is run before the check, so the hiding has to happen within SetActive itself.
  caster.object->SetActive(false);
  EXPECT_FALSE(forward->IsActiveSelf()) << "hidden when the caster's return cuts it off";
}

TEST_F(VisualObjectEffectsTest, AnAuraIsTheSizeOfTheSkillsAreaAndHidesWhenTheCastEnds) {
  const auto aura = Define<SpawnScaleFollowUserEffect>(
      "{type: SpawnScaleFollowUserEffect, prefabToSpawn: effects/skills/HealAura, "
      "effectPosition: Ground, followTarget: true}");
  const TestUnit other = Hero({5, 0});
  // The record is kept so that the running cast can be cancelled through it below.
  const auto data = Record(caster.object, {{SkillStat::Size, 3}, {SkillStat::Duration, 2}});
  Start(aura, data);
  ASSERT_EQ(Copies("HealAura").size(), 1u);
  const Ref<SceneObject> visual = Copies("HealAura")[0];
  EXPECT_EQ(visual->LocalScale(), Vec2(3, 3));
  caster.object->SetPosition({1, 1});
  RunFrames();
  EXPECT_EQ(visual->Position(), Vec2(1, 1));
  Start(aura, Record(other.object, {{SkillStat::Size, 1}, {SkillStat::Duration, 2}}));
  EXPECT_EQ(Copies("HealAura").size(), 2u) << "a copy for each caster";

  data->CancelSkill();
  RunFrames();
  EXPECT_FALSE(visual->IsActiveSelf()) << "cancelled: hidden at the next frame";
  // Only the cancelled cast has reported; the other caster's aura is still within its 2 s.
  EXPECT_EQ(reports, 1);

  Start(aura, Record(other.object, {{SkillStat::Size, 1}, {SkillStat::Duration, 2}}));
  other.object->SetActive(false);
  RunFrames();
  for (const auto& copy : Copies("HealAura")) {
    EXPECT_FALSE(copy->IsActiveSelf()) << "none is left shown by a caster that went";
  }
}

TEST_F(VisualObjectEffectsTest, TheHerosVisualIsOneOnHisBodyThatTheFirstCastToEndHides) {
  caster.object->SetTag("Player");
  // The body is mirrored and its parent is scaled by 2, so a child must undo a scale of (-2, 2) to
  // appear at its own size.
  const Ref<SceneObject> body = Make("scale: [-1, 1]", caster.object);
  body->SetName("CharacterGFX");
  caster.object->SetLocalScale({2, 2});
  const auto veil = Define<SpawnPrefabHero>(
      "{type: SpawnPrefabHero, vfxPrefab: effects/skills/AimArrow, effectPosition: Ground}");
  Start(veil, Record(caster.object, {{SkillStat::Duration, 1}}));
  const auto copies = Copies("AimArrow");
  ASSERT_EQ(copies.size(), 1u);
  const Ref<SceneObject> visual = copies[0];
  EXPECT_EQ(visual->Parent(), body);
  EXPECT_EQ(visual->WorldScale(), Vec2(1, 1)) << "its own size, whatever the hero's";

  // The casts start at 0 and 0.5 s and last 1 s each. At 1.05 s the first has ended and hidden the
  // shared visual, though the second runs on to 1.5 s and still reports.
  RunSeconds(0.5f);
  caster.object->SetPosition({3, 0});
  Start(veil, Record(caster.object, {{SkillStat::Duration, 1}}));
  EXPECT_EQ(Copies("AimArrow").size(), 1u);
  RunSeconds(0.55f);
  EXPECT_FALSE(visual->IsActiveSelf()) << "the first cast has ended";
  EXPECT_EQ(reports, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(reports, 2);

  Start(veil, Record(caster.object, {{SkillStat::Duration, 1}}));
  // Off and on again with no frame between, so the visual cannot be left over for a later update
  // to hide.
  caster.object->SetActive(false);
  caster.object->SetActive(true);
  EXPECT_FALSE(visual->IsActiveSelf()) << "a cast cut off shows nothing in the hero's next life";
}

}  // namespace
}  // namespace keepward
