/*
 * Hurts, heals, kills and revives units and then looks at the bar's visibility, fill, colours,
 * text and marks. Health events drive the bar, so many checks follow the change directly, while
 * those on drawing, layout or lookup run frames first. The numbers assume units with a maximum of
 * 100 health.
 */
#include "core/feedback/HealthBar.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/camera/CameraZoom.h"
#include "support/FeedbackTest.h"

namespace keepward {
namespace {

using HealthBarTest = FeedbackTest;

TEST_F(HealthBarTest, AnEnemysShowsOnlyWhileItIsHurtAndAlive) {
  const auto unit = MakeUnit();
  const auto bar = unit->Find("Bar");
  EXPECT_FALSE(bar->IsActiveSelf());
  HealthOf(unit)->Damage(1);
  EXPECT_TRUE(bar->IsActiveSelf());
  HealthOf(unit)->Heal(1);
  EXPECT_FALSE(bar->IsActiveSelf());
  HealthOf(unit)->Damage(50);
  HealthOf(unit)->KillRaise();
  EXPECT_FALSE(bar->IsActiveSelf());
  // Reviving at half health leaves the unit alive and hurt, so the bar shows at once; the plain
  // Revive below fills it and the bar stays hidden.
  HealthOf(unit)->Revive(0.5f);
  EXPECT_TRUE(bar->IsActiveSelf());
  HealthOf(unit)->ManualKill();
  HealthOf(unit)->Revive();
  EXPECT_FALSE(bar->IsActiveSelf()) << "fresh from its pool";
}

TEST_F(HealthBarTest, OnScreenItEmptiesFromTheRight) {
  Screen::SetSize({320, 240});
  Make("{position: [0, 1], components: {Camera: {orthographicSize: 0.5}}}");
  const auto unit = MakeUnit();
  HealthOf(unit)->Damage(70);
  const Screenshot shot = Shoot();
  // Turns a share from 0 to 1 into the bar's local x from -1.5 to 1.5. With 30 of 100 left the
  // edge lies at -0.6, and the two samples at -0.69 and -0.51 fall close on either side of it.
  const auto colorAt = [&](float share) {
    return shot.AtWorld(unit->Find("Bar")->WorldTransform().Point({3 * share - 1.5f, 0.05f}));
  };
  EXPECT_THAT(colorAt(0.27f), IsColor(0xf0564a));
  EXPECT_THAT(colorAt(0.33f), IsColor(0x4d3a48));
}

TEST_F(HealthBarTest, WithoutAHealthSystemItShowsTheHerosOnAnImage) {
  const auto hero = MakeUnit("tag: Player");
  const auto bar = Make(R"(
    components: {HealthBar: {_fullHPVisible: true, _deadVisible: true}}
    children: {HealthBar: {components: {UiRect: {}, Image: {fill: FromLeft}}}})");
  RunFrames();
  EXPECT_TRUE(bar->IsActiveSelf());
  HealthOf(hero)->Damage(75);
  EXPECT_EQ(bar->GetComponentInChildren<Image>()->FillAmount(), 0.25f);
  HealthOf(hero)->Damage(75);
  EXPECT_TRUE(bar->IsActiveSelf());

  // 0 of 0 counts as full. A plain division would give no usable fill amount here.
  HealthOf(hero)->SetHealthAmountMax(0);
  EXPECT_EQ(bar->GetComponentInChildren<Image>()->FillAmount(), 1);
}

TEST_F(HealthBarTest, TheHerosPanelShowsTheNumbersToo) {
  const auto hero = MakeUnit("tag: Player");
  const auto panel =
      Make("extends: feedback/HeroHealthPanel", Make("components: {UiRect: {}, Canvas: {}}"));
  RunFrames();
  // Raising the maximum keeps a full unit full, so 120 - 75 leaves 45, and 45 / 120 = 0.375.
  HealthOf(hero)->SetHealthAmountMax(120);
  HealthOf(hero)->Damage(75);
  RunSeconds(1);
  EXPECT_EQ(panel->GetComponentInChildren<Text>()->GetText(), "45 / 120");
  EXPECT_EQ(panel->Find("HealthBar")->GetComponent<Image>()->FillAmount(), 0.375f);
}

TEST_F(HealthBarTest, SeparatorsMarkEveryTenHitPoints) {
  const auto unit = MakeUnit();
  const auto bar = unit->Find("Bar")->GetComponent<HealthBar>();
  // The first call builds marks for 100 health and the second for 40. Marks left over from the
  // first must not show, which is why inactive ones are skipped below. Three remain, spaced 3 x 10
  // / 40 = 0.75 apart, with none at either end.
  bar->ConstructHealthBarSeparators();
  HealthOf(unit)->SetHealthAmountMax(40);
  bar->ConstructHealthBarSeparators();
  RunFrames();
  std::vector<float> marks;
  for (const auto& mark : unit->Find("Bar/Separators")->Children()) {
    if (mark->IsActiveSelf()) marks.push_back(mark->LocalPosition().x);
  }
  EXPECT_THAT(marks, testing::Pointwise(testing::FloatEq(), {0.75f, 1.5f, 2.25f}));
}

TEST_F(HealthBarTest, ItGrowsUpwardsWithTheZoomHoweverLateItArrives) {
  const auto camera = Make("components: {Camera: {orthographicSize: 2.5}, CameraZoom: {}}");
  const std::string_view authored = "children: {Bar: {position: [0, 1], scale: 0.5}}";
  const auto early = MakeUnit(authored);
  EXPECT_EQ(early->Find("Bar")->LocalScale(), Vec2(0.5f));

  Camera::Main()->orthographicSize = 5;
  camera->GetComponent<CameraZoom>()->OnZoomInOut.Raise();
  // The second unit is made after the event was raised, so it has to pick up the current zoom by
  // itself. Both scale and height grow by 0.3, from 0.5 to 0.8 and from 1 to 1.3.
  for (const auto& unit : {early, MakeUnit(authored)}) {
    HealthOf(unit)->Damage(1);
    RunFrames();
    EXPECT_FLOAT_EQ(unit->Find("Bar")->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(unit->Find("Bar")->LocalPosition().y, 1.3f);
  }
}

}  // namespace
}  // namespace keepward
