/*
 * Restarts by loading the active scene again by name, and quits by asking the current World.
 */
#include "menus/pause/ButtonsFunctions.h"

#include "core/scenes/Loader.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {

void ButtonsFunctions::RestartLevel() {
  // The pause menu leaves the time scale at 0, which must not carry into the reloaded scene.
  Time::SetScale(1);
  const Ref<Scene> scene = Scenes().Active();
  if (!scene) return;
  CustomDebug::Log("Restarting the scene {}", scene->Name());
  Loader::Load(std::string(scene->Name()));
}

void ButtonsFunctions::Quit() { World::Current().RequestQuit(); }

}  // namespace keepward
