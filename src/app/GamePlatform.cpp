#include "app/GamePlatform.h"

#include "app/BuildInfo.h"
#include "app/ContentTypes.h"

namespace keepward {

Platform GamePlatform() {
  Platform platform;
  platform.contentDirs = {BuildInfo::ContentDir()};
  platform.bakedDirs = {BuildInfo::BakedDir()};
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
