/*
 * Puts one question at a time on a shared panel. The Show method for each kind of question sets
 * the sentence first, then hands both actions to SetUpConfirmUI, which stores them, binds the
 * buttons and shows the panel. A button or the cancel input leads to Answer, which runs the stored
 * action and closes the panel.
 */
#include "menus/ConfirmUI.h"

#include "core/util/UtilsClass.h"
#include "engine/content/LocalizationTables.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"

namespace keepward {

void ConfirmUI::Start() {
  // Raises no OnCloseUI, as no OnOpenUI came before it.
  if (panel) panel->SetActive(false);
  if (const auto input = GameInput::Instance) {
    input->OnCancelUIAction.Subscribe(this, &ConfirmUI::HandleCancelInput);
    subscribedToInput = true;
  }
}

void ConfirmUI::OnDestroy() {
  // Only a Start that found the input has subscribed, and the input may be gone by now.
  if (subscribedToInput && GameInput::Instance)
    GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
}

void ConfirmUI::ShowConfirmDismantleUI(const IDisplayable& item, int cost, Action onConfirm,
                                       Action onCancel) {
  SetUpConfirmUIText(ConfirmType::DismantleWeapon, item, cost);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowForgeConfirmUI(const IDisplayable& item, int cost, Action onConfirm,
                                   Action onCancel) {
  SetUpConfirmUIText(ConfirmType::Forge, item, cost);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowShopConfirmUI(const IDisplayable& item, int cost, Action onConfirm,
                                  Action onCancel) {
  SetUpConfirmUIText(ConfirmType::Shop, item, cost);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

// Questions without an item take the one-argument overload, which shows the table's sentence as it
// stands.
void ConfirmUI::ShowFinishShoppingConfirmUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::FinishShop);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowQuitMainMenuConfirmUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::QuitMainMenu);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowConfirmDeleteSaveSlotUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::DeleteSaveSlot);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowUnlockAllConfirmUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::UnlockAll);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowAbandonRunSlotUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::AbandonRun);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowDefendNoSpendUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::DefendNoSpend);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::ShowRestartWaveUI(Action onConfirm, Action onCancel) {
  SetUpConfirmUIText(ConfirmType::RestartWave);
  SetUpConfirmUI(std::move(onConfirm), std::move(onCancel));
}

void ConfirmUI::SetUpConfirmUIText(ConfirmType type) {
  if (!confirmTextUI) return;
  // The enumerator's name is part of the key, as in "Forge.Confirm", so renaming one also changes
  // the entry that is looked up.
  confirmTextUI->SetText(
      LocalizationTables::Get("UIElements", fmt::format("{}.Confirm", EnumName(type))));
}

void ConfirmUI::SetUpConfirmUIText(ConfirmType type, const IDisplayable& item, int cost) {
  if (!confirmTextUI) return;
  const std::string sentence =
      LocalizationTables::Get("UIElements", fmt::format("{}.Confirm", EnumName(type)));
  confirmTextUI->SetText(UtilsClass::GetLocalizedSentenceKeywords(
      sentence,
      {{"{object}", "<b>" + item.GetTitle() + "</b>"}, {"{cost}", std::to_string(cost)}}));
}

void ConfirmUI::SetUpConfirmUI(Action onConfirm, Action onCancel) {
  // The cancel input reads the stored action directly, so it can answer even without a cancel
  // button.
  _lastOnConfirmAction = std::move(onConfirm);
  _lastOnCancelAction = std::move(onCancel);
  if (confirmButton) {
    // Clear drops the handler of the question before, which would otherwise answer the same click
    // again. Other subscribers to OnClick go with it.
    confirmButton->OnClick.Clear();
    confirmButton->OnClick.Subscribe(this, [this] { Answer(_lastOnConfirmAction); });
  }
  if (cancelButton) {
    cancelButton->OnClick.Clear();
    cancelButton->OnClick.Subscribe(this, [this] { Answer(_lastOnCancelAction); });
  }
  ShowConfirmUI();
}

// A second question while one is on screen takes its place; the panel counter heard one open, so
// it must hear no other until the close.
void ConfirmUI::ShowConfirmUI() {
  // Must be read before the activation, which makes IsShown true.
  const bool wasShown = IsShown();
  if (panel) panel->SetActive(true);
  if (!wasShown) OnOpenUI.Raise();
}

void ConfirmUI::HideConfirmUI() {
  if (panel) panel->SetActive(false);
  OnCloseUI.Raise();
}

// False without a panel, which also makes HandleCancelInput ignore the input.
bool ConfirmUI::IsShown() const { return panel && panel->IsActiveSelf(); }

std::string ConfirmUI::GetQuestion() const {
  return confirmTextUI ? confirmTextUI->GetText() : std::string();
}

// The subscription lasts from Start to OnDestroy, so a cancel also arrives while no question is
// shown and must then be dropped.
void ConfirmUI::HandleCancelInput() {
  if (IsShown()) Answer(_lastOnCancelAction);
}

void ConfirmUI::Answer(const Action& action) {
  // The action may ask another question, which replaces the one held here.
  const Action run = action;
  // An empty action, such as the default onCancel, just closes the question.
  if (run) run();
  HideConfirmUI();
}

}  // namespace keepward
