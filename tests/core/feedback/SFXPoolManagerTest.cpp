/*
 * Follows pooled effects through their whole life: handed out, played, ended, parked and handed
 * out again. Object identity is what most checks compare, since reuse shows in getting the same
 * object back. Whether a foreign object is kept or destroyed depends on InitializeScene having run
 * before it is returned.
 */
#include "core/data/SFXListSO.h"
#include "core/feedback/SFXPoolManager.h"
#include "support/FeedbackTest.h"

namespace keepward {
namespace {

class SFXPoolManagerTest : public FeedbackTest {
 protected:
  // Member initializers run after the base fixture's constructor, so the pool must already exist
  // by then.
  Ref<SFXPoolManager> pool = SFXPoolManager::Instance;
  Ref<SFXSO> explosion = Content().Find<SFXSO>("Explosion");
};

TEST_F(SFXPoolManagerTest, EveryEffectOfTheCatalogueEndsByItselfAndIsReusedAtItsNewScale) {
  for (const Ref<SFXSO>& sfx : Content().Catalogue<SFXListSO>()->sfxList) {
    SCOPED_TRACE(sfx->sfxId);
    const Vec2 authored = sfx->effectTemplate.Root()->LocalScale();
    const auto effect = pool->GetSFX(sfx, {2, 3}, 3);
    RunFrames(5);
    EXPECT_TRUE(effect->IsActiveSelf());
    EXPECT_EQ(effect->Position(), Vec2(2, 3));
    ASSERT_TRUE(RunUntil([&] { return !effect->IsActiveSelf(); }, 2));
    EXPECT_EQ(effect->Position(), Vec2(999, 999));

    EXPECT_EQ(pool->GetSFX(sfx, {0, 0}, 2), effect);
    // The scale starts again from the template. Applied to the previous use it would be authored x
    // 3 x 2.
    EXPECT_EQ(effect->LocalScale(), authored * 2.0f);
    RunFrames(5);
    EXPECT_TRUE(effect->IsActiveSelf());
  }
}

TEST_F(SFXPoolManagerTest, AnEffectReturnedTwiceIsNotHandedToTwoUsers) {
  const auto first = pool->GetSFX(explosion, {0, 0});
  const auto second = pool->GetSFX(explosion, {0, 0});
  pool->ReturnAllToPool();
  // Had this second return queued the object again, the third request below would hand out the
  // first effect while it is in use.
  pool->ReturnToPool(first, explosion);

  EXPECT_EQ(pool->GetSFX(explosion, {0, 0}), first);
  EXPECT_EQ(pool->GetSFX(explosion, {0, 0}), second);
  EXPECT_THAT(pool->GetSFX(explosion, {0, 0}), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(SFXPoolManagerTest, AStrangerIsDestroyedUnlessStartUpMadeAPoolForIt) {
  const auto early = Make("extends: effects/Explosion");
  pool->ReturnToPool(early, explosion);
  pool->StartRoutine(pool->InitializeScene());
  const auto late = Make("extends: effects/Explosion");
  pool->ReturnToPool(late, explosion);
  // Destruction shows only after a frame has run; from then on the Ref tests false.
  RunFrames();
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
}

TEST_F(SFXPoolManagerTest, TheFirstPoolOutlivesItsSceneAndLaterOnesGo) {
  Content().AddFile("scenes/Next.yaml", "objects: {Pool: {extends: feedback/EffectPool}}");
  const auto effect = pool->GetSFX(explosion, {0, 0});
  LoadScene("Next");
  RunFrames();
  EXPECT_THAT(FindAllOfType<SFXPoolManager>(), testing::ElementsAre(pool));
  // The effect survives the scene change along with the pool that owns it.
  EXPECT_TRUE(effect);
}

TEST_F(SFXPoolManagerTest, AfterEffectsEndTheRightObject) {
  const auto makeWith = [](std::string_view ending) {
    return Make(fmt::format(R"(
      components: {{SFXSOHolder: {{sfx: Explosion}}}}
      children:
        Other:
        Sparks: {{extends: effects/Sparks, components: {{{}}}}})",
                            ending));
  };
  // Without this there would be no pool for the explosion, and the returned object would be
  // destroyed like any stranger.
  pool->StartRoutine(pool->InitializeScene());
  // With no target given, the component destroys the object it sits on, here Sparks, and leaves
  // the parent and Other alone.
  const auto own = makeWith("DestroyAfterEffect: {}");
  const auto other = makeWith("DestroyAfterEffect: {targetToDestroy: ../Other}");
  const auto destroyed = makeWith("DestroyParentAfterEffect: {}");
  const auto returned = makeWith("ReturnParentAfterEffect: {}");
  RunFrames(5);
  EXPECT_TRUE(destroyed && returned->IsActiveSelf());

  RunSeconds(1);
  EXPECT_TRUE(own->Find("Other") && !own->Find("Sparks"));
  EXPECT_TRUE(other->Find("Sparks") && !other->Find("Other"));
  EXPECT_FALSE(destroyed);
  // Getting this very object back proves that it went into the pool named by its SFXSOHolder.
  EXPECT_EQ(pool->GetSFX(explosion, {0, 0}), returned);
}

}  // namespace
}  // namespace keepward
