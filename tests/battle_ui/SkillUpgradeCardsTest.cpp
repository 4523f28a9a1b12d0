// The skill-upgrade choice: a skill first, then one of its upgrades, and the number before and
// after on the card.

#include <set>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "core/stats/StatModifiers.h"
#include "engine/ui/Image.h"

namespace keepward {
namespace {

// Gives the hero two skills, SwordBeam and Taunt, so that upgrades of both compete for the cards.
// Nothing here defines their stats: the expected numbers depend on the catalogues, and a change of
// balance there changes them.
class SkillUpgradeCardsTest : public CardScreensTest {
 protected:
  SkillUpgradeCardsTest() {
    // The search includes inactive objects, so it can find the screen before it has been opened.
    screen = FindOfType<ChooseSkillUpgradeUI>(Inactive::Include);
    skills = hero->GetComponent<SkillsStore>();
    relics = hero->GetComponent<RelicsCollection>();
    skills->AddSkill(Skill("SwordBeam"));
    skills->AddSkill(Skill("Taunt"));
  }

  static Ref<SkillSO> Skill(std::string_view id) {
    return Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(id);
  }
  static Ref<RelicSO> Upgrade(std::string_view id) {
    return Content().Catalogue<SkillUpgradesListSO>()->GetSkillUpgrade(id);
  }
  /// The upgrades on the cards, by name.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& card : screen->GetCards()) names.push_back(TextOf(card, "Name"));
    return names;
  }
  // Opens the screen with one offer and leaves it open, so a caller has to close it before asking
  // for another card.
  Ref<SceneObject> OnlyCard(std::string_view upgrade) {
    screen->InitialiseChooseUI(ChooseUI::Offers{Upgrade(upgrade)});
    RunSeconds(0.8f);
    return screen->GetCards().front();
  }

  Ref<ChooseSkillUpgradeUI> screen;
  Ref<SkillsStore> skills;
  Ref<RelicsCollection> relics;
};

TEST_F(SkillUpgradeCardsTest, OffersUpgradesOfOwnedSkillsOnlyNeverTwiceAndNotThoseOwned) {
  // Owned before the first draw, so this upgrade must not turn up in any round, although its skill
  // is owned too.
  relics->AddToCollection(Upgrade("SwordBeamLength"));
  std::set<std::string> seen;
  for (int round = 0; round < 40; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    const std::vector<std::string> names = Shown();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3u) << "no upgrade twice";
    seen.insert(names.begin(), names.end());
    screen->CloseUI();
    RunFrames();
  }
  // Built from the catalogue, so new upgrades of the two skills are allowed without a change here.
  // It holds titles, not ids, because titles are what the cards show.
  std::set<std::string> allowed;
  for (const auto& upgrade : Content().Catalogue<SkillUpgradesListSO>()->skillUpgradesList) {
    const std::string& skill = upgrade->GetRequiredSkill();
    if ((skill == "SwordBeam" || skill == "Taunt") && upgrade->GetId() != "SwordBeamLength") {
      allowed.insert(upgrade->GetTitle());
    }
  }
  for (const std::string& name : seen) EXPECT_TRUE(allowed.contains(name)) << name;
  // Forty rounds of three cards give 120 picks, enough for more than eight different names even
  // though one round shows only three.
  EXPECT_GT(seen.size(), 8u) << "both skills' upgrades come up";
}

TEST_F(SkillUpgradeCardsTest, EachCardPicksASkillFirstWhateverItsNumberOfUpgrades) {
  // Five upgrades of the beam and one of the taunt: the taunt's one comes up on one of three
  // cards seven times in eight, as each card asks either skill with one chance in two.
  ChooseUI::Offers offers;
  for (const std::string id : {"SwordBeamLength", "SwordBeamPower", "SwordBeamHaste",
                               "SwordBeamTwin", "SwordBeamFlame", "TauntReach"}) {
    offers.push_back(Upgrade(id));
  }
  int withTaunt = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    screen->InitialiseChooseUI(offers);
    const std::vector<std::string> names = Shown();
    ASSERT_EQ(names.size(), 3u);
    // TauntReach is offered once and never shown twice, so a round adds 0 or 1 and the total
    // divided by the rounds is the share of rounds that had it.
    withTaunt += static_cast<int>(std::ranges::count(names, Upgrade("TauntReach")->GetTitle()));
    screen->CloseUI();
    RunFrames();
  }
  // All three cards miss the taunt with a chance of 1/2 × 1/2 × 1/2 = 1/8, which leaves 7/8. An
  // even pick of three among the six upgrades would give 3/6 = 0.5, far outside the margin of
  // 0.06.
  EXPECT_NEAR(withTaunt / static_cast<float>(kRounds), 7.0f / 8, 0.06f);
}

TEST_F(SkillUpgradeCardsTest, ACardShowsTheSkillWithTheUpgradesBadgeAndItsNumberBeforeAndAfter) {
  // The unit follows the stat: metres for size, seconds for times, and a multiplier as a
  // percentage, so 2.5 reads "250%". Whole numbers show no decimals, while 4 + 1.5 keeps its half
  // as "5.5s".
  const struct {
    std::string upgrade, from, to;
  } cases[] = {
      {"SwordBeamLength", "5m", "6m"},     // Size 5, +1
      {"SwordBeamHaste", "12s", "10s"},    // Cooldown 12, -2
      {"SwordBeamPower", "250%", "300%"},  // StatMultiplier 2.5, +0.5
      {"TauntLonger", "4s", "5.5s"},       // Duration 4, +1.5
  };
  for (const auto& [upgrade, from, to] : cases) {
    SCOPED_TRACE(upgrade);
    const auto card = OnlyCard(upgrade);
    EXPECT_EQ(card->Find("Image")->GetComponent<Image>()->GetSprite(),
              Skill(Upgrade(upgrade)->GetRequiredSkill())->GetImage());
    EXPECT_EQ(card->Find("UpgradeIcon")->GetComponent<Image>()->GetSprite(),
              Upgrade(upgrade)->GetImage());
    EXPECT_TRUE(card->Find("StatsComparison")->IsActiveSelf());
    EXPECT_EQ(TextOf(card, "StatsComparison/From"), from);
    EXPECT_EQ(TextOf(card, "StatsComparison/To"), to);
    EXPECT_EQ(TextOf(card, "Level"), "(none)");
    screen->CloseUI();
  }

  // What the upgrades owned already give counts in "before".
  relics->AddToCollection(Upgrade("SwordBeamPower"));
  // With one copy owned, "before" is 2.5 + 0.5 = 3, or 300%, and a second copy would make it 350%.
  // An offer passed in by hand is shown even though the upgrade is owned, unlike in the screen's
  // own draw.
  const auto card = OnlyCard("SwordBeamPower");
  EXPECT_EQ(TextOf(card, "StatsComparison/From"), "300%");
  EXPECT_EQ(TextOf(card, "StatsComparison/To"), "350%");
  screen->CloseUI();

  // An upgrade that changes what the skill does, not a number, compares nothing.
  EXPECT_FALSE(OnlyCard("SwordBeamFlame")->Find("StatsComparison")->IsActiveSelf());
}

TEST_F(SkillUpgradeCardsTest, ACooldownCountsTheHerosOwnAndPastNineHundredAndNinetyNineIsEndless) {
  const auto modifiers = hero->GetComponent<StatModifiers>();
  // The hero's modifier applies to both sides: 12 + 1 = 13 before, and 13 - 2 = 11 after the
  // upgrade.
  modifiers->AddAdditiveStatModifiers(Stat::SkillsCooldown, 1);
  auto card = OnlyCard("SwordBeamHaste");
  EXPECT_EQ(TextOf(card, "StatsComparison/From"), "13s");
  EXPECT_EQ(TextOf(card, "StatsComparison/To"), "11s");
  screen->CloseUI();

  // This adds to the 1 from above: 12 + 1 + 1000 = 1013 before and 1011 after. The number after is
  // past 999 and reads "Inf", while the one before keeps its digits.
  modifiers->AddAdditiveStatModifiers(Stat::SkillsCooldown, 1000);
  card = OnlyCard("SwordBeamHaste");
  EXPECT_EQ(TextOf(card, "StatsComparison/From"), "1013s");
  EXPECT_EQ(TextOf(card, "StatsComparison/To"), "Inf");
}

}  // namespace
}  // namespace keepward
