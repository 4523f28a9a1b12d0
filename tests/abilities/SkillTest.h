#pragma once

#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/SkillData.h"
#include "support/TestSkillParts.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {

/// Casters made of test units, and skills made of the test parts.
class SkillTest : public WorldTest {
 protected:
  static constexpr std::string_view kSkillsHeader =
      "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,Size,Character\n";

  SkillTest() {
    RegisterTestUnitTypes(Content().Types());
    Register<TestTargeting, TestEffect, TestNameFilter>();
    SkillPartsLog::Clear();
  }

  /// The rows of `SkillsDB`, after its header.
  static void SetSkillRows(std::string_view rows) {
    Content().AddFile("tables/SkillsDB.csv", std::string(kSkillsHeader) + std::string(rows));
  }
  /// A skill whose definition is `parts`, YAML fields after its id.
  static Ref<SkillSO> Skill(std::string_view id, std::string_view parts = {}) {
    Content().AddFile(
        fmt::format("definitions/TestSkills/{}.yaml", id),
        fmt::format("{{type: SkillSO, skillId: {}{}{}}}", id, parts.empty() ? "" : ", ", parts));
    return Content().Find<SkillSO>(id);
  }

  /// A test unit with a cooldown store and `slots` skill slots as children, and more components
  /// written as YAML.
  static TestUnit Caster(StatusEffectSource side, int slots = 1, std::string_view components = {},
                         Vec2 position = Vec2(0)) {
    std::string children;
    for (int i = 1; i <= slots; ++i) {
      children += fmt::format("Slot{}: {{components: {{SkillManager: }}}}, ", i);
    }
    const Ref<SceneObject> object = Make(fmt::format(
        "{{extends: TestUnit, components: {{SkillCooldownStore: , ActionScheduler: {}{}}}, "
        "children: {{{}}}}}",
        components.empty() ? "" : ", ", components, children));
    object->SetPosition(position);
    TestUnit unit{object, object->GetComponent<StatsSystem>(), object->GetComponent<HealthSystem>(),
                  object->GetComponent<TestTarget>(), object->GetComponent<TestAttacker>()};
    unit.target->side = side;
    unit.stats->UpdateStats();
    return unit;
  }
  static Ref<SkillManager> Slot(const TestUnit& unit, int n = 1) {
    return unit.object->Find(fmt::format("Slot{}", n))->GetComponent<SkillManager>();
  }
  static Ref<SkillCooldownStore> Cooldowns(const TestUnit& unit) {
    return unit.Get<SkillCooldownStore>();
  }
};

}  // namespace keepward
