#include "app/GamePlatform.h"

#include "app/BuildInfo.h"
#include "app/ContentTypes.h"

namespace keepward {
namespace {

/// The installed game's content and baked files beside its binary, or nothing for a game that runs
/// where it was built.
std::filesystem::path InstalledData() {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path data =
      (binary.parent_path() / BuildInfo::InstalledDataBesideBinary()).lexically_normal();
  return std::filesystem::is_directory(data / "content", error) ? data : std::filesystem::path();
}

}  // namespace

Platform GamePlatform() {
  Platform platform;
  if (const std::filesystem::path installed = InstalledData(); !installed.empty()) {
    platform.contentDirs = {installed / "content"};
    platform.bakedDirs = {installed / "baked"};
  } else {
    platform.contentDirs = {BuildInfo::ContentDir()};
    platform.bakedDirs = {BuildInfo::BakedDir()};
  }
  platform.registerTypes = RegisterContentTypes;
  return platform;
}

Platform GamePlatformWithFixtures() {
  Platform platform = GamePlatform();
  platform.contentDirs.push_back(BuildInfo::FixturesDir());
  platform.bakedDirs.push_back(BuildInfo::BakedFixturesDir());
  return platform;
}

}  // namespace keepward
