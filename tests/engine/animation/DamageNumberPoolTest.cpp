/*
 * Checks how floating damage numbers are written, drawn, moved and reused. The fixture defines a
 * small pool with pure green text, so tests can tell from the green pixels of a shot whether a
 * number is visible. Spawned numbers run out after a second, and tests compare the count of
 * objects made with the count allowed.
 */
#include "engine/animation/DamageNumberPool.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "support/PixelTest.h"

namespace keepward {
namespace {

constexpr uint32_t kGreen = 0x00ff00;

class DamageNumberPoolTest : public PixelTest {
 protected:
  DamageNumberPoolTest() {
    // Two objects are made in advance and a third is allowed, so a few spawns reach both limits.
    Content().AddFile("definitions/Big.yaml", R"(
type: DamageNumberPool
style: {color: "#00ff00", fontSize: 200, seconds: 1, travel: [0, 100]}
prewarmCount: 2
maxCount: 3
)");
    pool = Content().Find<DamageNumberPool>("Big");
    Screen::SetSize({480, 270});
    Make("components: {Camera: {}}");
  }

  // Inactive objects count too, so numbers waiting for reuse are included.
  static size_t Made() { return FindAllOfType<DamageNumber>(Inactive::Include).size(); }

  Ref<DamageNumberPool> pool;
};

TEST(DamageNumberStyleTest, WritesNumbersPlainly) {
  // At most one decimal is written, so 2.34 becomes 2.3. A value that rounds to zero loses its
  // sign and gets no plus.
  const DamageNumberStyle style{.suffix = "!", .showPlus = true};
  for (const auto& [number, text] : {std::pair(24.0f, "+24!"),
                                     {-350.0f, "-350!"},
                                     {2.34f, "+2.3!"},
                                     {-0.01f, "0!"},
                                     {2500000.0f, "+2500000!"}}) {
    EXPECT_EQ(style.Format(number), text);
  }
}

TEST_F(DamageNumberPoolTest, ANumberIsSeenRisesAndGoes) {
  // A copy of the game's generator. At the end both must give the same next bits, which shows that
  // the numbers drew nothing from the game's own sequence.
  RandomGenerator untouched = Random::Source();
  Time::SetScale(0);
  const auto number = pool->Spawn({2, 1}, 24);
  EXPECT_GT(Shoot().Count(kGreen), 300);
  RunSeconds(0.9f);
  // The travel of 100 is one world unit, from 1 up to 2, and the number still rises with the game
  // paused.
  EXPECT_NEAR(number->Position().y, 2, 0.05);
  RunSeconds(0.2f);
  EXPECT_EQ(Shoot().Count(kGreen), 0);
  EXPECT_TRUE(pool->Showing().empty());
  EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}

TEST_F(DamageNumberPoolTest, ObjectsAreReusedAndTheOldestMakesWayInACrowd) {
  pool->Prewarm();
  pool->Spawn({}, 1);
  pool->Spawn({}, 2);
  EXPECT_EQ(Made(), 2u);
  // 3 takes the last free place, 4 replaces 1 and 5 replaces 2, which leaves 3 as the oldest.
  for (const float value : {3.0f, 4.0f, 5.0f}) pool->Spawn({}, value);
  EXPECT_EQ(Made(), 3u);
  EXPECT_EQ(pool->Showing().front()->Value(), 3);

  for (const auto& number : pool->Showing()) Destroy(number->GetObject());
  RunFrames();
  EXPECT_TRUE(pool->Spawn({}, 6)->IsShowing()) << "the pool outlives its objects' scene";
}

TEST_F(DamageNumberPoolTest, InTheInterfaceItIgnoresLayoutAndEndsWithItsPanel) {
  const auto panel = Make(R"(
components: {Canvas: {}}
children: {Panel: {components: {UiRect: {size: [800, 400]}, RowLayout: {}}}}
)")
                         ->Find("Panel");
  const auto number = pool->SpawnInInterface(UiRect::Of(panel), {300, -50}, -35);
  EXPECT_GT(Shoot().Count(kGreen), 300);
  // The row layout of the panel would otherwise have moved it from the place asked for.
  EXPECT_LT(Distance(number->GetObject()->LocalPosition(), {300, -50}), 6);

  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(Shoot().Count(kGreen), 0);
  // The same object comes back, so closing the panel returned it to the pool.
  EXPECT_EQ(pool->SpawnInInterface(UiRect::Of(panel), {}, 1), number);
}

}  // namespace
}  // namespace keepward
