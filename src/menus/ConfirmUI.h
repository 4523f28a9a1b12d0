#pragma once

#include <functional>

#include "core/contracts/IDisplayable.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;
class Text;

/// The scene's one yes-or-no question, asked before a step that cannot be undone or that costs:
/// buying, forging, dismantling a weapon, leaving gold unspent, deleting a save, quitting,
/// surrendering, restarting a wave, unlocking all content. The caller picks the kind of question
/// and says what to do on each answer; the sentence is the kind's entry in "UIElements", with the
/// item's name and price put in. It never changes the pace of the game itself: the panel counter
/// does that when it closes.
class ConfirmUI final : public Component, public IModalPanel {
 public:
  enum class ConfirmType {
    DismantleWeapon,
    Forge,
    Shop,
    FinishShop,
    QuitMainMenu,
    DeleteSaveSlot,
    UnlockAll,
    AbandonRun,
    DefendNoSpend,
    RestartWave
  };
  BOOST_DESCRIBE_NESTED_ENUM(ConfirmType, DismantleWeapon, Forge, Shop, FinishShop, QuitMainMenu,
                             DeleteSaveSlot, UnlockAll, AbandonRun, DefendNoSpend, RestartWave)

  using Action = std::function<void()>;

  // The questions about an item, whose sentences name it and its price.
  void ShowConfirmDismantleUI(const IDisplayable& item, int cost, Action onConfirm,
                              Action onCancel = {});
  void ShowForgeConfirmUI(const IDisplayable& item, int cost, Action onConfirm,
                          Action onCancel = {});
  void ShowShopConfirmUI(const IDisplayable& item, int cost, Action onConfirm,
                         Action onCancel = {});

  void ShowFinishShoppingConfirmUI(Action onConfirm, Action onCancel = {});
  void ShowQuitMainMenuConfirmUI(Action onConfirm, Action onCancel = {});
  void ShowConfirmDeleteSaveSlotUI(Action onConfirm, Action onCancel = {});
  void ShowUnlockAllConfirmUI(Action onConfirm, Action onCancel = {});
  void ShowAbandonRunSlotUI(Action onConfirm, Action onCancel = {});
  void ShowDefendNoSpendUI(Action onConfirm, Action onCancel = {});
  void ShowRestartWaveUI(Action onConfirm, Action onCancel = {});

  void SetUpConfirmUIText(ConfirmType type);
  /// "{object}" becomes the item's title in bold, "{cost}" the amount.
  void SetUpConfirmUIText(ConfirmType type, const IDisplayable& item, int cost);
  /// Binds the two buttons to the answers and shows the question.
  void SetUpConfirmUI(Action onConfirm, Action onCancel);
  void ShowConfirmUI();
  void HideConfirmUI();

  bool IsShown() const;
  std::string GetQuestion() const;

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<Button> confirmButton;
  Ref<Button> cancelButton;
  Ref<Text> confirmTextUI;
  Ref<SceneObject> panel;

 private:
  void Start() override;
  void OnDestroy() override;

  void HandleCancelInput();
  /// Runs the answer's action, then hides the dialog.
  void Answer(const Action& action);

  Action _lastOnConfirmAction;
  Action _lastOnCancelAction;
  bool subscribedToInput = false;

  DESIGNER_FIELDS(ConfirmUI, confirmButton, cancelButton, confirmTextUI, panel)
};

}  // namespace keepward
