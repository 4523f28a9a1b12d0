#include <gmock/gmock.h>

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

}  // namespace
}  // namespace keepward
