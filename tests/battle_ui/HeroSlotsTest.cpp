// The hero's weapon and skill slots on the HUD.

#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Drives the hero's weapon and skill slots through the objects they draw from. A hero with a
// weapon manager, a skills store and a cooldown store stands beside a HUD bar; the tests change
// the hero, raise his events and read the bar's pictures, badges, key caps and tooltips. The
// constructor arms the hero before it makes the bar and then runs frames, so a test starts from a
// bar that has drawn one weapon. For skills the order matters: the skill goes into its manager
// first, and the event that announces it follows.
class HeroSlotsTest : public WorldTest {
 protected:
  HeroSlotsTest() {
    Make("extends: input/Hub");
    Make("extends: ui/Tooltips");
    hero = Make(R"(
tag: Player
components:
  WeaponManager:
  SkillsStore:
  SkillCooldownStore:
children:
  Slot1: {components: {SkillManager: }}
  Slot2: {components: {SkillManager: }}
)");
    weapons = hero->GetComponent<WeaponManager>();
    weapons->UpdateMainWeapon(Weapon("Sword_1"));
    hud = Make("components: {Canvas: }\nchildren: {Bar: {extends: hud/HeroBar}}");
    RunFrames();
  }

  static Ref<WeaponSO> Weapon(std::string_view id) { return Content().Find<WeaponSO>(id); }
  Ref<SceneObject> WeaponSlot(std::string_view slot) const {
    return hud->Find("Bar/Slots/Weapons")->Find(slot);
  }
  Ref<Image> Picture(std::string_view slot) const {
    return WeaponSlot(slot)->Find("WeaponImg")->GetComponent<Image>();
  }
  Ref<FeedbackPlayer> SwapFeedback() const {
    return hud->Find("Bar/Slots/Weapons/Feedbacks/Swap")->GetComponent<FeedbackPlayer>();
  }
  Ref<SceneObject> SkillSlot(int n) const {
    return hud->Find(fmt::format("Bar/Slots/Skills/Skill{}", n));
  }
  // The number is the one the bar uses, so an event raised on Manager(2) shows in SkillSlot(2).
  // The hero has only two of these children, while the tests read bar slots up to 4.
  Ref<SkillManager> Manager(int n) const {
    return hero->GetComponent<SkillsStore>()->GetSkillManager(n);
  }

  Ref<SceneObject> hero;
  Ref<WeaponManager> weapons;
  Ref<SceneObject> hud;
};

TEST_F(HeroSlotsTest, ASecondWeaponFillsTheClearSecondSlotAndASwapWaitsForItsFeedback) {
  EXPECT_EQ(Picture("Main")->GetSprite().Name(), "characters/arms/Sword/Sword_1");
  // An empty weapon slot is told by the alpha of its picture, not by a hidden object, and its
  // tooltip is switched off with it.
  EXPECT_EQ(Picture("Secondary")->GetColor().a, 0) << "no second weapon yet";
  EXPECT_FALSE(WeaponSlot("Secondary")->GetComponent<TooltipTrigger>()->IsEnabled());

  weapons->ObtainNewWeapon(Weapon("Axe_1"));
  // No frame runs after the weapon is obtained, so the slot has to redraw within that call.
  // Filling a free slot must not play the swap feedback.
  EXPECT_EQ(Picture("Secondary")->GetColor().a, 1);
  EXPECT_EQ(Picture("Secondary")->GetSprite().Name(), "characters/arms/Axe/Axe_1");
  EXPECT_TRUE(WeaponSlot("Secondary")->GetComponent<TooltipTrigger>()->IsEnabled());
  EXPECT_FALSE(SwapFeedback()->IsPlaying());

  // The swap button, as a click would press it.
  WeaponSlot("Secondary")->GetComponent<Button>()->OnClick.Raise();
  // The manager swaps at once while the picture still shows the old weapon. Code that needs the
  // true main weapon must ask the manager, not the HUD.
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Axe_1"));
  EXPECT_TRUE(SwapFeedback()->IsPlaying());
  EXPECT_EQ(Picture("Main")->GetSprite().Name(), "characters/arms/Sword/Sword_1")
      << "redrawn by the feedback, once the pictures are out of sight";
  // One second has to outlast the feedback, which redraws both pictures on its way and must leave
  // them at full size.
  RunSeconds(1);
  EXPECT_EQ(Picture("Main")->GetSprite().Name(), "characters/arms/Axe/Axe_1");
  EXPECT_EQ(Picture("Secondary")->GetSprite().Name(), "characters/arms/Sword/Sword_1");
  EXPECT_FLOAT_EQ(Picture("Main")->GetObject()->LocalScale().x, 1);

  // Replacing one weapon is no swap.
  weapons->UpdateMainWeapon(Weapon("Sword_2"));
  EXPECT_FALSE(SwapFeedback()->IsPlaying());
  EXPECT_EQ(Picture("Main")->GetSprite().Name(), "characters/arms/Sword/Sword_2");
}

TEST_F(HeroSlotsTest, ASkillSlotShowsOnceItsSkillComesAndFollowsItsUseAndCooldown) {
  const auto slot = SkillSlot(2);
  const auto ui = slot->GetComponent<SkillSlotUI>();
  EXPECT_FALSE(slot->IsActiveSelf()) << "hidden until the slot has a skill";
  EXPECT_FALSE(SkillSlot(3)->IsActiveSelf());

  const auto skill = Content().Find<SkillSO>("Taunt");
  // The event carries no skill, so a listener can only read it from the manager. Raised before
  // this assignment, it would find nothing to show.
  Manager(2)->skill = skill;
  Manager(2)->OnSkillActivated.Raise();
  EXPECT_TRUE(slot->IsActiveSelf());
  EXPECT_TRUE(ui->IsSlotForSkill("Taunt"));
  EXPECT_FALSE(ui->IsSlotForSkill("SwordBeam"));
  EXPECT_EQ(slot->Find("Icon")->GetComponent<Image>()->GetSprite().Name(), "skills/Taunt");

  // Both upgrades are switched on first, since the badges checked below belong to them. With both
  // on, the state of the skill alone decides which badge is visible.
  ui->ShowCDUpgradeIcon(true);
  ui->ShowDurationUpgradeIcon(true);
  const auto active = slot->Find("Active")->GetComponent<Image>();
  const auto badge = [&slot](std::string_view name) { return slot->Find(name)->IsActiveSelf(); };
  Manager(2)->OnSkillUsed.Raise();
  // The highlight is a float property of the image, apart from its colour: 1 while the effect
  // lasts and 0 once it has finished.
  EXPECT_EQ(active->properties.GetFloat("_Alpha"), 1);
  EXPECT_TRUE(badge("DurationBadge")) << "while the effect lasts";
  EXPECT_FALSE(badge("CooldownBadge"));

  const auto cooldowns = hero->GetComponent<SkillCooldownStore>();
  // The cooldown starts before the effect is reported finished, so the badge can be checked right
  // after that event with no frame between. Ten seconds less 2 leave 8, and 8 / 10 gives the shade
  // of 0.8 expected below.
  cooldowns->StartCooldown(skill, 10);
  cooldowns->ReduceCooldown(skill, 2);
  Manager(2)->OnSkillEffectFinished.Raise();
  EXPECT_EQ(active->properties.GetFloat("_Alpha"), 0);
  EXPECT_FALSE(badge("DurationBadge"));
  EXPECT_TRUE(badge("CooldownBadge")) << "while it cools down";
  RunFrames();
  const auto shade = slot->Find("Cooldown")->GetComponent<Image>();
  EXPECT_NEAR(shade->FillAmount(), 0.8f, 0.01f) << "less a frame";

  // A cooldown that shortens as it runs shrinks the shade at once.
  cooldowns->ReduceCooldown(skill, 6);
  RunFrames();
  // Taking 6 from the 8 seconds left leaves 2, and 2 / 10 is 0.2. The tolerance of 0.01 allows a
  // tenth of a second for the frames run so far.
  EXPECT_NEAR(shade->FillAmount(), 0.2f, 0.01f);
  const auto ready = slot->Find("Feedbacks/Ready")->GetComponent<FeedbackPlayer>();
  EXPECT_FALSE(ready->IsPlaying());
  // Slightly under 2 seconds remain after those frames, so this reduction overshoots. The fill
  // must still stop at exactly 0 and the ready feedback must start.
  cooldowns->ReduceCooldown(skill, 2);
  RunFrames();
  EXPECT_EQ(shade->FillAmount(), 0);
  EXPECT_FALSE(badge("CooldownBadge"));
  EXPECT_TRUE(ready->IsPlaying());
  EXPECT_FALSE(ui->IsOnCooldown());
}

TEST_F(HeroSlotsTest, EachSlotShowsTheKeyOfItsControlAndHidesTheCapOfNone) {
  // Gives "none" for a hidden cap, so any text left in it is not mistaken for a key on show.
  const auto key = [](const Ref<SceneObject>& slot) {
    const auto cap = slot->Find("Key");
    return cap->IsActiveSelf() ? cap->Find("Text")->GetComponent<Text>()->GetText() : "none";
  };
  EXPECT_EQ(key(WeaponSlot("Secondary")), "R");
  const std::pair<int, std::string> skills[] = {{1, "Q"}, {2, "E"}, {3, "none"}, {4, "none"}};
  for (const auto& [n, shown] : skills) EXPECT_EQ(key(SkillSlot(n)), shown) << n;

  // A gamepad shows its own buttons at once.
  Hand hand;
  hand.Send(PadConnectedEvent{});
  hand.Press(GamepadButton::Start);
  EXPECT_EQ(key(WeaponSlot("Secondary")), "Y");
  EXPECT_EQ(key(SkillSlot(1)), "X");
  EXPECT_EQ(key(SkillSlot(3)), "none");
}

// A slot's tooltip is the only place where its weapon or skill is described.
TEST_F(HeroSlotsTest, ThePointerRestingOnAWeaponOrSkillSlotOpensItsTooltip) {
  Manager(2)->skill = Content().Find<SkillSO>("Taunt");
  Manager(2)->OnSkillActivated.Raise();
  RunFrames();
  const std::pair<Ref<SceneObject>, std::string> slots[] = {
      {WeaponSlot("Main"), Weapon("Sword_1")->GetTitle()},
      {SkillSlot(2), Content().Find<SkillSO>("Taunt")->GetTitle()},
  };
  Hand hand;
  for (const auto& [slot, title] : slots) {
    SCOPED_TRACE(title);
    hand.MoveTo(slot);
    // The rest has to be longer than the delay before a tooltip opens.
    RunSeconds(0.4f);
    const auto trigger = slot->GetComponent<TooltipTrigger>();
    // Asserted rather than expected, because the lines below reach through the tooltip to its
    // title.
    ASSERT_TRUE(trigger->GetTooltip()) << "no window it could open";
    EXPECT_TRUE(trigger->IsShownHere());
    EXPECT_EQ(trigger->GetTooltip()
                  ->GetObject()
                  ->Find("Header/TitleText")
                  ->GetComponent<Text>()
                  ->GetText(),
              title);
    EXPECT_FALSE(trigger->GetText("BodyText").empty());
  }
}

}  // namespace
}  // namespace keepward
