#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using HelpersTest = DeviceTest;

TEST_F(HelpersTest, DeletesChildrenAtTheEndOfTheFrameAndSparesLaterOnes) {
  const auto list = Make("children: {First: {}, Second: {}}");
  Helpers::DeleteChildren(list);
  const auto fresh = SceneObject::Create("Fresh", list);
  EXPECT_EQ(list->ChildCount(), 3);
  RunFrames();
  EXPECT_THAT(list->Children(), testing::ElementsAre(fresh));
}

TEST_F(HelpersTest, LocatesThePointerInTheInterfaceAndInTheWorld) {
  Screen::SetSize({1920, 1080});
  Make("{position: [3, 0], components: {Camera: {orthographicSize: 5.4}}}");
  const auto panel = Make(R"(
components: {Canvas: }
children:
  Panel: {components: {UiRect: {size: 200}, Image: {sprite: ui/panel}}}
)")
                         ->Find("Panel");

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

  CustomDebug::Log(std::string("{Stat.HP}"));
  CustomDebug::LogBug("{} is lost", "Goblin");
  EXPECT_THAT(lines, testing::ElementsAre("{Stat.HP}", "-- BUGASO -- Goblin is lost"));
}

}  // namespace
}  // namespace keepward
