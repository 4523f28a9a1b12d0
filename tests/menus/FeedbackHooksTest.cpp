/*
 * Checks which feedback chains start when a unit is hurt, healed or killed, when its hooks are
 * called, and when the level raises its events. A test causes one thing, then takes the names of
 * the playing chains, which also stops them, so that the next check sees only what started since.
 * The tests of the level build a hero, a level manager and the feedback object first, and let
 * frames run before they raise or change anything.
 */
#include "engine/ui/Image.h"
#include "menus/feedback/UnitEventsFeedbacks.h"
#include "run/LevelManager.h"
#include "support/FeedbackTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class FeedbackHooksTest : public FeedbackTest {
 protected:
  /// The names of the chains under the object that are playing, which are then stopped.
  static std::vector<std::string> TakePlaying(Ref<SceneObject> object) {
    std::vector<std::string> names;
    for (const auto& chain : object->GetComponentsInChildren<FeedbackPlayer>()) {
      if (chain->IsPlaying()) names.push_back(chain->GetObject()->Name());
      // Idle chains are stopped too, which does no harm to the list, as the name is taken before
      // the stop.
      chain->Stop();
    }
    return names;
  }
  static Template Named(const std::string& chain) {
    return Template::Named("feedback/chains/" + chain);
  }

  void StartLevel() {
    hero = MakeUnit("tag: Player");
    level = Make("components: {LevelManager: {}}")->GetComponent<LevelManager>();
    feedback = Make("extends: feedback/LevelFeedback");
    RunFrames();
  }

  Ref<SceneObject> hero;
  Ref<LevelManager> level;
  Ref<SceneObject> feedback;
};

TEST_F(FeedbackHooksTest, AUnitPlaysItsOwnChains) {
  const auto unit = MakeUnit("children: {Events: {extends: feedback/HeroEvents}}");
  const auto hooks = unit->GetComponentInChildren<UnitEventsFeedbacks>();
  HealthOf(unit)->Damage(10);
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Hurt"));
  HealthOf(unit)->Heal(5);
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Healed"));
  hooks->PlayOnHitSounds();
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Hit"));
  hooks->PlayOnStepSounds();
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Step"));
  HealthOf(unit)->KillRaise();
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Die"));
}

TEST_F(FeedbackHooksTest, OverridesAreMadeOnceAndTakeOver) {
  const auto unit = MakeUnit();
  const auto hooks = unit->GetComponentInChildren<UnitEventsFeedbacks>();
  // Counted before any override, as the overrides are added as children beside the unit's own
  // chains.
  const int ownChains = hooks->GetObject()->ChildCount();
  for (const char* weapon : {"BluntHit", "BowShot", "BluntHit"}) {
    hooks->UpdateWeaponOnHitFeedback(Named(weapon));
    hooks->PlayOnHitSounds();
    EXPECT_THAT(TakePlaying(unit), ElementsAre(weapon));
  }
  // Three updates name two chains, so two children are added: the second "BluntHit" takes up the
  // one made before.
  EXPECT_EQ(hooks->GetObject()->ChildCount(), ownChains + 2);
  // An empty template ends the override, and the unit's own "Hit" plays again.
  hooks->UpdateWeaponOnHitFeedback({});
  hooks->PlayOnHitSounds();
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Hit"));

  // The first chain replaces the one for dying, the second the one for being hurt.
  hooks->UpdateHeroSpecificFeedbacks(Named("Explosion"), Named("HeroHurt"));
  HealthOf(unit)->Damage(10);
  EXPECT_THAT(TakePlaying(unit), ElementsAre("HeroHurt"));
  HealthOf(unit)->KillRaise();
  EXPECT_THAT(TakePlaying(unit), ElementsAre("Explosion"));
}

TEST_F(FeedbackHooksTest, TheWarningsFollowTheHerosHealth) {
  StartLevel();
  // The order matters, as each row starts from the health of the row before. The low warning comes
  // on at 20, still holds at 24 and is gone at 25. The fall from 55 to 10 gives the low warning
  // alone, without the half one, and at 0 both are silent.
  const struct {
    int health;
    bool half;
    bool low;
  } course[] = {{50, false, false}, {40, true, false},  {20, true, true},  {24, true, true},
                {25, true, false},  {55, false, false}, {10, false, true}, {0, false, false}};
  for (const auto& [health, half, low] : course) {
    SCOPED_TRACE(health);
    // Going from 50 to 40 gives -10, a damage of 10; going from 20 to 24 heals 4.
    const int change = health - HealthOf(hero)->GetHealthAmount();
    change < 0 ? HealthOf(hero)->Damage(-change) : HealthOf(hero)->Heal(change);
    RunFrames(3);
    for (const auto& [name, warns] : {std::pair("Warnings/Half", half), {"Warnings/Low", low}}) {
      EXPECT_EQ(Chain(feedback, name)->IsPlaying(), warns) << name;
      EXPECT_EQ(feedback->Find(name)->GetComponent<Image>()->GetColor().a > 0, warns) << name;
    }
  }
}

TEST_F(FeedbackHooksTest, TheLevelsEventsPlayTheirChains) {
  StartLevel();
  Make("{position: [12, 3], components: {Castle: {}}}");
  level->OnCastleDamaged.Raise();
  EXPECT_THAT(TakePlaying(feedback), ElementsAre("CastleDamaged"));
  // The castle is made after the feedback has started, so its place has to be found later than
  // that. The chain is moved there to play.
  EXPECT_EQ(feedback->Find("CastleDamaged")->Position(), Vec2(12, 3));
  level->OnWaveCleared.Raise();
  EXPECT_THAT(TakePlaying(feedback), ElementsAre("WaveEnd"));
}

}  // namespace
}  // namespace keepward
