/*
 * Plays short and long clips through sources and the audio system, and judges them in two ways.
 * Without an Ear, time passes by running frames and IsPlaying is the evidence; with one, Listen
 * advances the sound itself and returns a recording to measure. Listening therefore consumes the
 * clip, and the durations in a test add up to a position in it. An Ear is made before the sources
 * it is to hear.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Random.h"
#include "support/Ear.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class AudioSourceTest : public WorldTest {
 protected:
  // The fields land on the second line of the content, which is where the test of a missing sound
  // expects its error.
  static Ref<AudioSource> Source(std::string_view fields = "clip: test/tone") {
    return Make(fmt::format("components:\n  AudioSource: {{{}}}", fields))
        ->GetComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, AMissingSoundIsReportedWithItsLine) {
  EXPECT_THAT([] { Source("clip: test/nothing"); },
              testing::ThrowsMessage<ContentError>(
                  testing::HasSubstr(":2: there is no sound 'test/nothing'")));
}

TEST_F(AudioSourceTest, WithoutADeviceItPlaysForTheClipsLengthInRealTime) {
  const auto source = Source("clip: test/tone, pitchVariation: 0.01");
  EXPECT_NEAR(source->Clip().Length(), 1, 0.01);
  // A copy of the shared generator. If playing with a pitch variation drew from the shared one,
  // the two would give different bits at the end.
  RandomGenerator untouched = Random::Source();
  Time::SetScale(0);

  source->Play();
  RunSeconds(0.5f);
  source->Pause();
  RunSeconds(2);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  source->SetPitch(2);
  // Half of the one-second clip is left, and at pitch 2 it lasts 0.25 s: still playing after 0.2
  // s, over after 0.3 s. The two paused seconds do not count.
  RunSeconds(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  EXPECT_FALSE(source->IsPlaying()) << "a finished clip stays finished";
  source->Play();
  RunSeconds(3);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}

TEST_F(AudioSourceTest, VolumePitchAndPanAreHeardWhileItPlays) {
  const Ear ear;
  const auto source = Source("clip: test/tone, loop: true, playOnEnable: true");
  const auto listen = [&] {
    ear.Listen(0.05f);  // Changes are faded in.
    return ear.Listen(0.2f);
  };
  const Recording plain = listen();
  EXPECT_NEAR(plain.Frequency(), 440, 6);
  EXPECT_GT(plain.Level(), 0.1f);
  EXPECT_NEAR(plain.LeftLevel() / plain.RightLevel(), 1, 0.01);

  source->SetVolume(0.25f);
  source->SetPitch(1.5f);
  const Recording changed = listen();
  EXPECT_NEAR(changed.Level() / plain.Level(), 0.25, 0.01);
  // 440 Hz times 1.5 is 660 Hz.
  EXPECT_NEAR(changed.Frequency(), 660, 6);

  source->SetPan(-1);
  const Recording left = listen();
  EXPECT_LT(left.RightLevel(), left.LeftLevel() * 0.05f);
  source->SetPan(0.5f);
  const Recording halfRight = listen();
  // Both limits matter: halfway to the right must differ from the centre, yet leave the left side
  // audible.
  EXPECT_GT(halfRight.RightLevel(), halfRight.LeftLevel() * 1.5f);
  EXPECT_LT(halfRight.RightLevel(), halfRight.LeftLevel() * 4);
}

TEST_F(AudioSourceTest, ResumeOnlyWakesAPausedSource) {
  const Ear ear;
  for (const char* clip : {"clip: test/tone", "clip: test/organ"}) {
    SCOPED_TRACE(clip);
    const auto source = Source(clip);
    const auto isHeard = [&] {
      ear.Listen(0.05f);
      return !ear.Listen(0.05f).IsSilent();
    };
    source->Resume();
    EXPECT_FALSE(isHeard());

    source->Play();
    EXPECT_TRUE(isHeard());
    source->Pause();
    // Seven seconds outlast both clips, of one and six seconds. Had the clip run on silently while
    // paused, nothing would be left to hear after Resume.
    ear.Listen(7);
    EXPECT_FALSE(isHeard());
    source->Resume();
    EXPECT_TRUE(isHeard());

    source->Stop();
    // Pausing a stopped source must not make it paused, or the Resume that follows would start it.
    source->Pause();
    source->Resume();
    EXPECT_FALSE(isHeard() || source->IsPlaying());
  }
}

TEST_F(AudioSourceTest, SwitchingItOffEndsItsClipButNotItsOneShots) {
  const Ear ear;
  const auto source = Source("clip: test/tone, loop: true, playOnEnable: true");
  source->PlayOneShot(source->Clip());
  source->GetObject()->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The one-shot lasts about a second, so it accounts for this sound; the silence after it shows
  // that the looping clip has ended and that Play did nothing while the object was off.
  EXPECT_GT(ear.Listen(1.1f).Level(), 0.1f);
  EXPECT_TRUE(ear.Listen(0.1f).IsSilent());
}

TEST_F(AudioSourceTest, StreamedMusicLoopsToTheSampleWithoutAnyFrames) {
  const Ear ear;
  const auto music = Source("clip: test/organ, loop: true, playOnEnable: true");
  ASSERT_FLOAT_EQ(music->Clip().Length(), 6) << "two whole bars";
  // Starting three seconds in puts the loop's seam in the middle of each six-second recording. As
  // that is also the clip's length, the two recordings should match sample for sample.
  ear.Listen(3);
  const Recording first = ear.Listen(6);
  const Recording second = ear.Listen(6);
  EXPECT_GT(first.Level(), 0.05f);
  float mismatch = 0;
  float steepest = 0;
  for (size_t i = 1; i < first.left.size(); ++i) {
    mismatch = std::max(mismatch, std::abs(first.left[i] - second.left[i]));
    steepest = std::max(steepest, std::abs(first.left[i] - first.left[i - 1]));
  }
  EXPECT_LT(mismatch, 1e-3f);
  EXPECT_LT(steepest, first.Peak() / 3) << "a click at the seam";

  music->SetLoop(false);
  // 3 + 6 + 6 = 15 seconds have been heard, which is two rounds and a half, so three seconds
  // remain once looping is off.
  ear.Listen(3.1f);
  EXPECT_TRUE(ear.Listen(1).IsSilent());
}

TEST_F(AudioSourceTest, ACrowdOfEffectsNeitherClipsNorEvictsTheMusic) {
  const Ear ear;
  const AudioClip tone = AudioClip::Named("test/tone");
  Audio().PlayOneShot(tone, {.volume = 0.01f});
  const float one = ear.Listen(1).Level();
  for (int i = 0; i < 200; ++i) Audio().PlayOneShot(tone, {.volume = 0.01f});
  // Equal tones started together add up, so the ratio of levels counts the voices. The low volume
  // keeps their sum from reaching full scale.
  EXPECT_NEAR(ear.Listen(1).Level() / one, Mixer::kMaxVoices, 1);

  Source("clip: test/organ, playOnEnable: true");
  for (int i = 0; i < 200; ++i) Audio().PlayOneShot(tone);
  EXPECT_LE(ear.Listen(1.5f).Peak(), 1.001f);
  // The tones ended after about a second, so what is still heard now is the music.
  EXPECT_FALSE(ear.Listen(0.1f).IsSilent());
}

}  // namespace
}  // namespace keepward
