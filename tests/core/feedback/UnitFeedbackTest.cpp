/*
 * Raises the events of a unit's life, such as hits, heals, taunts and death, and checks which
 * effects, sounds and colours answer them. Effects are read from the children of the shared pool
 * and sounds from named children of the unit. Both go through singletons with limited or reused
 * resources, so tests clear or wait out what earlier steps started. Feedback that fades needs time
 * to run before its end state can be checked.
 */
#include "abilities/status/StatusEffectHandler.h"
#include "core/feedback/PointerHover.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/feedback/SoundEffectsPlayer.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "enemies/EnemyAttack.h"
#include "engine/graphics/SpriteRenderer.h"
#include "menus/audio/SoundManager.h"
#include "support/FeedbackTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class UnitFeedbackTest : public FeedbackTest {
 protected:
  /// "Name at x, scale" for each effect that is showing; then they are all taken back.
  static std::vector<std::string> TakeEffects() {
    std::vector<std::string> shown;
    for (const auto& effect : SFXPoolManager::Instance->GetObject()->Children()) {
      if (!effect->IsActiveSelf()) continue;
      shown.push_back(fmt::format("{} at {}, {}", effect->Name(), effect->Position().x,
                                  effect->LocalScale().x));
    }
    SFXPoolManager::Instance->ReturnAllToPool();
    return shown;
  }
  static Ref<AudioSource> Source(Ref<SceneObject> unit, const std::string& name) {
    return unit->Find("Sounds/" + name)->GetComponent<AudioSource>();
  }
};

TEST_F(UnitFeedbackTest, EachHitEffectLandsWhereItsDefinitionSays) {
  const auto player = Make(R"(
    children:
      Effects:
        components:
          FeedbackPlayer: {steps: [{kind: Scale, to: 2}]}
          SpecialEffectsPlayer:
            onHitFeedback: .
            onHitEffects:
              - Slash
              - Splash
              - {effectTemplate: effects/Spark, hitPosition: Self}
              - {effectTemplate: effects/ArrowHit, hitPosition: Attack})")
                          ->GetComponentInChildren<SpecialEffectsPlayer>();
  // The four positions differ in x, so the text of an effect reveals which one it used: Self takes
  // the first and Attack the last. Of the four effects, Splash alone takes over the size of 5.
  player->PlayOnHitEffects(true, {1, 0}, {2, 0}, {3, 0}, {4, 0}, 5);
  EXPECT_THAT(TakeEffects(), ElementsAre()) << "a critical hit has a list of its own";
  // The feedback chain is separate from the effect lists and plays for a critical hit even though
  // no effect does.
  EXPECT_TRUE(player->GetComponent<FeedbackPlayer>()->IsPlaying());

  player->PlayOnHitEffects(false, {1, 0}, {2, 0}, {3, 0}, {4, 0}, 5);
  EXPECT_THAT(TakeEffects(),
              ElementsAre("Slash at 2, 1", "Splash at 3, 5", "Spark at 1, 1", "ArrowHit at 4, 1"));
}

TEST_F(UnitFeedbackTest, HealsLevelsAndTauntsShowOnTheUnit) {
  const auto unit =
      MakeUnit("position: [7, 0]\nchildren: {Effects: {extends: feedback/HeroEffects}}");
  HealthOf(unit)->Damage(10);
  HealthOf(unit)->Heal(5);
  // The damage before the heal adds no effect of its own; it is needed because healing a full unit
  // changes nothing.
  EXPECT_THAT(TakeEffects(), ElementsAre("Heal at 7, 1"));
  unit->GetComponent<StatsSystem>()->ManualSetUpCurrentLevel(2);
  EXPECT_TRUE(Chain(unit, "Effects/LevelUp")->IsPlaying());

  const auto attacker = unit->GetComponent<AutoAttacker>();
  // Half a second lets the fade finish, so that alpha is read at its end value of 1 or 0.
  const auto markAfter = [&](const Event<>& event) {
    event.Raise();
    RunSeconds(0.5f);
    return unit->Find("Effects/Taunted")->GetComponent<SpriteRenderer>();
  };
  EXPECT_EQ(markAfter(attacker->OnTaunted)->color.a, 1);
  EXPECT_EQ(markAfter(attacker->OnUnTaunted)->color.a, 0);
  const auto mark = markAfter(attacker->OnTaunted);
  EXPECT_EQ(mark->color.a, 1);
  // No time passes between this and the next check, so the reset must set the alpha directly
  // instead of starting a fade.
  unit->GetComponentInChildren<SpecialEffectsPlayer>()->ResetAllFeedbackStates();
  EXPECT_EQ(mark->color.a, 0);
}

TEST_F(UnitFeedbackTest, OnlyAnEnemyMarksItsNewTarget) {
  // The component type has to be known before a unit description can name it.
  Register<EnemyAttack>();
  for (bool isEnemy : {false, true}) {
    // The enemy's attack takes the place of the test one, so the lookup by the common AutoAttacker
    // type finds a single attacker in both rounds.
    const auto unit = MakeUnit(isEnemy ? "components: {TestAttacker: remove, EnemyTypeHolder: "
                                         "{enemyType: Goblin}, EnemyAttack: {}}"
                                       : "");
    unit->GetComponent<AutoAttacker>()->OnNewTarget.Raise();
    EXPECT_EQ(Chain(unit, "Effects/NewTarget")->IsPlaying(), isEnemy);
  }
}

TEST_F(UnitFeedbackTest, SoundsStartFromTheirAuthoredVolumeAndOnlyAWeaponsIgnoresTheLimit) {
  Make("components: {SoundManager: {maxSimultaneousSounds: 2}, CameraController: {}}");
  const auto unit = MakeUnit("position: [20, 0]");
  const auto player = unit->GetComponentInChildren<SoundEffectsPlayer>();
  const auto hit = Source(unit, "HitSound");
  const float faded = hit->Volume() / 2;
  // Each play fades from the authored volume. Starting from the current one, the second play would
  // already be down to a quarter.
  for (int i = 0; i < 3; ++i) {
    player->PlayOnHitSounds();
    EXPECT_FLOAT_EQ(hit->Volume(), faded) << "the third is dropped while the second still sounds";
  }

  hit->Stop();
  // Stopping the source by hand does not give back its slot: both are still taken, so this play is
  // refused.
  player->PlayOnHitSounds();
  EXPECT_FALSE(hit->IsPlaying());
  player->UpdateWeaponSounds(AudioClip::Named("test/tone"), {});
  // Still no slot is free, but the hit now has a weapon's clip and plays regardless, at the same
  // faded volume as before.
  player->PlayOnHitSounds();
  EXPECT_TRUE(hit->IsPlaying());
  EXPECT_EQ(hit->Clip().Name(), "test/tone");
  EXPECT_FLOAT_EQ(hit->Volume(), faded);

  // Healing and dying sounds obey the limit, so the earlier hits must run out first.
  RunSeconds(0.6f);
  HealthOf(unit)->Damage(10);
  HealthOf(unit)->Heal(5);
  EXPECT_TRUE(Source(unit, "HealedSound")->IsPlaying());
  HealthOf(unit)->Damage(100);
  EXPECT_TRUE(Source(unit, "DieSound")->IsPlaying());
}

TEST_F(UnitFeedbackTest, AUnitWithoutASoundStaysSilentAndTakesNoSlot) {
  // With a single slot, one that was taken for a missing sound would leave none free at the end.
  Make("components: {SoundManager: {maxSimultaneousSounds: 1}}");
  const auto unit =
      MakeUnit("children: {Sounds: {children: {DieSound: remove, HitSound: remove}}}");
  unit->GetComponentInChildren<SoundEffectsPlayer>()->PlayOnHitSounds();
  HealthOf(unit)->Damage(100);
  EXPECT_TRUE(SoundManager::Instance->HasFreeSlot());
}

TEST_F(UnitFeedbackTest, TheDyeFollowsPoisonAndBurn) {
  // Poison is listed twice to show that the first mapping wins: the dye turns green, not blue.
  const auto unit = MakeUnit(R"(children: {CharacterGFX: {components: {
      SEMaterialChangeColorIntensity: {_seColorMappings: [
        {seHolder: Poison, color: "#00ff00"}, {seHolder: Burn, color: "#ff0000"},
        {seHolder: Poison, color: "#0000ff"}]}}}})");
  const auto status = unit->GetComponent<StatusEffectHandler>();
  const auto dye = [&] {
    const auto& shown = unit->Find("CharacterGFX")->GetComponent<Renderer>()->properties;
    return std::pair(shown.Get(MaterialColor::FadeBurn),
                     shown.Get(MaterialFloat::FadeBurnTransition));
  };
  // Freeze has no mapping and must not count. The strengths fit 0.25 at rest plus 0.0125 for each
  // stack, so Poison's 10 give 0.375; with the 5 of Freeze added it would be 0.4375.
  status->ApplyStatusEffect(StatusEffect::Freeze, 5, true);
  status->ApplyStatusEffect(StatusEffect::Poison, 10, true);
  EXPECT_EQ(dye(), std::pair(Color::FromRgb(0x00ff00), 0.375f));
  status->ApplyStatusEffect(StatusEffect::Burn, 20, true);
  // The strength is that of Burn's 20 stacks, 0.25 + 0.25, and not of all 30, which would give
  // 0.625.
  EXPECT_EQ(dye(), std::pair(Color::White(), 0.5f)) << "both at once have no mapping";
  status->RemoveAllSE();
  // The colour stays at Burn's red after everything is removed. Strength 0.25 is what marks the
  // unit as undyed, so the colour alone says nothing.
  EXPECT_EQ(dye(), std::pair(Color::FromRgb(0xff0000), 0.25f));
}

TEST_F(UnitFeedbackTest, AUnitThatDiedDyedComesBackFromItsPoolUndyed) {
  const auto unit = MakeUnit();
  const auto dye = [&] {
    return unit->Find("CharacterGFX")
        ->GetComponent<Renderer>()
        ->properties.Get(MaterialFloat::FadeBurnTransition);
  };
  unit->GetComponent<StatusEffectHandler>()->ApplyStatusEffect(StatusEffect::Burn, 20, true);
  EXPECT_EQ(dye(), 0.5f);
  HealthOf(unit)->Damage(1000);
  EXPECT_EQ(dye(), 0.5f) << "it burns as it falls";
  // Switching the object off and on stands for a trip through the pool, and it is this that resets
  // the dye, not the death.
  unit->SetActive(false);
  unit->SetActive(true);
  EXPECT_EQ(dye(), 0.25f);
}

TEST_F(UnitFeedbackTest, HoveringPlaysOnceEachWay) {
  const auto node =
      Make("{components: {PointerHover: {}}, children: {Hover: {extends: feedback/chains/Hover}}}");
  const auto hover = node->GetComponent<PointerHover>();
  const auto chain = Chain(node, "Hover");
  // Leaving without having entered must do nothing, or the chain would play backwards from its
  // resting state.
  hover->OnObjectUnpointed(chain);
  EXPECT_FALSE(chain->IsPlaying());

  hover->OnObjectPointed(chain);
  RunSeconds(0.5f);
  // The chain has finished by now, so a repeated entry that restarted it would show as playing.
  hover->OnObjectPointed(chain);
  EXPECT_FALSE(chain->IsPlaying());
  EXPECT_GT(node->LocalScale().x, 1);

  hover->OnObjectUnpointed(chain);
  RunSeconds(0.5f);
  EXPECT_EQ(node->LocalScale().x, 1);
}

}  // namespace
}  // namespace keepward
