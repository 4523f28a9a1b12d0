#pragma once

#include <gmock/gmock.h>

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {

/// A fresh world without a window: the game's content with the fixtures laid over it, and an empty
/// data folder. An error that is logged without `ExpectError` fails the test.
class WorldTest : public testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

 protected:
  WorldTest();
  ~WorldTest() override;

  /// Lets content name classes that only this test has.
  template <class... T>
  void Register() {
    Content().Types().Add<T...>();
  }
  /// Instantiates a template written in place.
  static Ref<SceneObject> Make(std::string yaml, Ref<SceneObject> parent = {});
  /// Replaces all scenes, and runs the frame at whose end that happens.
  void LoadScene(std::string_view name);

  void RunFrames(int count = 1);
  void RunSeconds(float realSeconds);
  /// False if the condition still does not hold after that much real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

  /// One error that contains this text must be logged before the test ends.
  void ExpectError(std::string text);
  /// While set, an error that nobody expected is kept in `toleratedErrors` instead of failing the
  /// test: for attacks whose every outcome is judged by what the game does next.
  bool toleratesErrors = false;
  std::vector<std::string> toleratedErrors;

  /// Ends the world and begins another on the same data folder, as a new launch would.
  void Restart(const std::function<void(Platform&)>& adjust = {});
  /// Restarts on the game's own content and baked files alone, without the fixtures.
  void RestartOnShippedContent();

  std::filesystem::path dataDir;
  std::optional<World> world;
  /// Something for the test's own subscriptions to live by.
  Object listener;

 private:
  Object logListener;
  std::vector<std::string> expectedErrors;
};

}  // namespace keepward
