#include "core/scenes/Loader.h"

#include "core/scenes/SceneNames.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// Loading the scene fills this small a share of the bar; initialising it is the real work.
constexpr float kTimeToLoad = 5;
/// Enough for the bar to move; every picture more would be taken from the loading.
constexpr int kLoadingPicturesPerSecond = 10;

/// Holds the drawing down for as long as it lives, which is as long as the loading, even when that
/// is cut short.
struct FewPictures {
  FewPictures() { World::Get<Display>().SetDrawingLimit(kLoadingPicturesPerSecond); }
  ~FewPictures() { World::Get<Display>().SetDrawingLimit(0); }
  FewPictures(const FewPictures&) = delete;
  FewPictures& operator=(const FewPictures&) = delete;
};

/// Where the loading stands: what to call once it is done, and how far the bar has come.
struct LoaderState final : System {
  std::function<void()> onLoaderCallback;
  float progress = 0;
  bool isLoading = false;
};

/// Hosts the loader's routines. It goes with the loading screen, and its subscriptions with it.
class LoadingRunner final : public Component {
 public:
  Routine LoadScene(std::string sceneName) {
    const FewPictures fewPictures;
    co_await NextFrame();

    const auto asyncOperation = Scenes().LoadAdditive(sceneName);
    // At once, or what the scene's objects create as they start would vanish with this screen.
    asyncOperation.OnDone().Subscribe(this, [](Ref<Scene> scene) {
      if (scene) Scenes().SetActive(scene);
    });
    while (!asyncOperation.IsDone()) {
      World::Get<LoaderState>().progress = Clamp01(asyncOperation.Progress() / 0.9f / kTimeToLoad);
      co_await NextFrame();
    }

    const auto manager = SceneInitializationManager::Instance;
    manager->onProgressUpdate.Subscribe(this, &Loader::UpdateProgressBar);
    co_await StartRoutine(manager->InitializeScene(manager->CalculateTotalInitializationSteps()));
    World::Get<LoaderState>().isLoading = false;

    const auto unloading = Scenes().Unload(SceneNames::kLoadingScreen);
    unloading.OnDone().Subscribe(&World::Get<LoaderState>(), [](bool done) {
      CustomDebug::Log("The loading screen was {}unloaded", done ? "" : "not ");
    });
  }
};

}  // namespace

void Loader::Load(std::string sceneName) {
  LoaderState& state = World::Get<LoaderState>();
  state.progress = 0;
  state.isLoading = true;
  state.onLoaderCallback = [sceneName = std::move(sceneName)] {
    const auto runner = SceneObject::Create("Loader")->AddComponent<LoadingRunner>();
    runner->StartRoutine(runner->LoadScene(sceneName));
  };
  Scenes().Load(SceneNames::kLoadingScreen);
}

void Loader::LoaderCallback() {
  if (const auto pending = std::exchange(World::Get<LoaderState>().onLoaderCallback, {})) pending();
}

bool Loader::IsLoading() { return World::Get<LoaderState>().isLoading; }

float Loader::GetLoadingProgress() { return World::Get<LoaderState>().progress; }

void Loader::UpdateProgressBar(SceneInitializationManager::OnProgressUpdateArgs args) {
  World::Get<LoaderState>().progress = args.pctCompleted;
}

void LoaderCallback::Update() {
  if (std::exchange(isFirstUpdate, false)) Loader::LoaderCallback();
}

}  // namespace keepward
