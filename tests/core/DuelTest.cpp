#include <cstdlib>

#include "core/feedback/SFXController.h"
#include "core/projectiles/AxeAttack.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/DamageNumber.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PngFile.h"
#include "engine/platform/Screen.h"
#include "support/PixelTest.h"
#include "support/TestUnit.h"

namespace keepward {
namespace {

using testing::Each;
using testing::Gt;
using testing::Le;

/// One of the two, and what happened to it.
struct Fighter {
  Ref<SceneObject> object;
  Ref<HealthSystem> health;
  Ref<Animator> animator;
  int deaths = 0;
  /// Health lost to each hit.
  std::vector<int> losses;
  /// For each hit, whether it came as the foe's clip said, or on an arrow.
  std::vector<bool> hitAsItShould;

  Vec2 Centre() const { return object->GetComponent<TestTarget>()->GetLocation(); }
};

/// The scene "Duel", entered as the game enters a level. The two arrive when the level starts.
class DuelTest : public PixelTest {
 protected:
  DuelTest() {
    RegisterTestUnitTypes(Content().Types());
    Screen::SetSize({1280, 720});
    Scenes().OnSceneLoaded.Subscribe(&listener, [this](Ref<Scene> scene) {
      if (scene->Name() != "Duel") return;
      LevelInitializer::Instance->OnLevelInitialized.Subscribe(&listener, [this] {
        Bring(swordsman, "duel/Swordsman", "SwordsmanPost");
        Bring(archer, "duel/OrcArcher", "ArcherPost");
      });
    });
  }

  void SetUp() override {
    Loader::Load("Duel");
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }));
    ASSERT_TRUE(swordsman.object && archer.object);
  }

  void Bring(Fighter& fighter, std::string_view kind, std::string_view post) {
    const Vec2 place = FindByName(post)->Position();
    fighter.object =
        Make(fmt::format("{{extends: {}, position: [{}, {}]}}", kind, place.x, place.y));
    fighter.health = fighter.object->GetComponent<HealthSystem>();
    fighter.animator = fighter.object->GetComponentInChildren<Animator>();
    // Nobody heals in the duel. The health is not known until the unit starts.
    fighter.health->OnDamaged.Subscribe(&listener, [this, &fighter, before = -1]() mutable {
      if (before < 0) before = fighter.health->GetHealthAmountMax();
      const int now = fighter.health->GetHealthAmount();
      fighter.losses.push_back(before - now);
      before = now;
      fighter.hitAsItShould.push_back(&fighter == &archer ? IsSwinging(swordsman)
                                                          : IsArrowAt(swordsman.Centre()));
    });
    fighter.health->OnDied.Subscribe(&listener, [&fighter] { ++fighter.deaths; });
  }

  /// At the moment of its clip's blow.
  static bool IsSwinging(const Fighter& fighter) {
    const Playhead playhead = fighter.animator->GetPlayhead();
    return fighter.animator->CurrentState() == "Attack" &&
           std::abs(playhead.current.time - 0.45f) < 0.02f;
  }

  template <class T>
  static bool IsNear(Vec2 point, float distance) {
    return std::ranges::any_of(FindAllOfType<T>(), [&](const auto& each) {
      return Length(each->Position() - point) < distance;
    });
  }
  static bool IsArrowAt(Vec2 point) { return IsNear<ArrowAttack>(point, 0.6f); }

  static Ref<DamageNumber> NumberOver(const Fighter& fighter) {
    const Vec2 over = fighter.object->GetComponent<TestTarget>()->GetDamagePopupLocation();
    for (const char* look : {"NormalPopup", "CriticalPopup"}) {
      for (const auto& number : Content().Find<DamageNumberPool>(look)->Showing()) {
        if (Length(number->Origin() - over) < 0.1f) return number;
      }
    }
    return nullptr;
  }

  /// Points near each end of a unit's bar.
  static Vec2 BarLeft(const Fighter& fighter) { return BarPoint(fighter, -0.35f); }
  static Vec2 BarRight(const Fighter& fighter) { return BarPoint(fighter, 0.35f); }
  static Vec2 BarPoint(const Fighter& fighter, float share) {
    const auto bar = fighter.object->Find("Bar");
    // The bar is 3 long before it is scaled, and its bright half lies above its middle.
    return bar->Position() + Vec2(share * 3 * bar->LocalScale().x, 0.03f);
  }

  /// Pixels of that colour within a square around a point of the world.
  static int CountNear(const Screenshot& shot, Vec2 point, uint32_t rgb, int halfSide = 6) {
    const Vec2Int middle = glm::floor(Camera::Main()->WorldToScreen(point));
    const PixelRect square{middle.x - halfSide, shot.bitmap.Height() - middle.y - halfSide,
                           2 * halfSide, 2 * halfSide};
    return Screenshot{shot.bitmap.Cropped(square)}.Count(rgb, 6);
  }

  bool IsOver() const { return swordsman.health->IsDead() || archer.health->IsDead(); }

  Fighter swordsman;
  Fighter archer;
};

TEST_F(DuelTest, BlowsAndArrowsGoOnUntilOneFalls) {
  ASSERT_TRUE(RunUntil([this] { return IsOver(); }, 40));
  RunSeconds(2);

  const bool swordsmanWon = archer.health->IsDead();
  const Fighter& winner = swordsmanWon ? swordsman : archer;
  const Fighter& loser = swordsmanWon ? archer : swordsman;
  EXPECT_EQ(loser.deaths, 1);
  EXPECT_EQ(winner.deaths, 0);
  EXPECT_FALSE(winner.health->IsDead());
  EXPECT_EQ(loser.animator->CurrentState(), "Death");

  for (const Fighter* fighter : {&swordsman, &archer}) {
    SCOPED_TRACE(fighter->object->Name());
    EXPECT_GE(fighter->losses.size(), 3u);
    EXPECT_THAT(fighter->losses, Each(Gt(0)));
    EXPECT_THAT(fighter->hitAsItShould, Each(true));
  }
  // Every arrow took part in the fight, few were made, and all of them are back.
  const auto arrows = FindAllOfType<ArrowAttack>(Inactive::Include);
  EXPECT_THAT(arrows.size(), Le(3u));
  EXPECT_LT(arrows.size(), swordsman.losses.size());
  for (const auto& arrow : arrows) {
    EXPECT_EQ(arrow->GetObject()->Parent(), ProjectilePoolManager::Instance->GetObject());
    EXPECT_FALSE(arrow->GetObject()->IsActiveSelf());
  }
}

TEST_F(DuelTest, ShowsBarsNumbersAndEffectsInTheThickOfIt) {
  // Soon after a blow, when its flash has faded but its effect still shows, and soon after an
  // arrow, whose number is still rising.
  std::map<const Fighter*, int> framesSinceHit;
  for (const Fighter* fighter : {&swordsman, &archer}) {
    fighter->health->OnDamaged.Subscribe(&listener, [&, fighter] { framesSinceHit[fighter] = 0; });
  }
  ASSERT_TRUE(RunUntil(
      [&] {
        for (auto& [fighter, frames] : framesSinceHit) ++frames;
        return framesSinceHit[&archer] == 10 && framesSinceHit[&swordsman] >= 12 &&
               framesSinceHit[&swordsman] < 30 && swordsman.losses.size() >= 4 &&
               archer.losses.size() >= 2 && IsNear<SFXController>(archer.Centre(), 0.1f);
      },
      30));
  const Screenshot shot = Shoot();
  if (const char* folder = std::getenv("KEEPWARD_SCREENSHOTS")) {
    WritePng(shot.bitmap, std::filesystem::path(folder) / "duel.png");
  }

  // The bars are green for the defender and red for the enemy, and neither is full.
  EXPECT_GT(CountNear(shot, BarLeft(swordsman), 0x7ddc5a), 40);
  EXPECT_GT(CountNear(shot, BarLeft(archer), 0xf0564a), 40);
  EXPECT_EQ(CountNear(shot, BarRight(swordsman), 0x7ddc5a), 0);
  EXPECT_EQ(CountNear(shot, BarRight(archer), 0xf0564a), 0);
  for (const Fighter* fighter : {&swordsman, &archer}) {
    SCOPED_TRACE(fighter->object->Name());
    const auto number = NumberOver(*fighter);
    ASSERT_TRUE(number);
    EXPECT_GT(CountNear(shot, number->Position(), 0xfffbe6, 16) +
                  CountNear(shot, number->Position(), 0xffd84a, 16),
              30);
  }
}

}  // namespace
}  // namespace keepward
