/*
 * Puts a whole hero through walking, fighting, dying, changing weapons, saving and being targeted,
 * and watches the results through events, stats and the animator. The fixture supplies the hero
 * and his components once MakeHero has run, so anything he reads on setting out, such as the
 * choices for the run, has to exist before that call. Timed tests collect the moments of events
 * and compare their differences, which keeps them independent of when the first swing starts.
 */
#include "defenders/HeroTest.h"

#include "core/projectiles/ProjectileAttack.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/HeroAnimate.h"
#include "defenders/hero/HeroDeath.h"
#include "defenders/hero/HeroTarget.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/GearEquipper.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

Ref<WeaponSO> Weapon(std::string_view id) {
  return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
}

TEST_F(HeroTest, HeWalksWhereHeIsToldRoundWhatStandsInTheWay) {
  MakeHero({-4, 0});
  // The wall is 2 wide and 5 high and lies across the straight line from (-4, 0) to (4, 0), so he
  // can only arrive by a detour.
  const Rect wall{{-1, -2.5f}, {1, 2.5f}};
  PathGraph::Active()->QueueTagUpdate(wall, 3);
  int orders = 0;
  controller->OnStartMove.Subscribe(&listener, [&] { ++orders; });

  RightClick({4, 0});
  EXPECT_EQ(orders, 1);
  const auto marker = FindByName("MoveMarker", Inactive::Include);
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->IsActiveSelf());
  EXPECT_LT(Distance(marker->Position(), {4, 0}), 0.05f);

  // The graph blocks the nodes whose centres lie in the wall, a quarter of a unit apart.
  const Rect blocked = wall.Expanded(-0.25f);
  // The widest distance from the x axis proves the detour. Shrinking the wall by 0.25 puts its
  // blocked end at 2.25, the figure he must exceed below.
  float widest = 0;
  // At 60 frames a second he has 8 s to arrive. The loop ends early once he is within 0.2 of the
  // goal, and the marker is looked at only at frame 120, after 2 s.
  for (int frame = 0; frame < 8 * 60 && Distance(Feet(), {4, 0}) > 0.2f; ++frame) {
    RunFrames();
    EXPECT_FALSE(blocked.Contains(Feet())) << Feet().x << ", " << Feet().y;
    widest = std::max(widest, std::abs(Feet().y));
    if (frame == 2 * 60) {
      EXPECT_FALSE(marker->IsActiveSelf()) << "the marker shows for 2 s";
    }
  }
  // The extra half second lets him come to rest, so that Moving is read after the walk and not
  // during its last steps.
  RunSeconds(0.5f);
  EXPECT_LT(Distance(Feet(), {4, 0}), 0.2f);
  EXPECT_GT(widest, 2.25f) << "round the end of the wall";
  EXPECT_FALSE(hero->GetComponentInChildren<Animator>()->GetBool("Moving"));
}

TEST_F(HeroTest, HisSwingLandsWhenItsClipSaysAndTheNextComesAfterHisCooldown) {
  MakeHero({-4, 0});
  NeverCritical();
  const TestUnit dummy = Dummy({-3.2f, 0});
  std::vector<float> swings, blows;
  attack->OnAttack.Subscribe(&listener, [&](const auto&) { swings.push_back(Time::Now()); });
  dummy.health->OnDamaged.Subscribe(&listener, [&] { blows.push_back(Time::Now()); });

  RunSeconds(2.8f);
  // Both lists are indexed at 0 and 1 below, so the test has to stop here if he struck less than
  // twice.
  ASSERT_GE(swings.size(), 2u);
  ASSERT_GE(blows.size(), 2u);
  EXPECT_NEAR(blows[0] - swings[0], 0.45f, 0.03f) << "half way through a clip of 1 s";
  // AttackSpeed counts swings per second, so its inverse is the time from one swing to the next.
  EXPECT_NEAR(swings[1] - swings[0], 1 / stats->GetStat(Stat::AttackSpeed), 0.03f);
  // Each blow takes 8 + 3 = 11, so two blows leave the dummy 378 of its 400. The count comes from
  // the events, which spares the test from assuming how many blows fit in the time.
  EXPECT_EQ(dummy.Health(), 400 - 11 * static_cast<int>(blows.size()))
      << "8 of his own and 3 of the sword";
  EXPECT_EQ(attack->GetCurrentTarget(), dummy.target);
  EXPECT_LT(Distance(Feet(), {-4, 0}), 0.05f) << "in reach, he stays where he is";
}

TEST_F(HeroTest, TheArcherShootsFromAfarAndHisArrowStrikes) {
  MakeHero({-4, 0}, "HeroClassManager: {_hero: Archer}");
  NeverCritical();
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Bow_1"));
  EXPECT_EQ(health->GetHealthAmountMax(), 93) << "60 % of the warrior's 155";
  const TestUnit dummy = Dummy({-1, 0});
  std::vector<float> swings, blows;
  attack->OnAttack.Subscribe(&listener, [&](const auto&) { swings.push_back(Time::Now()); });
  dummy.health->OnDamaged.Subscribe(&listener, [&] { blows.push_back(Time::Now()); });

  ASSERT_TRUE(RunUntil([&] { return !swings.empty(); }, 1));
  // The checks bracket the shot: no arrow 0.35 s after the swing, one in flight by 0.5 s.
  RunSeconds(0.35f);
  EXPECT_TRUE(FindAllOfType<ArrowAttack>().empty()) << "the bow is still being drawn";
  RunSeconds(0.15f);
  EXPECT_FALSE(FindAllOfType<ArrowAttack>().empty()) << "loosed at 0.45";
  RunSeconds(1);
  ASSERT_FALSE(blows.empty());
  EXPECT_GT(blows[0] - swings[0], 0.45f) << "the arrow takes its time";
  // A second and a half after the first swing just one arrow has struck, which leaves 389.
  EXPECT_EQ(dummy.Health(), 400 - 11) << "8 of his own and 3 of the bow";
  EXPECT_LT(Distance(Feet(), {-4, 0}), 0.05f);
}

TEST_F(HeroTest, AFallenHeroHeedsNoOrdersAndRisesAfterHisRespawnTimeWhereHeFell) {
  MakeHero({-4, 0});
  const auto animator = hero->GetComponentInChildren<Animator>();
  int orders = 0;
  controller->OnStartMove.Subscribe(&listener, [&] { ++orders; });
  health->Damage(1000);
  EXPECT_TRUE(animator->GetBool("IsDead"));
  // The extra respawn time is added after his death on purpose. It must not lengthen the countdown
  // already running, which the times below show.
  hero->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::RespawnTime, 5);

  // Both ways to steer him are tried, a click on the ground and a held key, and neither may move
  // him or raise an order.
  RightClick({0, 0});
  Hold(Key::D);
  RunSeconds(1);
  Release(Key::D);
  EXPECT_EQ(orders, 0);
  EXPECT_LT(Distance(Feet(), {-4, 0}), 0.01f);

  Time::SetScale(0);
  RunSeconds(3);
  Time::SetScale(1);
  EXPECT_TRUE(health->IsDead()) << "paused time does not count";
  // With the paused 3 s left out, 1 + 6.6 = 7.6 s have counted by now and he is still down.
  // Another 0.4 s makes 8, and he is up.
  RunSeconds(6.6f);
  EXPECT_TRUE(health->IsDead()) << "the longer time came after he fell";
  RunSeconds(0.4f);
  EXPECT_FALSE(health->IsDead());
  // 70 % of 155 is 108.5, and health is a whole number, so he rises with 108.
  EXPECT_EQ(health->GetHealthAmount(), 108) << "70 % of 155";
  EXPECT_FALSE(animator->GetBool("IsDead"));
  EXPECT_FALSE(hero->GetComponent<HeroDeath>()->IsDead());
}

TEST_F(HeroTest, HeSetsOutWithTheWeaponChosenForTheRunOrHisOwnFirstAndHasSeenIt) {
  struct Case {
    Hero hero;
    const char* chosen;
    const char* expected;
  };
  // The last case gives an archer an axe, a warrior's kind, to show that the choice made for the
  // run outweighs the hero's own first weapon.
  for (const Case each :
       {Case{Hero::Warrior, nullptr, "Sword_1"}, Case{Hero::Archer, nullptr, "Bow_1"},
        Case{Hero::Archer, "Axe_2", "Axe_2"}}) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(each.hero), each.chosen ? each.chosen : "-"));
    const auto run = Make(
        "components: {DontDestroyOnLoadManager: , TrackCollectionables: , StartRunDecisions: }");
    // Hero and weapon are chosen before MakeHero, because he takes his first weapon as he is set
    // up.
    StartRunDecisions::Instance->_hero = each.hero;
    if (each.chosen) StartRunDecisions::Instance->ChooseStartingWeapon(Weapon(each.chosen));
    MakeHero();
    EXPECT_EQ(weapons->GetMainWeapon(), Weapon(each.expected));
    EXPECT_EQ(weapons->GetSecondaryWeapon(), nullptr);
    EXPECT_TRUE(
        TrackCollectionables::Instance->HasSeen(CollectionablesType::Weapons, each.expected));
    // The hero and the run's objects go at the end of each case, and frames pass, so that the next
    // case does not meet the earlier choices through StartRunDecisions::Instance.
    Destroy(hero);
    Destroy(run);
    RunFrames();
  }
}

TEST_F(HeroTest, ANewWeaponWaitsItsTurnAndTheSwapKeyBringsItsStatsAnimationsAndLook) {
  MakeHero({-4, 0});
  int changed = 0, obtained = 0, swapped = 0;
  weapons->OnWeaponChanged.Subscribe(&listener, [&] { ++changed; });
  weapons->OnWeaponObtained.Subscribe(&listener, [&] { ++obtained; });
  weapons->OnWeaponsSwapped.Subscribe(&listener, [&] { ++swapped; });
  hand.Press(Key::R);
  EXPECT_EQ(changed + swapped, 0) << "nothing to swap with";
  EXPECT_EQ(stats->GetStat(Stat::AttackPower), 11);

  // With one hand free, the new weapon goes straight to the second place and the main one stays.
  // Its stats count only after the swap.
  Weapon("Axe_2")->Obtain();
  EXPECT_EQ(weapons->GetSecondaryWeapon(), Weapon("Axe_2"));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(obtained, 1);
  EXPECT_EQ(stats->GetStat(Stat::AttackPower), 11) << "a weapon on the back adds nothing";

  hand.Press(Key::R);
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Axe_2"));
  EXPECT_EQ(weapons->GetSecondaryWeapon(), Weapon("Sword_1"));
  EXPECT_EQ(swapped, 1);
  // The sword's 3 leaves as the axe's 7 arrives: 8 + 7 = 15, not 18.
  EXPECT_EQ(stats->GetStat(Stat::AttackPower), 15) << "8 and the axe's 7";
  EXPECT_FLOAT_EQ(stats->GetStat(Stat::CriticalChance), 0.05f + 0.11f);
  const auto animator = hero->GetComponentInChildren<Animator>();
  EXPECT_EQ(animator->Controller()->AssetName(), "Axe");
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.95f) << "a clip of 1 s in a cooldown";
  const auto figure = hero->GetComponentInChildren<SkeletonView>();
  EXPECT_EQ(figure->SlotPicture("WEAPON").Name(), "characters/arms/Axe/Axe_2");

  // Both places are taken now, so the spear is announced as obtained but replaces neither weapon
  // yet.
  Weapon("Spear_1")->Obtain();
  EXPECT_EQ(obtained, 2) << "told at once, before the choice of which to dismantle";
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Axe_2"));
  EXPECT_EQ(weapons->GetSecondaryWeapon(), Weapon("Sword_1"));
}

TEST_F(HeroTest, WithoutWeaponSkinsTheGearEquipperPutsOnTheWeaponsPiece) {
  MakeHero({-4, 0}, "WeaponManager: {hasWeaponSkins: false}");
  const auto figure = hero->GetComponentInChildren<SkeletonView>();
  const auto gear = figure->GetComponent<GearEquipper>();
  EXPECT_EQ(gear->GetPiece(GearType::Melee), 0) << "the sword he starts with";
  EXPECT_EQ(figure->SkinName(), "Gear");

  Weapon("Axe_2")->Obtain();
  hand.Press(Key::R);
  // The piece follows the main weapon, so it changes with the swap and not when the axe is
  // obtained.
  EXPECT_EQ(gear->GetPiece(GearType::Melee), Weapon("Axe_2")->gearId);
  // The kind's piece, not the level's own skin that the skin builder would take.
  EXPECT_EQ(figure->SlotPicture("WEAPON").Name(), "characters/arms/Axe/Axe_1");
  EXPECT_EQ(figure->SlotPicture("body").Name(),
            figure->GetRig()->FindSkin("hero")->attachments.find("body")->second->Picture().Name())
      << "over his base skin";
  EXPECT_EQ(stats->GetStat(Stat::AttackPower), 15) << "the rest of the change as with skins";
}

TEST_F(HeroTest, OnlyTheHeroSavesWhetherHeLiesDeadAndNoSummonBringsItBack) {
  MakeHero({-4, 0});
  // The summon shares HeroAttack, HeroTarget and HeroAnimate with the hero, and so runs the same
  // saving code under the same key.
  const auto summon = Make(R"(
    extends: units/Unit
    components:
      TestBaseStats: {values: {HP: 50}}
      HeroAttack:
      HeroTarget:
      HeroAnimate:
      SummonStatModifiers:
      BoxCollider: {isTrigger: true}
    children:
      CharacterGFX:
        components:
          SkeletonView: {rig: Barbarian}
          Animator: {controller: controllers/summons/Barbarian}
        children:
          Ground: {}
          DamagePopup: {position: [0, 1.5]}
  )");
  RunFrames();
  health->Damage(1000);
  const auto heroLooks = hero->GetComponent<HeroAnimate>();
  const auto summonLooks = summon->GetComponent<HeroAnimate>();
  // The order matters: the living summon saves after the dead hero, so if it wrote the key too,
  // true would turn into false.
  heroLooks->SaveState();
  summonLooks->SaveState();
  EXPECT_TRUE(SaveStore::Load("HeroIsDead", false)) << "the living summon saved last";

  // The key still holds true here, so a summon that read it would fall dead.
  summonLooks->LoadStateStart();
  EXPECT_FALSE(summon->GetComponentInChildren<Animator>()->GetBool("IsDead"));
  // The stored value is turned round while his animator still shows him dead. That it then shows
  // him alive proves that the hero does read the key.
  SaveStore::Save("HeroIsDead", false);
  heroLooks->LoadStateStart();
  EXPECT_FALSE(hero->GetComponentInChildren<Animator>()->GetBool("IsDead"));
}

TEST_F(HeroTest, EnemiesThatHarmAndFriendsThatMendAimAtHimAndWhatHeTakesIsWhatHeHas) {
  MakeHero({-4, 0});
  Make("components: {EnemyPoolManager: {}, LevelScoreTracker: {}, TrackCollectionables: {}}");
  const auto enemy = [](std::string_view id, Vec2 at) {
    const auto kind = Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById(id);
    return EnemyPoolManager::Instance->GetEnemy(at, kind, {}, Vec2(0))
        ->GetComponentInChildren<EnemyAttack>();
  };
  const auto goblin = enemy("Goblin", {4, 3});
  const auto priest = enemy("OrcPriest", {4, -3});
  const auto fighter = TestUnit::Hero({}, {0, 3});
  // A negative AttackPower makes this friend a mender: its blows give health, so it aims at him
  // only while he lacks some.
  const auto mender = TestUnit::Hero({{Stat::AttackPower, -5}}, {0, -3});
  RunFrames();
  const auto target = hero->GetComponent<HeroTarget>();
  // The answers come in the order goblin, priest, fighter, mender. The priest mends its own side
  // and the fighter harms the other, so neither aims at the hero in any of the three states.
  const auto aims = [&] {
    return std::vector<bool>{target->IsTargetableBy(*goblin), target->IsTargetableBy(*priest),
                             target->IsTargetableBy(*fighter.attacker),
                             target->IsTargetableBy(*mender.attacker)};
  };
  EXPECT_EQ(aims(), (std::vector<bool>{true, false, false, false})) << "whole";

  health->Damage(health->GetHealthAmount() - 20);
  ASSERT_EQ(health->GetHealthAmount(), 20);
  EXPECT_EQ(aims(), (std::vector<bool>{true, false, false, true})) << "hurt";
  EXPECT_EQ(target->GetDamageReceived(30), 20) << "no more than he has left";
  // From 20 this heals him to 20 below his maximum. Mending counts as negative damage, so an offer
  // of -50 is cut to -20.
  health->Heal(health->GetHealthAmountMax() - 40);
  EXPECT_EQ(target->GetDamageReceived(-50), -20) << "no more than he lacks";

  target->SwitchUntargetable(true);
  EXPECT_EQ(aims(), (std::vector<bool>{false, false, false, false})) << "unseen";
}

}  // namespace
}  // namespace keepward
