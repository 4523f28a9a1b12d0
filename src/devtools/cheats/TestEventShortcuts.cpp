/*
 * Acts on the hero's health and the run's map number straight from key presses.
 */
#include "devtools/cheats/TestEventShortcuts.h"

#include "core/health/HealthSystem.h"
#include "defenders/hero/HeroAnimate.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr int kHeroDamage = 100;

}  // namespace

void TestEventShortcuts::Awake() {
  // The hero is found by his animation component, even while inactive, and his health is expected
  // on the same object.
  if (const auto animate = FindOfType<HeroAnimate>(Inactive::Include)) {
    heroHealthSystem = animate->GetComponent<HealthSystem>();
  }
}

void TestEventShortcuts::Update() {
  if (!World::IsEditor()) return;
  const auto& devices = World::Get<Devices>();
  if (devices.WasKeyPressed(Key::X) && heroHealthSystem) heroHealthSystem->Damage(kHeroDamage);
  constexpr Key kMapKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
  for (int map = 1; map <= 5; ++map) {
    // Key and number are offset by one: map 3 reads `kMapKeys[2]`, which is `Digit3`. Only the
    // number is set here; no map is loaded.
    if (devices.WasKeyPressed(kMapKeys[map - 1]) && RunManager::Instance) {
      RunManager::Instance->MapN = map;
    }
  }
}

}  // namespace keepward
