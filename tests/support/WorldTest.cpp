/*
 * Gives a test its own world and data folder, and turns logged failures into test failures. The
 * constructor listens to the log before it starts the world, so errors during the start are judged
 * as well. The destructor ends the world first, so that errors from its end can still meet an
 * expectation, and then reports those left over. `Restart` replaces the world but keeps the folder
 * and the expectations.
 */
#include "support/WorldTest.h"

#include <cstdlib>

#include "app/BuildInfo.h"
#include "app/GamePlatform.h"
#include "engine/platform/Log.h"

namespace keepward {

WorldTest::WorldTest() {
  // `mkdtemp` writes the chosen name over the six X's, so it needs a string it may change.
  std::string folder = std::filesystem::temp_directory_path() / "keepward-test-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
  dataDir = folder;

  Log::SetEcho(std::getenv("KEEPWARD_TEST_LOG") ? Log::Echo::Everything : Log::Echo::Nothing);
  Log::OnProblem().Subscribe(&logListener, [this](const LogEntry& entry) {
    if (!entry.IsFailure()) return;
    const auto expected = std::ranges::find_if(expectedErrors, [&](const std::string& text) {
      return entry.text.find(text) != std::string::npos;
    });
    if (expected != expectedErrors.end()) {
      // An expectation is used up by one error, so a text that is logged twice must be expected
      // twice.
      expectedErrors.erase(expected);
    } else if (toleratesErrors) {
      toleratedErrors.push_back(entry.text);
    } else {
      ADD_FAILURE() << "Unexpected error: " << entry.text << "\n" << entry.stackTrace;
    }
  });
  Restart();
}

WorldTest::~WorldTest() {
  world.reset();
  for (const std::string& text : expectedErrors) ADD_FAILURE() << "Never logged: " << text;
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

Ref<SceneObject> WorldTest::Make(std::string yaml, Ref<SceneObject> parent) {
  return Instantiate(Content().ParseTemplate(std::move(yaml)), parent);
}

void WorldTest::LoadScene(std::string_view name) {
  Scenes().Load(name);
  RunFrames();
}

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world->RunFrame(kFrame);
}

void WorldTest::RunSeconds(float realSeconds) { RunFrames(RoundHalfToEven(realSeconds / kFrame)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
  // The condition is tested before each frame and once more after the last. Half a second allows
  // 30 frames, and zero seconds tests once without running any.
  for (int left = RoundHalfToEven(realSeconds / kFrame); left > 0; --left) {
    if (condition()) return true;
    RunFrames();
  }
  return condition();
}

void WorldTest::ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

void WorldTest::Restart(const std::function<void(Platform&)>& adjust) {
  // The old world must be gone before the new one opens the same data folder.
  world.reset();
  Platform platform = GamePlatformWithFixtures();
  platform.dataDir = dataDir;
  // The adjustment comes last, so it can override everything set above, even the data folder.
  if (adjust) adjust(platform);
  world.emplace(std::move(platform));
}

void WorldTest::RestartOnShippedContent() {
  Restart([](Platform& platform) {
    platform.contentDirs = {BuildInfo::ContentDir()};
    platform.bakedDirs = {BuildInfo::BakedDir()};
  });
}

}  // namespace keepward
