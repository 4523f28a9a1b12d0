/*
 * Checks assorted helpers against a real scene, simulated pointer input and the log. Several of
 * them act in part later or report in two ways at once: children vanish when the frame ends, and a
 * failed clip lookup returns zero as well as logging. The tests therefore look at the state before
 * and after a frame, or collect the log lines next to the returned values.
 */
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using HelpersTest = DeviceTest;

TEST_F(HelpersTest, DeletesChildrenAtTheEndOfTheFrameAndSparesLaterOnes) {
  const auto list = Make("children: {First: {}, Second: {}}");
  Helpers::DeleteChildren(list);
  // Created after the call but before the deletion takes effect. The children to delete are
  // settled at the call, so this one survives, although all three are still counted until the
  // frame is over.
  const auto fresh = SceneObject::Create("Fresh", list);
  EXPECT_EQ(list->ChildCount(), 3);
  RunFrames();
  EXPECT_THAT(list->Children(), testing::ElementsAre(fresh));
}

TEST_F(HelpersTest, LocatesThePointerInTheInterfaceAndInTheWorld) {
  Screen::SetSize({1920, 1080});
  // A half height of 5.4 spreads 10.8 world units over 1080 pixels, so 100 pixels make one unit,
  // and the middle of the screen lies at x = 3.
  Make("{position: [3, 0], components: {Camera: {orthographicSize: 5.4}}}");
  const auto panel = Make(R"(
components: {Canvas: }
children:
  Panel: {components: {UiRect: {size: 200}, Image: {sprite: ui/panel}}}
)")
                         ->Find("Panel");

  // The panel is 200 wide around pixel 960 and reaches to 1060, so 1010 is on it and 1070 is not.
  // In the world the pointer is 50 pixels, or 0.5 units, right of the camera, at 3.5.
  Send(MouseMoveEvent{{1010, 540}});
  EXPECT_TRUE(Helpers::IsMouseOverUI());
  EXPECT_FALSE(Helpers::IsPositionOverUI({1070, 540}));
  EXPECT_NEAR(Helpers::GetWorldPositionCanvasElement(panel->GetComponent<UiRect>()).x, 50, 1e-3);
  EXPECT_NEAR(UtilsClass::GetMouseWorldPosition().x, 3.5, 1e-3);
}

TEST_F(HelpersTest, TheDebugLogTakesTextAsItStandsAndMarksBugs) {
  std::vector<std::string> lines;
  Object reader;
  Log::OnAnyLine().Subscribe(&reader, [&](const LogEntry& line) { lines.push_back(line.text); });

  // A lone text is logged as it is. Treating it as a format string would trip over the braces that
  // keywords such as this one carry.
  CustomDebug::Log(std::string("{Stat.HP}"));
  CustomDebug::LogBug("{} is lost", "Goblin");
  EXPECT_THAT(lines, testing::ElementsAre("{Stat.HP}", "-- BUGASO -- Goblin is lost"));
}

TEST_F(HelpersTest, ACopyUnderAScaledParentKeepsItsOwnSize) {
  const auto parent = Make("scale: [2, -0.5]");
  const auto original = Make("scale: [1.5, 1]");
  Content().AddFile("templates/test/Mark.yaml", "scale: [1.5, 1]");
  // The parent scales by 2 and -0.5, so the copy needs a local scale of 0.75 and -2 to appear at
  // 1.5 and 1. The negative side checks that the parent's mirroring is undone as well. Objects and
  // templates have to behave alike.
  for (const auto& copy :
       {UtilsClass::InstantiateWithGlobalScale(original, parent),
        UtilsClass::InstantiateWithGlobalScale(Template::Named("test/Mark"), parent)}) {
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->WorldScale(), Vec2(1.5f, 1));
  }
}

TEST_F(HelpersTest, ClipLengthsAreFoundByNameOrKeywordAndAreZeroWhenMissing) {
  std::vector<std::string> lines;
  Object reader;
  Log::OnAnyLine().Subscribe(&reader, [&](const LogEntry& line) {
    // Gathers warnings and marked bugs alike, since a failed lookup may be reported either way;
    // ordinary lines are left out.
    if (line.type == LogType::Warning || line.text.starts_with("-- BUGASO --"))
      lines.push_back(line.text);
  });
  const auto animator =
      Make("components: {Animator: {controller: Enemy}}")->GetComponent<Animator>();
  const AnimatorController& controller = *animator->Controller();
  const float death = Content().Find<AnimationClip>("humanoid/Death")->Length();
  const float attack = Content().Find<AnimationClip>("humanoid/Attack")->Length();
  // A missing clip also gives 0, so without this check the comparisons below could pass with
  // nothing found.
  ASSERT_GT(death, 0);

  EXPECT_EQ(UtilsClass::GetAnimationClipDuration(*animator, "Death"), death);
  EXPECT_EQ(UtilsClass::GetAnimationClipDuration(controller, "Death"), death);
  EXPECT_EQ(UtilsClass::GetStateDuration(*animator, "Death"), death);
  // The keyword may stand anywhere in the clip's name, not just at its start.
  EXPECT_EQ(UtilsClass::GetAnimationClipDurationContainingKeyword(controller, "ttac"), attack);
  EXPECT_TRUE(lines.empty());

  EXPECT_EQ(UtilsClass::GetAnimationClipDuration(*animator, "Dead"), 0);
  EXPECT_EQ(UtilsClass::GetAnimationClipDuration(controller, "Dead"), 0);
  EXPECT_EQ(UtilsClass::GetAnimationClipDurationContainingKeyword(controller, "Dance"), 0);
  EXPECT_EQ(UtilsClass::GetStateDuration(*animator, "Dead"), 0);
  // Four lookups failed but three lines were logged, so one of them gives its 0 silently. Callers
  // cannot count on a log line for each missing name.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Animation clip 'Dead' not found.");
  // A missing animator is accepted and also has the length 0.
  EXPECT_EQ(UtilsClass::GetCurrentAnimationDuration({}), 0);
}

}  // namespace
}  // namespace keepward
