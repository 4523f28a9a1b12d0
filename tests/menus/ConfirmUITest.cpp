/*
 * Shows the confirmation dialog's questions, answers them with a simulated hand, and checks the
 * wording, the action that runs and the state in which the panels and the game's pace are left.
 * The dialog's events and the answers' actions leave strings in two lists, so comparing a whole
 * list catches a call too many as well as one too few. The tests that answer go in one order: show
 * a question, run frames, answer, run frames, then check. Both lists grow over a test unless it
 * clears them.
 */
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "menus/ConfirmUI.h"

namespace keepward {
namespace {

/// An item that is only a name.
struct NamedItem final : IDisplayable {
  explicit NamedItem(std::string title) : title(std::move(title)) {}

  std::string title;

  std::string GetTitle() const override { return title; }
  std::string GetDescription() const override { return {}; }
  Sprite GetImage() const override { return {}; }
  // The questions below name prices of 120 and 22, so the price comes from the call and not from
  // here.
  int GetCost() const override { return 0; }
  std::string GetLevelText() const override { return {}; }
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat) const override { return {}; }
  void Obtain() override {}
  std::string GetId() const override { return title; }
  bool HasBeenEncountered() const override { return true; }
};

/// The game's dialog over a panel of its own, with the input hub and the panel counter.
class ConfirmUITest : public InputTest {
 protected:
  ConfirmUITest() {
    MakeScene("  Confirm: {extends: menus/ConfirmDialog}\n");
    dialog = FindOfType<ConfirmUI>();
    dialog->OnOpenUI.Subscribe(&listener, [this] { events.push_back("open"); });
    dialog->OnCloseUI.Subscribe(&listener, [this] { events.push_back("close"); });
  }

  /// An action that notes its name and whether the question was still up when it ran.
  ConfirmUI::Action Note(std::string name) {
    // The name is copied into the action, but the dialog is asked only when the action runs. An
    // action that ran after the hide would note "yes (hidden)" and fail the comparison with "yes".
    return [this, name] { answers.push_back(name + (dialog->IsShown() ? "" : " (hidden)")); };
  }

  UIManager& Manager() const { return *UIManager::Instance; }

  Ref<ConfirmUI> dialog;
  std::vector<std::string> events;
  std::vector<std::string> answers;
};

TEST_F(ConfirmUITest, AnItemQuestionNamesTheItemInBoldWithItsPrice) {
  const NamedItem axe("Axe");
  dialog->ShowShopConfirmUI(axe, 120, [] {});
  EXPECT_EQ(dialog->GetQuestion(), "Buy <b>Axe</b> for 120 gold?");
  // Rewrites the text of a question that is still up, so no answer is needed between the two.
  dialog->SetUpConfirmUIText(ConfirmUI::ConfirmType::DismantleWeapon, axe, 22);
  EXPECT_EQ(dialog->GetQuestion(), "Dismantle <b>Axe</b> for 22 gold? It is gone for good.");
  dialog->ShowRestartWaveUI([] {});
  EXPECT_EQ(dialog->GetQuestion(), "Restart the wave from its last save?");
}

TEST_F(ConfirmUITest, EachAnswerRunsItsActionThenHidesAndLeavesThePaceToThePanelsStillOpen) {
  const auto yes = [this] { hand.Click(dialog->confirmButton->GetObject()); };
  const auto no = [this] { hand.Click(dialog->cancelButton->GetObject()); };
  const auto escape = [this] { hand.Press(Key::Escape); };
  // Escape must count as the cancel button does. Each way is tried without and with a panel below,
  // which makes six rounds.
  const std::vector<std::pair<std::function<void()>, std::string>> ways = {
      {yes, "yes"}, {no, "no"}, {escape, "no"}};
  for (const auto& [answer, expected] : ways) {
    for (const bool overPanel : {false, true}) {
      if (overPanel) Panel()->Open();
      events.clear();
      answers.clear();
      dialog->ShowQuitMainMenuConfirmUI(Note("yes"), Note("no"));
      // The pace is stopped by hand, so a scale of 1 after the answer can only come from the
      // dialog's closing. With the panel still open it must stay 0.
      Time::SetScale(0);
      RunFrames();
      answer();
      RunFrames();
      EXPECT_THAT(answers, testing::ElementsAre(expected)) << "the action first, then the hide";
      EXPECT_THAT(events, testing::ElementsAre("open", "close"));
      EXPECT_FALSE(dialog->IsShown());
      EXPECT_EQ(Time::Scale(), overPanel ? 0 : 1);
      // Leaves nothing open for the next round, and lets the check after the loops find the
      // panels' count back at none.
      if (overPanel) Panel()->Close();
    }
  }
  EXPECT_FALSE(Manager().IsInUI());
}

TEST_F(ConfirmUITest, AQuestionWithoutACancelActionJustClosesAndACancelWhileHiddenDoesNothing) {
  dialog->ShowConfirmDeleteSaveSlotUI(Note("yes"), Note("no"));
  RunFrames();
  hand.Click(dialog->confirmButton->GetObject());
  RunFrames();
  dialog->ShowAbandonRunSlotUI(Note("surrender"));
  RunFrames();
  // This question was given no cancel action. If the "no" of the question before were still bound,
  // it would show up among the answers.
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_THAT(answers, testing::ElementsAre("yes"));
  EXPECT_FALSE(dialog->IsShown());

  // The first question's cancel action is no longer bound, and nothing is shown to cancel.
  dialog->ShowConfirmDeleteSaveSlotUI(Note("yes"), Note("no"));
  RunFrames();
  hand.Click(dialog->confirmButton->GetObject());
  RunFrames();
  Panel()->Open();
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_THAT(answers, testing::ElementsAre("yes", "yes"));
  // One pair for each of the three questions: Escape on the hidden dialog raises no further close.
  EXPECT_THAT(events, testing::ElementsAre("open", "close", "open", "close", "open", "close"));
}

// Counting a second open with a single close to follow would keep the game paused for good.
TEST_F(ConfirmUITest, ASecondQuestionReplacesTheFirstAndTheGameGoesOnAfterItsAnswer) {
  dialog->ShowQuitMainMenuConfirmUI(Note("quit"), Note("stay"));
  // No frame runs and no answer is given between the two questions. The dialog is already open, so
  // only one "open" is noted, and "quit" and "stay" are dropped.
  dialog->ShowRestartWaveUI(Note("restart"), Note("play on"));
  Time::SetScale(0);
  EXPECT_EQ(dialog->GetQuestion(), "Restart the wave from its last save?");
  RunFrames();
  hand.Click(dialog->cancelButton->GetObject());
  RunFrames();
  EXPECT_THAT(answers, testing::ElementsAre("play on"));
  EXPECT_THAT(events, testing::ElementsAre("open", "close"));
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace keepward
