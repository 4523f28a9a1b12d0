#pragma once

#include <map>

#include "abilities/skills/SkillStrategies.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {

/// Casts single skill effects straight from a record, as the cast pipeline hands them over, and
/// counts their reports. The scene has an effect pool.
class EffectTest : public WorldTest {
 protected:
  using Stats = std::map<SkillStat, float>;
  using Mods = std::map<SkillMod, float>;

  /// The parts that the effects need on every unit.
  static constexpr std::string_view kUnitParts =
      "TemporaryStatModifiers: {}, StatusEffectHandler: {}";

  EffectTest() {
    RegisterTestUnitTypes(Content().Types());
    Make("children: {Effects: {extends: feedback/EffectPool}}");
    RunFrames();
  }

  static TestUnit Hero(Vec2 at, const TestUnit::Stats& values = {}) {
    return TestUnit::Hero(values, at, kUnitParts);
  }
  static TestUnit Enemy(Vec2 at, const TestUnit::Stats& values = {}) {
    return TestUnit::Enemy(values, at, kUnitParts);
  }

  /// An effect written in place, as a skill's definition would hold it.
  template <class T>
  Ref<T> Define(std::string_view yaml) {
    const std::string name = fmt::format("effects_test/Effect{}", ++defined);
    Content().AddFile("definitions/" + name + ".yaml", std::string(yaml));
    const Ref<T> effect = Content().Find<T>(name);
    EXPECT_TRUE(effect) << yaml;
    return effect;
  }

  /// A cast by `caster` aimed at `point`, whose targets are `targets`.
  static std::shared_ptr<SkillData> Record(Ref<SceneObject> caster, const Stats& stats,
                                           const Mods& mods = {}, Vec2 point = Vec2(0),
                                           std::vector<Ref<SceneObject>> targets = {}) {
    auto data = std::make_shared<SkillData>(caster);
    for (const auto& [stat, value] : stats) data->SetUpSkillStat(stat, value);
    for (const auto& [mod, value] : mods) data->SetUpSkillMod(mod, value);
    data->SetTargetedPoint(point);
    data->SetTargets(std::move(targets));
    return data;
  }

  /// Starts it and counts its reports in `reports`.
  void Start(const Ref<EffectStrategy>& effect, std::shared_ptr<SkillData> data) {
    effect->StartEffect(std::move(data), [this] { ++reports; });
  }

  int reports = 0;

 private:
  int defined = 0;
};

}  // namespace keepward
