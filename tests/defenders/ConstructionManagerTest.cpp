/*
 * Steps the tower menu from plot to plot and opens it by the player's actions. The tests drive
 * ConstructionManager either directly or through GameInput's events, and read the outcome from
 * where the TowerUI stands open. The plots have to be tracked before there is an order to step
 * through.
 */
#include "battle_ui/towers/TowerUI.h"
#include "defenders/TowersTest.h"
#include "defenders/towers/ConstructionManager.h"
#include "input/GameInput.h"
#include "input/UIManager.h"

namespace keepward {
namespace {

class ConstructionManagerTest : public TowersTest {
 protected:
  ConstructionManagerTest() {
    Make("components: {GameInput: {}, ConstructionManager: {}, TowerUI: {}}");
    RunFrames();
    construction = ConstructionManager::Instance;
    menu = FindOfType<TowerUI>();
    input = GameInput::Instance;
    // Raised by hand, because the manager was made after the base fixture had set up its
    // buildings.
    buildings->OnBuildingsTracked.Raise();
  }
  /// Where the menu is open, if it is.
  std::optional<Vec2> MenuAt() const {
    // A closed menu gives no value, so comparing the result with a position also checks that the
    // menu is open.
    return menu->IsOpen() ? std::optional(menu->nodePosition) : std::nullopt;
  }

  Ref<ConstructionManager> construction;
  Ref<TowerUI> menu;
  Ref<GameInput> input;
};

// The order goes by x, which puts the top plot between the left and the right one. Stepping past
// either end comes out at the other.
TEST_F(ConstructionManagerTest, NodesAreSteppedThroughFromLeftToRightAndRoundAgain) {
  EXPECT_EQ(construction->GetOrderedPositions(), (std::vector<Vec2>{kLeft, kTop, kRight}));
  construction->MoveRight(kRight);
  EXPECT_EQ(MenuAt(), kLeft);
  menu->CloseUI();
  construction->MoveLeft(kLeft);
  EXPECT_EQ(MenuAt(), kRight);
  menu->CloseUI();
  construction->MoveRight(kLeft);
  EXPECT_EQ(MenuAt(), kTop);
}

TEST_F(ConstructionManagerTest, TheConstructActionOpensTheLastNodeItOpenedOrElseTheNearest) {
  input->OnConstructionAction.Raise();
  ASSERT_TRUE(MenuAt());
  const Vec2 first = *MenuAt();
  menu->CloseUI();
  // Stepping makes the last opened plot differ from the first, so the next action cannot pass by
  // simply choosing the nearest again.
  construction->MoveRight(first);
  menu->CloseUI();
  input->OnConstructionAction.Raise();
  EXPECT_NE(MenuAt(), first) << "the node it stepped to is the last it opened";

  // While the menu is open, the actions step it.
  const Vec2 opened = *MenuAt();
  // Makes the UIManager count a UI as open, the state in which the tab actions are tried.
  UIManager::Instance->nFakeUIsOpen = 1;
  input->OnUINextTabAction.Raise();
  const auto& order = construction->GetOrderedPositions();
  const auto at = std::ranges::find(order, opened) - order.begin();
  // The remainder wraps the step: from index 2 of 3 the next is 3 % 3 = 0.
  EXPECT_EQ(MenuAt(), order[(at + 1) % order.size()]);
  input->OnUIPrevTabAction.Raise();
  EXPECT_EQ(MenuAt(), opened);
}

// With the plots forgotten there is no order to step through, and all three ways of opening the
// menu must cope with that.
TEST_F(ConstructionManagerTest, BetweenMapsTheActionsOpenNothing) {
  buildings->ResetBuildings();
  input->OnConstructionAction.Raise();
  construction->MoveRight(kLeft);
  UIManager::Instance->nFakeUIsOpen = 1;
  input->OnUINextTabAction.Raise();
  EXPECT_FALSE(MenuAt());
}

TEST_F(ConstructionManagerTest, ABuiltNodeOpensTheMenuOfItsOptions) {
  Raise(kTop, "Mortar", {"Mortar2"});
  construction->MoveRight(kLeft);
  EXPECT_EQ(MenuAt(), kTop);
  EXPECT_TRUE(menu->isTowerUpgrade);
  EXPECT_EQ(menu->listOptions.size(), 4u) << "the four branches of level 3";
}

}  // namespace
}  // namespace keepward
