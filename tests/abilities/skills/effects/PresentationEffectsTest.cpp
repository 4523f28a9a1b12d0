/*
 * Covers the effects that show or aim something: pooled visuals, feedback chains, a box that
 * replaces the cast's targets, and the caster's facing and animation. Pooled visuals are observed
 * as active children of the effect pool, along with the moment their report arrives. The box
 * leaves its result in the cast record, so its tests read the targets from there after the start.
 * The pose tests use the hero fixture, since they look at his animation parts.
 */
#include "abilities/skills/effects/EffectTest.h"
#include "abilities/skills/effects/PresentationEffects.h"
#include "abilities/skills/effects/ReTargetingBox.h"
#include "core/feedback/SFXPoolManager.h"
#include "defenders/HeroTest.h"
#include "defenders/hero/HeroAnimate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PresentationEffectsTest : public EffectTest {
 protected:
  PresentationEffectsTest() {
    // A pooled effect that goes on until it is given back, as none of the game's may.
    Content().AddFile("templates/effects_test/Glow.yaml",
                      "components: {SFXController: , ParticleSystem: {looping: true, rate: 5}}");
    Content().AddFile("definitions/effects_test/Glow.yaml",
                      "{type: SFXSO, sfxId: Glow, effectTemplate: effects_test/Glow, "
                      "hitPosition: Ground}");
    // Its time comes from the cast's Duration stat, so each test sets through the record how long
    // it shows.
    roar = Define<SpawnSFXEffect>(
        "{type: SpawnSFXEffect, sfxSO: effects_test/Glow, useSkillDuraction: true, "
        "followTarget: true}");
  }

  /// The pooled effects that are out.
  static std::vector<Ref<SceneObject>> Shown() {
    std::vector<Ref<SceneObject>> shown;
    for (const auto& effect : SFXPoolManager::Instance->GetObject()->Children()) {
      if (effect->IsActiveSelf()) shown.push_back(effect);
    }
    return shown;
  }

  Ref<SpawnSFXEffect> roar;
  TestUnit caster = Hero({0, 0});
};

TEST_F(PresentationEffectsTest, APooledEffectShowsForTheSkillsDurationAtTheCastersFeet) {
  Start(roar, Record(caster.object, {{SkillStat::Duration, 3}}));
  ASSERT_EQ(Shown().size(), 1u);
  const Ref<SceneObject> effect = Shown()[0];
  EXPECT_EQ(effect->Position(), Vec2(0, 0));
  caster.object->SetPosition({1, 2});
  RunFrames(2);
  EXPECT_EQ(effect->Position(), Vec2(1, 2)) << "it follows";
  // Two frames and 2.9 seconds stay short of the duration of 3, and the next 0.1 crosses it. The
  // report comes when the effect goes back, not when it appears.
  RunSeconds(2.9f);
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(reports, 0);
  RunSeconds(0.1f);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(reports, 1);
}

TEST_F(PresentationEffectsTest, APooledEffectGoesBackWhenTheCastIsCancelledOrCutOff) {
  const auto cancelled = Record(caster.object, {{SkillStat::Duration, 3}});
  Start(roar, cancelled);
  RunFrames();
  // A cancelled cast still reports, as whoever started it goes on counting.
  cancelled->CancelSkill();
  RunFrames();
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(reports, 1);

  Start(roar, Record(caster.object, {{SkillStat::Duration, 3}}));
  RunFrames();
  ASSERT_EQ(Shown().size(), 1u);
  // Switching the caster off cuts the effect short by another path than a cancel, and the visual
  // must go back on this one too.
  caster.object->SetActive(false);
  RunFrames();
  EXPECT_THAT(Shown(), IsEmpty()) << "no looping effect is left on the map";

  caster.object->SetActive(true);
  Start(Define<SpawnSFXEffect>("{type: SpawnSFXEffect, sfxSO: effects_test/Glow, duration: 0}"),
        Record(caster.object, {{SkillStat::Duration, 3}}));
  EXPECT_THAT(Shown(), IsEmpty()) << "no time at all: back at once";
  // One report is from the cancelled cast and one from the effect of no duration; the cast cut off
  // with its caster added none.
  EXPECT_EQ(reports, 2);
}

TEST_F(PresentationEffectsTest, ItMayShowAtTheTargetedPointScaledByTheSkillsSize) {
  // The duration is the definition's own here, as the record has none. Position and scale come
  // from the cast: the aimed point (4, 1) and the Size of 3.
  Start(Define<SpawnSFXEffect>("{type: SpawnSFXEffect, sfxSO: SummonCircle, duration: 0.3, "
                               "useTargetedPosition: true, aoEScaleWithSize: true}"),
        Record(caster.object, {{SkillStat::Size, 3}}, {}, {4, 1}));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->Position(), Vec2(4, 1));
  EXPECT_FLOAT_EQ(Shown()[0]->LocalScale().x, 3);
}

TEST_F(PresentationEffectsTest, AFeedbackChainIsMadeOnceAndPlayedAtEachCast) {
  const auto horn = Define<PlayFeedbacksEffect>(
      "{type: PlayFeedbacksEffect, prefabFeedbacksTransform: feedback/chains/TauntCall}");
  const auto chains = [] { return FindAllOfType<FeedbackPlayer>(); };
  // Counted beforehand because the scene may hold other players; only the difference tells whether
  // a chain was made.
  const std::size_t before = chains().size();
  Start(horn, Record(caster.object, {}));
  ASSERT_EQ(chains().size(), before + 1);
  // Takes the last player found as the one just made, which relies on the search listing newer
  // objects last.
  const Ref<FeedbackPlayer> player = chains().back();
  EXPECT_TRUE(player->IsPlaying());
  RunSeconds(2);
  EXPECT_FALSE(player->IsPlaying());
  Start(horn, Record(caster.object, {}));
  // The count stays the same and the same player runs again, so a second cast reuses the chain
  // rather than adding one.
  EXPECT_EQ(chains().size(), before + 1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(reports, 2);
}

class ReTargetingBoxTest : public EffectTest {
 protected:
  std::vector<Ref<SceneObject>> Box(std::string_view fields, const Mods& mods = {}) {
    const auto box = Define<ReTargetingBox>(fmt::format("{{type: ReTargetingBox, {}}}", fields));
    // The record is kept in the fixture so that a test can read its targets again later. The aim
    // at (10, 0) makes the box run to the right along the x axis.
    data = Record(caster.object, {{SkillStat::Size, 6}}, mods, {10, 0});
    Start(box, data);
    return data->GetTargets();
  }

  TestUnit caster = Hero({0, 0});
  TestUnit ahead = Enemy({3, 0});
  TestUnit aside = Enemy({3, 0.8f});
  TestUnit behind = Enemy({-3, 0});
  TestUnit close = Enemy({0.1f, 0});
  TestUnit ally = Hero({2, 0});
  std::shared_ptr<SkillData> data;
};

TEST_F(ReTargetingBoxTest, TheTargetsBecomeThoseInABoxFromTheCasterTowardItsAim) {
  EXPECT_THAT(Box("aoeWidth: 1"), UnorderedElementsAre(ahead.object, close.object));
  EXPECT_EQ(reports, 1);
  // The mod adds a second box on the far side of the caster, which brings in the unit at -3. The
  // one at 0.1 lies in both and must not be doubled.
  EXPECT_THAT(Box("aoeWidth: 1", {{SkillMod::DuplicateBehindEffect, 1}}),
              UnorderedElementsAre(ahead.object, close.object, behind.object))
      << "a unit in both boxes comes once";
  // The width is the whole breadth of the box: 2 reaches 1 to either side and takes in the unit at
  // 0.8, while 1 reaches only 0.5.
  EXPECT_THAT(Box("aoeWidth: 2"), UnorderedElementsAre(ahead.object, aside.object, close.object));
}

TEST_F(ReTargetingBoxTest, WithoutFriendlyFireOnlyThoseTheCasterMayTargetCount) {
  ahead.target->SwitchUntargetable(true);
  EXPECT_THAT(Box("aoeWidth: 1"), ElementsAre(close.object));
  // Friendly fire drops the whole question of who may be targeted, so besides the ally it lets in
  // the caster himself and the enemy made untargetable.
  EXPECT_THAT(Box("aoeWidth: 1, friendlyFire: true"),
              UnorderedElementsAre(caster.object, close.object, ally.object, ahead.object));
}

TEST_F(ReTargetingBoxTest, EachReadingSearchesTheBoxAgainFromWhereTheCastWas) {
  Box("aoeWidth: 1");
  caster.object->SetPosition({0, 5});
  behind.object->SetPosition({5, 0});
  close.health->Damage(100);
  // Reading the targets runs the search anew, so the dead unit drops out and the one moved to (5,
  // 0) comes in. The box itself stays at the cast's origin although the caster has moved to (0,
  // 5).
  EXPECT_THAT(data->GetTargets(), UnorderedElementsAre(ahead.object, behind.object));
}

class CasterPoseEffectsTest : public HeroTest {};

TEST_F(CasterPoseEffectsTest, TheHeroTurnsTowardTheAimAndPlaysTheTrigger) {
  MakeHero({0, 0});
  const auto look = hero->GetComponent<HeroAnimate>();
  Content().AddFile("definitions/effects_test/Orient.yaml", "{type: OrientToTargetEffect}");
  Content().AddFile("definitions/effects_test/Flinch.yaml",
                    "{type: TriggerAnimationEffect, animationTrigger: OnDamaged}");
  int reports = 0;
  const auto cast = [&](const char* effect, Vec2 point) {
    auto data = std::make_shared<SkillData>(hero);
    data->SetTargetedPoint(point);
    Content().Find<EffectStrategy>(effect)->StartEffect(data, [&] { ++reports; });
  };
  cast("effects_test/Orient", {3, 1});
  EXPECT_TRUE(look->IsFacingRight());
  cast("effects_test/Orient", {-3, 1});
  EXPECT_FALSE(look->IsFacingRight());
  cast("effects_test/Flinch", {0, 0});
  // No frame runs between the cast and this check, so it sees the trigger just as the effect left
  // it.
  EXPECT_TRUE(hero->GetComponentInChildren<Animator>()->IsTriggerSet("OnDamaged"));
  EXPECT_EQ(reports, 3) << "each at once";
}

}  // namespace
}  // namespace keepward
