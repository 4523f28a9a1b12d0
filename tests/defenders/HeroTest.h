#pragma once

#include "core/health/HealthSystem.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/PlayerController.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/PathGraph.h"
#include "engine/platform/Screen.h"
#include "input/InputTest.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"
#include "support/TestUnit.h"

namespace keepward {

/// The game's hero on open ground under a camera, with the input hub, the panel counter and a
/// panel, a path graph and the pools of effects and projectiles, played by hand. He is the warrior
/// unless the test makes another.
class HeroTest : public DeviceTest {
 protected:
  HeroTest() {
    Screen::SetSize({1280, 720});
    Register<TestPanel>();
    RegisterTestUnitTypes(Content().Types());
    scene = Make(R"(
      children:
        Panel: {components: {TestPanel: }}
        Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
        Input: {extends: input/Hub, components: {UIManager: }}
        Effects: {extends: feedback/EffectPool}
        Projectiles: {components: {ProjectilePoolManager: }}
        Graph: {components: {PathGraph: {width: 80, depth: 48, nodeSize: 0.25}}}
    )");
  }

  /// `components` may change the template's, as "HeroClassManager: {_hero: Archer}".
  void MakeHero(Vec2 at = {-4, 0}, std::string_view components = {}) {
    hero = Make(fmt::format("{{extends: heroes/Hero, position: [{}, {}], components: {{{}}}}}",
                            at.x, at.y, components));
    RunFrames();
    stats = hero->GetComponent<StatsSystem>();
    health = hero->GetComponent<HealthSystem>();
    attack = hero->GetComponent<HeroAttack>();
    weapons = hero->GetComponent<WeaponManager>();
    controller = hero->GetComponent<PlayerController>();
  }
  /// No blow of his is critical, so that each does the same damage.
  void NeverCritical() const {
    hero->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::CriticalChance, -1);
  }

  /// An enemy that only stands and takes blows.
  static TestUnit Dummy(Vec2 at, float hp = 400) { return TestUnit::Enemy({{Stat::HP, hp}}, at); }

  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  void PointAt(Vec2 world) { hand.MoveTo(OnScreen(world)); }
  /// The order to walk there.
  void RightClick(Vec2 world) {
    PointAt(world);
    hand.Send(MouseButtonEvent{MouseButton::Right, true});
    hand.Send(MouseButtonEvent{MouseButton::Right, false});
  }
  void Hold(Key key) { hand.Send(KeyEvent{key, true}); }
  void Release(Key key) { hand.Send(KeyEvent{key, false}); }

  Vec2 Feet() const { return hero->Position(); }
  Ref<TestPanel> Panel() const { return scene->Find("Panel")->GetComponent<TestPanel>(); }

  Hand hand;
  Ref<SceneObject> scene;
  Ref<SceneObject> hero;
  Ref<StatsSystem> stats;
  Ref<HealthSystem> health;
  Ref<HeroAttack> attack;
  Ref<WeaponManager> weapons;
  Ref<PlayerController> controller;
};

}  // namespace keepward
