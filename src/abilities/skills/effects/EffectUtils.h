#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "abilities/skills/SkillData.h"
#include "core/types/HitPosition.h"
#include "engine/math/Math.h"

namespace keepward {

class AutoAttacker;
class ITargetable;

/// What the effect kinds share: where on the caster an effect stands, how far an area reaches, and
/// where their routines run.
class EffectUtils {
 public:
  /// Center is the caster's middle, Ground its feet, Self and Attack where its attacks start.
  static Vec2 GetTargeterOriginPos(const SkillData& data, HitPosition position);
  /// Half the cast's `Size`, which is a diameter, widened by the `HeroExtraRange` share of the
  /// caster's attack range.
  static float GetRangeRadius(const SkillData& data);
  /// The cast's `Size`, widened the same way.
  static float GetRangeDiameter(const SkillData& data);
  static Ref<ITargetable> CasterTarget(const SkillData& data);
  static Ref<AutoAttacker> CasterAttacker(const SkillData& data);
  /// Runs the routine on the caster's attacker, or on the caster if it has none. It runs on until
  /// the caster's object is deactivated or destroyed.
  static RoutineHandle StartOnAttacker(const SkillData& data, Routine routine);
  /// Waits for that many seconds of game time, or less if the cast is cancelled meanwhile.
  static Routine WaitOut(std::shared_ptr<SkillData> data, float seconds);
  /// How much shorter a picture that lies along the ground in that direction looks, for the
  /// ground is seen at a slant.
  static float GroundShortening(float degrees);
};

/// Runs its action when it goes out of scope, unless dismissed. An effect's routine keeps one for
/// what must be undone even when the routine is cut off, by its caster's return to a pool or the
/// end of the scene.
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  /// A failure is logged: a destructor may not throw.
  ~ScopeExit();
  /// Runs it now, and not again.
  void Run() {
    if (auto now = std::exchange(action, nullptr)) now();
  }

 private:
  std::function<void()> action;
};

}  // namespace keepward
