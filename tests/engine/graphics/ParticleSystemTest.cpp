/*
 * Lets particle effects run through simulated frames and checks how many particles live and when
 * an effect counts as finished. Each emitter is made from a line of component text, and the fields
 * it leaves out keep their defaults, on which some of the expected counts rest.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  static Ref<ParticleSystem> Emitter(const std::string& fields, Ref<SceneObject> parent = {}) {
    return Make("components: {ParticleSystem: {" + fields + "}}", parent)
        ->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, IsAliveUntilItsChildrenHaveFinishedAndPlaysAgainWhenReactivated) {
  const auto effect = Emitter("burst: 5, duration: 0.1, lifetime: 0.2");
  const auto child =
      Emitter("burst: 3, delay: 0.5, duration: 0.1, lifetime: 0.5", effect->GetObject());
  // The parent's own burst is gone long before 0.9 seconds, but the child starts at 0.5 and its
  // particles live until about 1.0, so the parent is alive at 0.9 and finished at 1.1.
  for (int use = 0; use < 2; ++use) {
    EXPECT_TRUE(effect->IsAlive());
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 5);
    EXPECT_EQ(child->ParticleCount(), 0);
    RunSeconds(0.9f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_TRUE(effect->IsAlive());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect->IsAlive());

    effect->GetObject()->SetActive(false);
    RunFrames(use);
    effect->GetObject()->SetActive(true);
  }
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesLiveOutTheirLives) {
  const auto effect = Emitter("looping: true, playOnEnable: false, duration: 0.3, rate: 20");
  EXPECT_FALSE(effect->IsAlive());
  effect->Play();
  RunSeconds(2);
  // Twenty a second, each living one second by default, level off at about 20; half a second after
  // Stop the older half is gone.
  EXPECT_NEAR(effect->ParticleCount(), 20, 1);
  effect->Stop();
  RunSeconds(0.5f);
  EXPECT_NEAR(effect->ParticleCount(), 10, 1);
  RunSeconds(0.6f);
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleSystemTest, PlayingOnAnInactiveObjectStartsWithIt) {
  const auto marker = Emitter("playOnEnable: false, burst: 4");
  marker->GetObject()->SetActive(false);
  // With playOnEnable off, activation alone starts nothing, so this call must be remembered until
  // then.
  marker->Play();
  marker->GetObject()->SetActive(true);
  RunFrames();
  EXPECT_EQ(marker->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, OnlyRealTimeParticlesAgeWhileTheGameIsPaused) {
  Time::SetScale(0);
  const auto frozen = Emitter("burst: 1");
  const auto running = Emitter("burst: 1, realTime: true");
  RunSeconds(1.2f);
  EXPECT_EQ(frozen->ParticleCount(), 1);
  EXPECT_FALSE(running->IsAlive());
}

TEST_F(ParticleSystemTest, TrailFollowsDistanceAndLeavesTheGamesRandomSourceAlone) {
  // A copy taken before the trail exists: its next Bits match the shared source's only if the
  // trail drew nothing from that.
  RandomGenerator untouched = Random::Source();
  const auto trail = Emitter("looping: true, worldSpace: true, ratePerDistance: 10, speed: [0, 1]");
  RunFrames(5);
  EXPECT_EQ(trail->ParticleCount(), 0);
  trail->GetObject()->SetPosition({3, 0});
  RunFrames();
  EXPECT_EQ(trail->ParticleCount(), 30);
  // The bounds reach back almost to the start, so the 30 particles, 10 for each of 3 units, are
  // not all at the end of the way.
  EXPECT_TRUE(trail->Bounds().Contains({0.2f, 0}));
  EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace keepward
