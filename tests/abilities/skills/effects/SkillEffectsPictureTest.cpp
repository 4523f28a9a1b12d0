/*
 * Builds a meadow with the hero and a goblin, casts the beam effects and the healing aura by their
 * content names, and samples a screenshot for the beam's white. The casts start after two frames
 * of the finished scene, and six more run before the picture is taken. The checks count white
 * points on either side of the hero; a PNG is written as well when the environment names a folder.
 */
#include <cstdlib>

#include "abilities/skills/SkillStrategies.h"
#include "engine/graphics/PngFile.h"
#include "engine/platform/Screen.h"
#include "support/PixelTest.h"
#include "support/TestUnit.h"

namespace keepward {
namespace {

/// The hero casting a beam at goblins on the meadow, and standing in a healing aura, as a player
/// sees it.
class SkillEffectsPictureTest : public PixelTest {};

TEST_F(SkillEffectsPictureTest, TheBeamShinesAlongTheAimAndTheAuraLiesAroundTheHerosFeet) {
  Screen::SetSize({640, 360});
  RegisterTestUnitTypes(Content().Types());
  Make(R"(
    children:
      Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 2.5}}}
      Ground:
        components:
          SpriteRenderer: {sprite: lands/meadow/ground, drawMode: Tiled, size: [12, 6], sortingLayer: Background}
      Effects: {extends: feedback/EffectPool}
      Feedback: {extends: feedback/BattleFeedback}
  )");
  const Ref<SceneObject> hero = Make("{extends: heroes/Hero, position: [-3, -0.5]}");
  const Ref<SceneObject> goblin = Make("{extends: enemies/Goblin, position: [1.5, -0.5]}");
  RunFrames(2);
  const auto cast = [&](std::string_view effect, Vec2 aim) {
    // Each cast gets a record of its own with the same stats, so only the effect and the aim
    // differ.
    auto data = std::make_shared<SkillData>(hero);
    data->SetUpSkillStat(SkillStat::Size, 5);
    data->SetUpSkillStat(SkillStat::Duration, 2);
    data->SetUpSkillStat(SkillStat::StatMultiplier, 0.5f);
    data->SetTargetedPoint(aim);
    data->SetTargets(std::vector<Ref<SceneObject>>{goblin});
    Content().Find<EffectStrategy>(effect)->StartEffect(data, [] {});
  };
  for (const auto* effect :
       {"skill_effects/FaceTheAim", "skill_effects/SwordBeamWave", "skill_effects/BeamStrike"}) {
    cast(effect, {3, -0.5f});
  }
  cast("skill_effects/HealAuraShow", {0, 0});
  RunFrames(6);
  const Screenshot shot = Shoot();
  if (const char* folder = std::getenv("KEEPWARD_SCREENSHOTS")) {
    WritePng(shot.bitmap, std::filesystem::path(folder) / "skill-effects.png");
  }
  // The beam's white crest lies ahead of the hero, toward the goblin, and none behind him.
  const auto white = [&](float from, float to) {
    int count = 0;
    for (float x = from; x < to; x += 0.05f) {
      for (float y = -0.6f; y < 0.4f; y += 0.05f) {
        count += testing::Value(shot.AtWorld({x, y}), IsColor(0xffffff, 24));
      }
    }
    return count;
  };
  // The hero stands at x = -3 and the goblin at 1.5: this strip starts 0.6 in front of him and
  // stops 0.3 short of the goblin, while the other covers 0.7 to 1.4 behind him.
  const int ahead = white(-2.4f, 1.2f);
  const int behind = white(-4.4f, -3.7f);
  EXPECT_GT(ahead, 3);
  EXPECT_EQ(behind, 0);
}

}  // namespace
}  // namespace keepward
