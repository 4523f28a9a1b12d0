/*
 * Plays sources at chosen offsets from the camera and checks the volume and pan they are given,
 * what is then heard, and how many limited sounds may start close together. The fixture makes the
 * camera controller and the sound manager and runs frames before any sound is asked for. The tests
 * reach the manager through its static instance.
 */
#include "menus/audio/SoundManager.h"
#include "menus/settings/GameOptions.h"
#include "support/Ear.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class SoundManagerTest : public WorldTest {
 protected:
  SoundManagerTest() {
    // The level camera stays within the map it frames, as the origin is.
    Make("components: {CameraController: {}}");
    Make("components: {SoundManager: {}}");
    RunFrames();
  }

  static Ref<AudioSource> SourceFromCamera(Vec2 offset) {
    const auto object = Make("components: {AudioSource: {clip: test/tone}}");
    object->SetPosition(offset);
    return object->GetComponent<AudioSource>();
  }
  static bool PlaysLimited() {
    // A new source for each call, so that its playing tells of this request and not of an earlier
    // one.
    const auto source = SourceFromCamera({0, 0});
    SoundManager::Instance->PlaySoundLimited(source, 1);
    return source->IsPlaying();
  }
};

TEST_F(SoundManagerTest, DistanceFadesAndOffsetPans) {
  const struct {
    Vec2 offset;
    float volume;
    // The volumes fit a straight fade from 1 at a distance of 10 to 0 at 30, and the pan is x / 30
    // held within -1 and 1. The offset (-12, 16) is 20 away, so it gets (30 - 20) / 20 = 0.5 and
    // -12 / 30 = -0.4; -45 would give -1.5 and stops at -1.
    float pan;
  } cases[] = {{{0, 10}, 1, 0},          {{0, -20}, 0.5f, 0}, {{15, 0}, 0.75f, 0.5f},
               {{-12, 16}, 0.5f, -0.4f}, {{0, 30}, 0, 0},     {{-45, 0}, 0, -1}};
  for (const auto& [offset, volume, pan] : cases) {
    const auto source = SourceFromCamera(offset);
    SoundManager::Instance->PlaySound(source, 1);
    EXPECT_FLOAT_EQ(source->Volume(), volume);
    EXPECT_FLOAT_EQ(source->Pan(), pan);
  }
}

TEST_F(SoundManagerTest, ThePlayerHearsTheSideThePitchAndTheVolumeSetting) {
  const Ear ear;
  const auto listen = [&] {
    SoundManager::Instance->PlaySound(SourceFromCamera({9, 0}), 2);
    Recording heard = ear.Listen(0.4f);
    // Heard and thrown away, so that the end of this sound does not run into the next recording.
    ear.Listen(0.2f);
    return heard;
  };
  const Recording full = listen();
  EXPECT_GT(full.RightLevel(), full.LeftLevel() * 1.3f);
  EXPECT_NEAR(full.Frequency(), 880, 10);
  GameOptions::Get().ChangeSoundVolume(0.5f);
  EXPECT_NEAR(listen().Level() / full.Level(), 0.414, 0.01);
  GameOptions::Get().ChangeSoundVolume(0);
  EXPECT_TRUE(listen().IsSilent());
}

TEST_F(SoundManagerTest, ThreeLimitedSoundsShareHalfASecondOfGameTime) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PlaysLimited());
  EXPECT_FALSE(PlaysLimited());
  // Two seconds of frames at scale 0 must not free a place. After that 0.45 seconds of game time
  // are too few, and 0.55 are enough.
  Time::SetScale(0);
  RunSeconds(2);
  Time::SetScale(1);
  RunSeconds(0.45f);
  EXPECT_FALSE(PlaysLimited());
  RunSeconds(0.1f);
  EXPECT_TRUE(PlaysLimited());
}

}  // namespace
}  // namespace keepward
