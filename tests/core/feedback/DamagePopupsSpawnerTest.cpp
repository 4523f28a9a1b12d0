/*
 * Asks a spawner for popups and then reads the numbers showing in the pool that belongs to each
 * kind. The spawner is reached through its Instance, while the pools are found by name in the
 * content, so a test can tell which look was chosen without drawing anything.
 */
#include "core/feedback/DamagePopupsSpawner.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/ui/UiRect.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class DamagePopupsSpawnerTest : public DeviceTest {
 protected:
  static Ref<DamagePopupsSpawner> MakeSpawner(std::string_view fields = {}) {
    // The fields are pasted into the component's text and override what BattleFeedback sets;
    // without any, its own values stay.
    Make(fmt::format(
        "{{extends: feedback/BattleFeedback, components: {{DamagePopupsSpawner: {{{}}}}}}}",
        fields));
    return DamagePopupsSpawner::Instance;
  }
  static std::vector<float> Showing(const std::string& kind) {
    std::vector<float> values;
    for (const auto& number : Content().Find<DamageNumberPool>(kind + "Popup")->Showing()) {
      values.push_back(number->Value());
    }
    return values;
  }
};

TEST_F(DamagePopupsSpawnerTest, EachKindOfHitHasItsOwnLook) {
  const auto spawner = MakeSpawner();
  using enum HitPopupsType;
  const std::map<HitPopupsType, std::string> exceptions{
      {BurnDot, "Normal"}, {PoisonDot, "Normal"}, {DamageReflection, "Reflection"}};
  // Going through the whole enum means that a new kind fails here until it has a pool named after
  // it or an entry among the exceptions.
  for (HitPopupsType type : EnumValues<HitPopupsType>()) {
    spawner->SpawnDamagePopup({0, 0}, 12, type);
    EXPECT_THAT(Showing(exceptions.contains(type) ? exceptions.at(type) : fmt::to_string(type)),
                ElementsAre(12))
        << EnumName(type);
    // Several kinds share the Normal pool, so the last number has to fade out before the next is
    // counted.
    RunSeconds(1.5f);
  }
}

TEST_F(DamagePopupsSpawnerTest, AMissingKindFallsBackOnTheNormalOneIfThereIsOne) {
  MakeSpawner("damagePopupCrit: ~")->SpawnDamagePopup({0, 0}, 1, HitPopupsType::Critical);
  // This relies on Instance following the newest spawner. With both templates set to null nothing
  // is shown, so the 2 must not turn up beside the 1.
  MakeSpawner("damagePopupCrit: ~, damagePopupNormal: ~")
      ->SpawnDamagePopup({0, 0}, 2, HitPopupsType::Critical);
  EXPECT_THAT(Showing("Normal"), ElementsAre(1));
}

TEST_F(DamagePopupsSpawnerTest, TheSettingHidesHitsButNotCurrencies) {
  Make(
      "components: {SettingsManager: {settings: [{Key: ShowDamagePopups, PlayerPrefKey: "
      "ShowDamagePopups, DefaultValue: 0}]}}");
  const auto panel = UiRect::Of(Make("components: {UiRect: {}, Canvas: {}}"));
  const auto spawner = MakeSpawner();
  spawner->SpawnDamagePopup({0, 0}, 1, HitPopupsType::Normal);
  spawner->SpawnResourcesSpent({0, 0}, -2);
  spawner->SpawnGoldSpentUI(panel, {0, 0}, -3);
  spawner->SpawnResourcesCollected(panel, {0, 0}, 4);
  EXPECT_THAT(Showing("Normal"), ElementsAre());
  EXPECT_THAT(Showing("ResourcesSpent"), ElementsAre(-2));
  EXPECT_THAT(Showing("GoldSpent"), ElementsAre(-3));
  EXPECT_THAT(Showing("ResourcesCollected"), ElementsAre(4));
}

TEST_F(DamagePopupsSpawnerTest, TheZeroKeyShowsSamplesToDevelopersOnly) {
  for (bool developer : {false, true}) {
    // The restart gives each round a fresh platform, which is why the spawner is made again inside
    // the loop.
    Restart([&](Platform& platform) { platform.developer = developer; });
    MakeSpawner();
    Send(KeyEvent{Key::Digit0, true});
    EXPECT_EQ(Showing("ResourcesSpent").size() + Showing("GoldSpent").size(), developer ? 2 : 0);
  }
}

}  // namespace
}  // namespace keepward
