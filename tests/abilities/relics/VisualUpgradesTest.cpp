// The badges that relics put on the HUD's skill slots.

#include "abilities/SkillsStore.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class VisualUpgradesTest : public WorldTest {
 protected:
  VisualUpgradesTest() {
    Make("extends: input/Hub");
    Make(R"(
tag: Player
components:
  SkillsStore:
  SkillCooldownStore:
children:
  Slot1: {components: {SkillManager: }}
  Slot2: {components: {SkillManager: }}
)");
    hud = Make("components: {Canvas: }\nchildren: {Bar: {extends: hud/HeroBar}}");
    RunFrames();
  }

  static void Activate(std::string_view relicId) {
    Content().Find<RelicSO>(relicId)->ActivateVisualEffectUpgrade();
  }
  /// Each skill slot's skill and badges.
  static std::string Badges() {
    std::string text;
    for (const auto& slot : FindAllOfType<SkillSlotUI>(Inactive::Include)) {
      for (const char* skill : {"SwordBeam", "Taunt", "SpawnBarbarian"}) {
        if (!slot->IsSlotForSkill(skill)) continue;
        text += fmt::format("{}: cooldown {}, duration {}; ", skill, slot->ShowsCDUpgradeIcon(),
                            slot->ShowsDurationUpgradeIcon());
      }
    }
    return text;
  }

  Ref<SceneObject> hud;
};

TEST_F(VisualUpgradesTest, ABadgeGoesToTheSlotThatShowsItsSkillAndNowhereWithoutOne) {
  Activate("TauntLonger");  // before the hero has the taunt: no slot to mark
  Content().Find<SkillSO>("SwordBeam")->Obtain();
  Content().Find<SkillSO>("Taunt")->Obtain();
  RunFrames();
  EXPECT_EQ(Badges(),
            "SwordBeam: cooldown false, duration false; "
            "Taunt: cooldown false, duration false; ");

  Activate("TauntLonger");     // the taunt's duration
  Activate("SummonersHaste");  // the barbarians' cooldown, a skill not owned
  EXPECT_EQ(Badges(),
            "SwordBeam: cooldown false, duration false; "
            "Taunt: cooldown false, duration true; ");
}

}  // namespace
}  // namespace keepward
