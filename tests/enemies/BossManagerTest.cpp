/*
 * Builds a BossManager in a small test world and checks which hero, weapon and skills it picks for
 * the bosses of maps 3 and 5. The fixture writes skill definitions into the content library, and
 * MakeBosses sets the player's hero before it creates the manager, because the start-up draw
 * depends on it. The draw tests repeat that set-up many times and gather the results in sets, so
 * they check variety without fixing a seed. The save tests go through SaveState, LoadStateAwake
 * and the SaveStore keys, covering a full round trip, unknown ids and missing keys.
 */
#include "abilities/data/SkillSO.h"
#include "defenders/data/WeaponListSO.h"
#include "enemies/BossManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"
#include "support/TestSkillParts.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A boss manager of its own, with skills made for the test: two player skills with dark twins,
/// one without, and the final boss's candidates.
class BossManagerTest : public WorldTest {
 protected:
  // TestTargeting is registered first because the skill definitions written below name it as their
  // targeting strategy.
  BossManagerTest() {
    Register<TestTargeting>();
    for (const auto& [id, twin] :
         std::vector<std::pair<std::string, std::string>>{{"Beam", "DarkBeam"},
                                                          {"Roar", "DarkRoar"},
                                                          {"Veil", ""},
                                                          {"DarkBeam", ""},
                                                          {"DarkRoar", ""},
                                                          {"Plague", ""},
                                                          {"Frost", ""},
                                                          {"Raise", ""}}) {
      // Doubled braces are fmt escapes for single ones. Beam becomes "{type: SkillSO, skillId:
      // Beam, targetingStrategy: {type: TestTargeting}, _darkSkill: DarkBeam}", while an empty
      // twin leaves the _darkSkill field out altogether.
      Content().AddFile(
          fmt::format("definitions/skills/{}.yaml", id),
          fmt::format(
              "{{type: SkillSO, skillId: {}, targetingStrategy: {{type: TestTargeting}}{}}}", id,
              twin.empty() ? "" : ", _darkSkill: " + twin));
    }
    // A skill added above must be listed here as well. "Forgotten" and "Lost" are absent on
    // purpose: the test of unknown ids relies on that.
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [Beam, Roar, Veil, DarkBeam, DarkRoar, Plague, "
                      "Frost, Raise]}");
  }

  static Ref<SkillSO> Skill(std::string_view id) { return Content().Find<SkillSO>(id); }
  static std::vector<std::string> Ids(const std::vector<Ref<SkillSO>>& skills) {
    std::vector<std::string> ids;
    ids.reserve(skills.size());
    for (const auto& skill : skills) ids.push_back(skill->skillId);
    return ids;
  }

  /// The run's choices for that hero, then a manager whose final boss draws from the candidates.
  Ref<BossManager> MakeBosses(Hero hero, std::string candidates = "[Plague, Frost, Raise]") {
    // The decisions object is made on the first call and reused afterwards, so later calls in the
    // same test change just its hero.
    if (!StartRunDecisions::Instance)
      Make("components: {DontDestroyOnLoadManager: , StartRunDecisions: }");
    StartRunDecisions::Instance->_hero = hero;
    const auto bosses =
        Make(fmt::format("components: {{BossManager: {{_skillsPoolList: {}}}}}", candidates))
            ->GetComponent<BossManager>();
    // The manager draws as it starts, so frames must run before its choices are read or
    // overwritten by a restore.
    RunFrames();
    return bosses;
  }
};

TEST_F(BossManagerTest, TheRivalIsTheOtherClassWithAWeaponOfLevelThree) {
  const std::vector<std::pair<Hero, Hero>> cases{
      {Hero::Warrior, Hero::Archer}, {Hero::Archer, Hero::Warrior}, {Hero::Mage, Hero::Warrior}};
  for (const auto& [player, rival] : cases) {
    SCOPED_TRACE(EnumName(player));
    std::set<std::string> drawn;
    // Each round needs a fresh manager, since the draw happens once at its start. The old one is
    // destroyed and frames are run at the end of the round, so that Instance is the new one next
    // time.
    for (int i = 0; i < 40; ++i) {
      const auto bosses = MakeBosses(player);
      ASSERT_EQ(BossManager::Instance, bosses);
      EXPECT_EQ(bosses->GetBossHero(3), rival);
      EXPECT_EQ(bosses->GetBossHero(5), Hero::Warrior);
      const auto weapon = bosses->GetBossWeapon(3);
      ASSERT_TRUE(weapon);
      EXPECT_EQ(weapon->level, 3);
      EXPECT_EQ(weapon->GetHero(), rival);
      EXPECT_FALSE(bosses->GetBossWeapon(5)) << "only the rival of map 3 has a weapon";
      drawn.insert(weapon->weaponId);
      Destroy(bosses->GetObject());
      RunFrames();
    }
    EXPECT_GT(drawn.size(), 3) << "the weapon is drawn among those of level 3";
  }
}

TEST_F(BossManagerTest, TheFinalBossCastsTwoDifferentCandidates) {
  // The set holds ordered pairs: Plague then Frost differs from Frost then Plague. Three
  // candidates give 6 ordered pairs but just 3 unordered ones, so a count above 3 also shows that
  // the order varies.
  std::set<std::vector<std::string>> draws;
  for (int i = 0; i < 30; ++i) {
    const auto bosses = MakeBosses(Hero::Warrior);
    const auto skills = Ids(bosses->GetBossSkills(5));
    ASSERT_EQ(skills.size(), 2);
    EXPECT_NE(skills[0], skills[1]);
    for (const auto& id : skills) EXPECT_TRUE(id == "Plague" || id == "Frost" || id == "Raise");
    EXPECT_EQ(bosses->_skillsPoolList.size(), 1) << "the drawn ones are taken out of the list";
    draws.insert(skills);
    EXPECT_THAT(bosses->GetBossSkills(4), IsEmpty());
    EXPECT_THAT(bosses->GetBossHeroSkills(5), IsEmpty());
    Destroy(bosses->GetObject());
    RunFrames();
  }
  EXPECT_GT(draws.size(), 3);

  // With a pool smaller than the two skills wanted, the boss gets one skill, not a repeated one.
  const auto few = MakeBosses(Hero::Warrior, "[Plague]");
  EXPECT_THAT(Ids(few->GetBossSkills(5)), ElementsAre("Plague")) << "what there is";
}

TEST_F(BossManagerTest, EachSkillChoiceHandsOnePassedOverSkillToTheRival) {
  const auto bosses = MakeBosses(Hero::Warrior);
  bosses->AddBossSkill({});
  EXPECT_THAT(bosses->GetBossHeroSkills(3), IsEmpty()) << "nothing was passed over";

  // A list of one leaves no chance in the pick, so the exact contents can be checked.
  bosses->AddBossSkill({Skill("Beam")});
  bosses->AddBossSkill({Skill("Veil")});
  EXPECT_THAT(Ids(bosses->GetBossHeroSkills(3)), ElementsAre("Beam", "Veil"))
      << "a skill without a twin is still shown among the rival's";
  EXPECT_THAT(Ids(bosses->GetBossSkills(3)), ElementsAre("DarkBeam"))
      << "but gives nothing to cast";

  // Both offered skills have twins, so each round adds one entry to both lists and their last
  // entries belong to the same choice. Comparing by index would fail, because Veil has already
  // made the lists differ in length.
  std::set<std::string> taken;
  for (int i = 0; i < 30; ++i) {
    bosses->AddBossSkill({Skill("Beam"), Skill("Roar")});
    taken.insert(bosses->GetBossHeroSkills(3).back()->skillId);
    EXPECT_EQ(bosses->GetBossSkills(3).back()->skillId,
              "Dark" + bosses->GetBossHeroSkills(3).back()->skillId)
        << "the twin of the one taken";
  }
  EXPECT_EQ(taken, (std::set<std::string>{"Beam", "Roar"})) << "either may be taken";
  EXPECT_THAT(bosses->GetBossHeroSkills(1), IsEmpty());
  EXPECT_THAT(bosses->GetBossSkills(2), IsEmpty());
}

TEST_F(BossManagerTest, ARestoreGivesBackTheChoicesOfTheRun) {
  // An Archer player gives a Warrior rival. The manager restored below is made for a Warrior
  // player and would draw an Archer, so finding a Warrior there proves that the saved value won.
  const auto bosses = MakeBosses(Hero::Archer);
  bosses->AddBossSkill({Skill("Beam")});
  bosses->AddBossSkill({Skill("Veil")});
  bosses->AddBossSkill({Skill("Roar")});
  bosses->SaveState();
  const auto weapon = bosses->GetBossWeapon(3);
  const auto finalSkills = Ids(bosses->GetBossSkills(5));
  Destroy(bosses->GetObject());
  RunFrames();

  // A new scene draws again when it starts, and the restore puts back what was saved.
  const auto restored = MakeBosses(Hero::Warrior);
  restored->LoadStateAwake();
  EXPECT_EQ(restored->GetBossHero(3), Hero::Warrior);
  EXPECT_EQ(restored->GetBossWeapon(3), weapon);
  EXPECT_THAT(Ids(restored->GetBossHeroSkills(3)), ElementsAre("Beam", "Veil", "Roar"));
  // Three skills come back for show but two for casting, since Veil has no twin; the order of the
  // choices is kept.
  EXPECT_THAT(Ids(restored->GetBossSkills(3)), ElementsAre("DarkBeam", "DarkRoar"));
  EXPECT_EQ(Ids(restored->GetBossSkills(5)), finalSkills);
}

TEST_F(BossManagerTest, WhatTheCataloguesDoNotKnowIsLeftOutAndSavesAgain) {
  const auto bosses = MakeBosses(Hero::Warrior);
  // The keys are written by hand to hold ids that no catalogue knows. m3BossSkills stores the
  // player's own skills, from which the dark twins are found again on loading, whereas
  // m5BossSkills stores the very skills the final boss casts.
  SaveStore::Save("m3Hero", Hero::Archer);
  SaveStore::Save("m3Weapon", std::string("Bow_9"));
  SaveStore::Save("m3BossSkills", std::vector<std::string>{"Beam", "Forgotten", "Roar"});
  SaveStore::Save("m5BossSkills", std::vector<std::string>{"Lost", "Frost"});
  bosses->LoadStateAwake();
  EXPECT_FALSE(bosses->GetBossWeapon(3));
  // An unknown id in the middle is skipped without ending the list: Beam, Forgotten, Roar becomes
  // Beam, Roar.
  EXPECT_THAT(Ids(bosses->GetBossHeroSkills(3)), ElementsAre("Beam", "Roar"));
  EXPECT_THAT(Ids(bosses->GetBossSkills(3)), ElementsAre("DarkBeam", "DarkRoar"));
  EXPECT_THAT(Ids(bosses->GetBossSkills(5)), ElementsAre("Frost"));

  // A rival without a weapon is saved as one, and comes back without one.
  bosses->SaveState();
  // The fallback "unset" differs from the expected text, so a key that was never written would
  // fail here.
  EXPECT_EQ(SaveStore::Load<std::string>("m3Weapon", "unset"), "");
  bosses->LoadStateAwake();
  EXPECT_FALSE(bosses->GetBossWeapon(3));
  EXPECT_EQ(bosses->GetBossHero(3), Hero::Archer);
}

TEST_F(BossManagerTest, AnOldSaveWithoutBossesRestoresTheDefaults) {
  const auto bosses = MakeBosses(Hero::Warrior);
  bosses->AddBossSkill({Skill("Beam")});
  // Nothing was saved in this test, so each value falls back to its default. The drawn rival would
  // be an Archer for this Warrior player, and the load also clears the added Beam and the drawn
  // final skills instead of keeping them.
  bosses->LoadStateAwake();
  EXPECT_EQ(bosses->GetBossHero(3), Hero::Warrior);
  ASSERT_TRUE(bosses->GetBossWeapon(3));
  EXPECT_EQ(bosses->GetBossWeapon(3)->weaponId, "Sword_1");
  EXPECT_THAT(bosses->GetBossHeroSkills(3), IsEmpty());
  EXPECT_THAT(bosses->GetBossSkills(5), IsEmpty());
}

}  // namespace
}  // namespace keepward
