// The hero's owned skills in their slots, and every caster's cooldowns.

#include "abilities/SkillTest.h"
#include "abilities/data/SkillsListSO.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Gives the hero two slots and three skills to choose from, so that one is always too many, plus a
// skill that is not for heroes.
class SkillSlotsTest : public SkillTest {
 protected:
  SkillSlotsTest() {
    SetSkillRows(
        "A,SkillShot,1,6,0,2,3,1,0.5,Hero\nB,SkillShot,1,6,0,2,3,1,0.5,Hero\n"
        "C,SkillShot,1,6,0,2,3,1,0.5,Hero\nBossOnly,SkillShot,1,6,0,2,3,1,0.5,\n");
    for (const char* id : {"A", "B", "C", "BossOnly"}) {
      Skill(id,
            "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: TestEffect, "
            "name: hit}]");
    }
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [A, B, C, BossOnly]}");
  }

  static Ref<SkillSO> Find(std::string_view id) { return Content().Find<SkillSO>(id); }
  TestUnit Hero() {
    const TestUnit hero = Caster(StatusEffectSource::Hero, 2, "SkillsStore: ");
    // Obtain is called on a skill without saying who receives it, so the hero has to be
    // recognisable in the scene.
    hero.object->SetTag("Player");
    return hero;
  }
};

TEST_F(SkillSlotsTest, SkillsFillTheSlotsInTheOrderObtainedAndComeBackThereFromASave) {
  const TestUnit hero = Hero();
  const auto store = hero.Get<SkillsStore>();
  int added = 0;
  store->OnSkillAdded.Subscribe(&listener, [&added] { ++added; });
  EXPECT_FALSE(store->IsCasting());
  EXPECT_TRUE(store->CanAddToCollection(Find("B")));
  EXPECT_FALSE(store->CanAddToCollection(Find("BossOnly"))) << "not a hero skill";

  // B is obtained before A, against the order of the catalogue, so the slots can only have been
  // filled by the order of obtaining.
  Find("B")->Obtain();
  EXPECT_FALSE(store->Use(2, hero.object)) << "slot 2 is still empty";
  EXPECT_EQ(store->GetSkill(2), nullptr);
  Find("A")->Obtain();
  EXPECT_EQ(added, 2);
  EXPECT_FALSE(store->CanAddToCollection(Find("B"))) << "owned";
  EXPECT_EQ(Slot(hero, 1)->GetSkill(), Find("B"));
  EXPECT_EQ(Slot(hero, 2)->GetSkill(), Find("A"));
  // Slot numbers count from 1, and a skill that is not owned answers -1.
  EXPECT_EQ(store->GetSkillidx(Find("A")), 2);
  EXPECT_EQ(store->GetSkillidx(Find("C")), -1);
  EXPECT_EQ(store->GetSkill(3), nullptr) << "no third slot";

  // C is a hero skill and not owned yet, so the lack of a free slot is the only reason to turn it
  // down.
  Find("C")->Obtain();
  EXPECT_EQ(store->GetSkillsList().size(), 2) << "a skill beyond the slots is not taken";

  // The log holds this cast alone, which also shows that the refused use of the empty slot 2 never
  // reached the targeting.
  EXPECT_TRUE(store->Use(2, hero.object));
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect hit"));

  // The ids are saved in slot order, since the order is all that tells on loading which skill goes
  // where.
  store->SaveState();
  EXPECT_EQ(SaveStore::Load("skillsOwnedIds", std::vector<std::string>()),
            (std::vector<std::string>{"B", "A"}));
  // The unknown id stands in the middle, so the test also shows that the skills after it move up:
  // B takes slot 2 and not slot 3.
  SaveStore::Save("skillsOwnedIds", std::vector<std::string>{"A", "Gone", "B"});
  const TestUnit restored = Hero();
  restored.Get<SkillsStore>()->LoadStateAwake();
  EXPECT_THAT(restored.Get<SkillsStore>()->GetSkillsList(), ElementsAre(Find("A"), Find("B")))
      << "an unknown id is left out";
  EXPECT_EQ(Slot(restored, 2)->GetSkill(), Find("B"));
}

TEST_F(SkillSlotsTest, ExtraEffectsGoToTheSlotOfTheirSkill) {
  Content().AddFile("definitions/TestSkills/Echo.yaml", "{type: TestEffect, name: echo}");
  const TestUnit hero = Hero();
  const auto store = hero.Get<SkillsStore>();
  store->AddSkill(Find("A"));
  store->AddSkill(Find("B"));
  const std::vector<Ref<EffectStrategy>> echo{Content().Find<EffectStrategy>("Echo")};
  store->AddExtraEffects("B", echo);
  // The hero does not own C, so these effects have no slot to go to and must be dropped without
  // touching the others.
  store->AddExtraEffects("C", echo);
  store->Use(1, hero.object);
  store->Use(2, hero.object);
  EXPECT_THAT(SkillPartsLog::steps,
              ElementsAre("target", "effect hit", "target", "effect hit", "effect echo"));
}

TEST_F(SkillSlotsTest, CooldownsRunInGameTimeAndReportTheirEnd) {
  // No slots are needed: the store keeps its cooldowns by skill.
  const TestUnit unit = Caster(StatusEffectSource::Enemy, 0);
  const auto cooldowns = Cooldowns(unit);
  std::vector<std::string> ended;
  // The restart of C happens while the store is still reporting the end of C, so the store has to
  // bear being changed from within its own event.
  cooldowns->OnCooldownCompleted.Subscribe(
      &listener, [&](const SkillCooldownStore::OnCooldownCompletedArgs& args) {
        ended.push_back(args.skill->skillId);
        // A listener may start the next one at once.
        if (args.skill == Find("C")) cooldowns->StartCooldown(args.skill, 4);
      });

  cooldowns->StartCooldown(Find("A"), 0);
  EXPECT_EQ(cooldowns->GetFractionRemaining(Find("A")), 0) << "not 0 over 0";
  EXPECT_EQ(cooldowns->GetFractionRemaining(nullptr), 0);
  cooldowns->StartCooldown(Find("B"), 0.3f);
  cooldowns->StartCooldown(Find("C"), 10);
  // B goes from 0.3 to -0.2 and C from 10 to 9.5, a fraction of 9.5 / 10 = 0.95. Reducing only
  // changes the numbers; the ends are reported when the next frame runs.
  cooldowns->ReduceAllCooldowns(0.5f);
  EXPECT_LT(cooldowns->GetFractionRemaining(Find("B")), 0) << "until the next frame";
  EXPECT_TRUE(ended.empty());
  RunFrames();
  EXPECT_THAT(ended, ElementsAre("A", "B"));
  EXPECT_NEAR(cooldowns->GetFractionRemaining(Find("C")), 0.95f, 0.01f);

  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(cooldowns->GetTimeRemaining(Find("C")), 9.5f, 0.05f) << "paused";
  Time::SetScale(2);
  // Five seconds at double speed are 10 seconds of game time. C's remaining 9.5 run out, its
  // listener starts 4 more, and the last 0.5 leaves about 3.5.
  RunSeconds(5);
  EXPECT_THAT(ended, ElementsAre("A", "B", "C"));
  EXPECT_GT(cooldowns->GetTimeRemaining(Find("C")), 3) << "the one started from the event";
  Time::SetScale(1);

  cooldowns->ResetCooldown(Find("C"));
  EXPECT_EQ(cooldowns->GetTimeRemaining(Find("C")), 0);
  RunFrames();
  // The count stays at three, although C's cooldown was brought to 0 and frames ran afterwards:
  // only a cooldown that runs out is reported.
  EXPECT_EQ(ended.size(), 3) << "a reset raises nothing";
}

}  // namespace
}  // namespace keepward
