/*
 * Poses rigs, dresses them in skins and inspects the result at three depths: joint positions
 * computed by the rig, entries in a draw list, and pixels of a screenshot. The fixture's helpers
 * serve the first two; a figure is drawn into a fresh list for each query, so a change of skin,
 * material or clip is visible to the next one without running a frame. Pictures are identified by
 * their sprite, which ties the tests to the names in the character content.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Screen.h"
#include "support/PixelTest.h"
#include "support/PoseChecks.h"

namespace keepward {
namespace {

const Rect kWideView{{-20, -20}, {20, 20}};

class SkeletonViewTest : public PixelTest {
 protected:
  static Ref<SkeletonView> MakeWarrior() {
    return Make(R"(
components:
  SkeletonView: {rig: Warrior, initialSkin: Sword}
  Animator: {controller: controllers/Hero}
)")
        ->GetComponent<SkeletonView>();
  }

  // Gives the joint's position in the rig's own space. The result of FindBone indexes the pose
  // directly, so the bone has to be part of the skeleton.
  static Vec2 JointOf(const Rig& rig, const Playhead& playhead, std::string_view bone) {
    return rig.PoseAt(playhead)[rig.GetSkeleton().FindBone(bone)].placement.origin;
  }

  /// The material that the sprite is drawn with, or nothing if it is not drawn.
  static std::optional<MaterialProperties> Drawn(const SkeletonView& figure,
                                                 std::string_view name) {
    DrawList list(kWideView);
    figure.Draw(list);
    const Sprite sprite = Sprite::Load(fmt::format("characters/{}", name));
    // The first entry showing this picture decides. An entry holds just an index into the list's
    // materials, so the properties are copied out before the list goes away.
    for (const DrawList::Entry& entry : list.Entries()) {
      if (entry.picture == Picture(sprite)) return list.Materials()[entry.material];
    }
    return std::nullopt;
  }
};

TEST_F(SkeletonViewTest, BonesLieAtTheSheetsPivotsAndFollowTheirParents) {
  // 450 degrees is a full turn plus 90, so the pose looks like a quarter turn while the raw number
  // is far from 0.
  Content().AddFile("animations/Topple.yaml",
                    "{type: AnimationClip, bones: {root: {rotation: {0: 450}, x: {0: 100}}}}");
  const Rig& rig = *Content().Find<Rig>("Warrior");
  const Vec2 neck = Sprite::Load("characters/Warrior/head").OffsetInSheet() / 100.0f;
  // A neck close to the origin would barely move when turned, and the rotation checks below would
  // prove little.
  ASSERT_GT(neck.y, 0.5f);
  EXPECT_LT(Distance(JointOf(rig, {}, "head"), neck), 1e-4);

  const ClipMoment toppled{Content().Find<AnimationClip>("Topple")};
  // An x of 100 in the clip comes out as one full height of the rig.
  const Vec2 step(rig.Height(), 0);
  EXPECT_LT(Distance(JointOf(rig, {toppled}, "head"), step + Rotated(neck, 90)), 1e-4);
  // Halfway between the clip and the setup pose the turn is 45 degrees; averaging the raw 450 and
  // 0 would give 225.
  EXPECT_LT(Distance(JointOf(rig, {toppled, {}, 0.5f}, "head"), step / 2.0f + Rotated(neck, 45)),
            1e-4)
      << "a fade turns the short way round";
}

TEST_F(SkeletonViewTest, SkinsMergeAndWhatTheyLeaveOutReturnsToTheSetupPose) {
  const auto figure = MakeWarrior();
  EXPECT_TRUE(Drawn(*figure, "arms/Sword/Sword_1"));

  Skin custom{"Custom"};
  for (const char* name : {"hero", "ShieldSword", "Axe"}) custom.Add(*figure->FindSkin(name));
  // The shield and the axe come from different skins and have to appear together, while the sword
  // of the replaced skin must go.
  figure->SetSkin(custom);
  EXPECT_TRUE(Drawn(*figure, "arms/Axe/Axe_1"));
  EXPECT_TRUE(Drawn(*figure, "arms/ShieldSword/Shield_1"));
  EXPECT_FALSE(Drawn(*figure, "arms/Sword/Sword_1"));

  // An unknown name is refused and leaves the current skin in place.
  EXPECT_FALSE(figure->SetInitialSkin("Nothing"));
  EXPECT_EQ(figure->SkinName(), "Custom");
  EXPECT_TRUE(figure->SetInitialSkin("Sword"));
  EXPECT_FALSE(Drawn(*figure, "arms/ShieldSword/Shield_1"));
  EXPECT_TRUE(Drawn(*figure, "Warrior/head"));

  figure->SetRig(Content().Find<Rig>("Goblin"));
  EXPECT_EQ(figure->SlotPicture("WEAPON").Name(), "Enemies/sheets/Goblin/weapon");
}

TEST_F(SkeletonViewTest, ASlotsMaterialLiesOverTheFiguresAndNeitherTouchesTheShadow) {
  Content().AddFile("definitions/Runic.yaml", "{type: Material, properties: {_Glow: 2}}");
  const auto figure = MakeWarrior();
  figure->properties.SetFloat("HitEffectGlow", 100);
  EXPECT_TRUE(figure->SetSlotMaterial("WEAPON", Content().Find<Material>("Runic")));
  EXPECT_FALSE(figure->SetSlotMaterial("TAIL", {}));
  // The skin changes after the slot got its material, so the axe glows only if the material
  // belongs to the slot and not to the picture it held.
  figure->SetSkin(*figure->FindSkin("Axe"));

  EXPECT_EQ(Drawn(*figure, "arms/Axe/Axe_1")->GetFloat("_Glow"), 2);
  EXPECT_EQ(Drawn(*figure, "arms/Axe/Axe_1")->GetFloat("HitEffectGlow"), 100);
  EXPECT_EQ(Drawn(*figure, "Warrior/handFront")->GetFloat("_Glow"), 0);
  EXPECT_EQ(Drawn(*figure, "Warrior/shadow")->GetFloat("HitEffectGlow"), 0);

  // An empty reference takes the slot's material off again.
  figure->SetSlotMaterial("WEAPON", {});
  EXPECT_EQ(Drawn(*figure, "arms/Axe/Axe_1")->GetFloat("_Glow"), 0);
}

TEST_F(SkeletonViewTest, AClipPicksVariantsAndShowsHiddenBones) {
  const auto figure = MakeWarrior();
  EXPECT_FALSE(Drawn(*figure, "Warrior/swoosh"));
  figure->GetComponent<Animator>()->Play("Attack", 0.45f);
  EXPECT_TRUE(Drawn(*figure, "Warrior/swoosh"));
  EXPECT_TRUE(Drawn(*figure, "Warrior/face-fierce"));
  EXPECT_FALSE(Drawn(*figure, "Warrior/face"));
}

TEST_F(SkeletonViewTest, NoPoseReachesBeyondTheBoundsThatCullIt) {
  const auto figure = MakeWarrior();
  const auto animator = figure->GetComponent<Animator>();
  for (const auto& [rig, controller] : {std::pair("Warrior", "controllers/Hero"),
                                        {"Goblin", "controllers/Enemy"},
                                        {"OrcArcher", "EnemyArcher"}}) {
    // One figure passes through all the rigs, so its bounds have to follow the rig it has now, not
    // the one it was made with.
    figure->SetRig(Content().Find<Rig>(rig), "Sword");
    animator->SetController(Content().Find<AnimatorController>(controller));
    ExpectEveryPoseInBounds(*figure, *animator, rig);
  }
}

TEST_F(SkeletonViewTest, InTheInterfaceItLooksAsItDoesInTheWorld) {
  Screen::SetSize({480, 270});
  // One world unit is 100 pixels, or 400 units of the canvas.
  Make("{position: [0, 0.65], components: {Camera: {orthographicSize: 1.35}}}");
  const Screenshot empty = Shoot();
  const auto figure = Make("components: {SkeletonView: {rig: Warrior, initialSkin: Axe}}");
  const Screenshot inWorld = Shoot();
  // The figure in the world is hidden first, so that the last screenshot shows the interface's
  // copy alone.
  figure->SetActive(false);
  Make(R"(
components: {Canvas: {}}
children:
  Preview:
    components:
      UiRect: {size: [300, 520]}
      SkeletonGraphic: {rig: Warrior, initialSkin: Axe}
)");
  // Without this check two blank screenshots would count as a match.
  EXPECT_GT(inWorld.CountDifferent(empty), 4000);
  EXPECT_LT(Shoot().CountDifferent(inWorld, 12), 50);
}

}  // namespace
}  // namespace keepward
