#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "app/BuildInfo.h"
#include "engine/audio/SoundFile.h"

namespace keepward {
namespace {

TEST(BakedSoundTest, EverySoundIsAudibleUnclippedAndEndsWhereItBegins) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(BuildInfo::BakedDir()) / "audio")) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path());
    SoundFile sound(entry.path());
    const std::vector<int16_t> samples = sound.Read(sound.Frames(), false);
    const auto [lowest, highest] = std::minmax_element(samples.data(), &samples.back() + 1);
    const int peak = std::max<int>(-*lowest, *highest);
    EXPECT_GT(peak, 2000);
    EXPECT_LT(peak, 29300) << "1 dB below full scale";
    // A step here is a click: at the seam of a loop, or as an effect falls silent.
    EXPECT_NEAR(samples.front(), samples[samples.size() - sound.Channels()], 300);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A track that is short repeats too plainly; one that is quieter than the others, often because its
// peaks held back its levelling, makes the player reach for the volume when the music changes.
TEST(BakedSoundTest, EveryTrackLastsAMinuteAndIsAsLoudAsTheOthers) {
  std::map<std::string, double> decibels;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(BuildInfo::BakedDir()) / "audio" / "music")) {
    SCOPED_TRACE(entry.path());
    SoundFile sound(entry.path());
    EXPECT_EQ(sound.Channels(), 2);
    EXPECT_GE(sound.Frames(), 60 * sound.SampleRate());
    double energy = 0;
    const std::vector<int16_t> samples = sound.Read(sound.Frames(), false);
    for (const int16_t sample : samples) energy += double(sample) * sample;
    decibels[entry.path().stem()] =
        10 * std::log10(energy / double(samples.size()) / (32768.0 * 32768));
  }
  ASSERT_FALSE(decibels.empty());
  const auto [quietest, loudest] = std::minmax_element(
      decibels.begin(), decibels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_LE(loudest->second - quietest->second, 2)
      << quietest->first << " is " << quietest->second << " dBFS, " << loudest->first << " "
      << loudest->second;
}

}  // namespace
}  // namespace keepward
