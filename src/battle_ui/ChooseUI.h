#pragma once

#include <optional>
#include <utility>

#include "core/contracts/IDisplayable.h"
#include "core/types/Currency.h"
#include "core/util/CustomDebug.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;

/// A screen that offers a few cards, of which the player takes one. When it opens it keeps the
/// valid offers of its pool, lets its kind draw a few, lays out one card each from the template
/// "Panel/OptionTemplate", prices them, may offer a paid reroll, and pauses the game; the card
/// clicked goes to `ChooseOption`, which gives the offer to the player, and the screen closes.
class ChooseUI : public Component, public IModalPanel {
 public:
  using Offers = std::vector<Ref<IDisplayable>>;

  /// Opens the screen with the given offers, unfiltered, or with a draw from its own pool.
  virtual void InitialiseChooseUI(const std::optional<Offers>& overrideDisplayablesList);
  /// Removes the cards and hides the screen. Only ever called on an open screen.
  void CloseUI();
  /// Closes the screen and opens it again with a fresh draw.
  void Reroll();

  bool IsOpen() const { return isUIOpen; }
  /// Whether an opening now would have a card to show, from its own pool.
  bool HasOptionToOffer();
  /// The cards shown, in drawn order.
  const std::vector<Ref<SceneObject>>& GetCards() const { return optionsShowTransformList; }
  int GetRerollNumber() const { return rerollNumber; }
  /// What the next reroll costs in Gold.
  int GetRerollCost() const;

  Event<> OnOpenChooseUI;
  Event<> OnCloseChooseUI;

  Event<>& OpenedEvent() override { return OnOpenChooseUI; }
  Event<>& ClosedEvent() override { return OnCloseChooseUI; }

  int NOptionsShow = 3;
  /// Real seconds during which the buttons stay off after the cards appear.
  float buttonClickDelay = 0.3f;
  /// Between two neighbouring cards.
  float cardOffset = 30;
  bool hasRerollButton = false;
  /// The whole pool; each kind fills it when it wakes.
  Offers listOptions;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void AddExtraInfoOption(const Ref<SceneObject>& /*card*/,
                                  const Ref<IDisplayable>& /*option*/) {}
  /// Each offer equally likely; `isOverride` tells that the candidates were handed in.
  virtual Offers DrawOptions(const Offers& candidates, int n, bool isOverride);
  virtual bool IsValidOption(const Ref<IDisplayable>& /*option*/) { return true; }
  virtual std::string GetLevelText(const Ref<IDisplayable>& option) {
    return option->GetLevelText();
  }
  virtual int GetCost(const Ref<IDisplayable>& option) { return option->GetCost(); }
  virtual bool IsLockedContent(const Ref<IDisplayable>& option) {
    return option->IsLockedContent();
  }
  virtual void ChooseOption(const Ref<IDisplayable>& option) { option->Obtain(); }

  /// The card's own "Image", or that of its "Button".
  static Ref<SceneObject> FindCardImage(const Ref<SceneObject>& card);
  /// The first button among the card's descendants.
  static Ref<Button> FindCardButton(const Ref<SceneObject>& card);
  /// Writes the price under `costParent`/"Cost"/"CostText" and registers the button for it.
  void SetCardPrice(const Ref<SceneObject>& costParent, const Ref<Button>& button, int cost);
  /// Shows `lockParent`/"LockOption" and takes the button's price out again.
  void SetCardLocked(const Ref<SceneObject>& lockParent, const Ref<Button>& button);
  bool IsLockedButton(const Ref<Button>& button) const;
  /// Turns the buttons off, waits `buttonClickDelay` of real time, then turns on what is
  /// affordable.
  Routine ShowButtons();
  void ShowButtonAffordable();
  /// Plays the card's "Feedbacks"/"OnLuckyFeedbacks" a frame from now.
  void PlayLuckyFeedback(const Ref<SceneObject>& card);
  /// Shows the panel and opens; the variants' own openings start here too.
  void ShowPanel();
  /// Raises the open event and pauses, as the last step of every opening.
  void FinishOpening();
  /// How long the cards of an opening take to slide to their places, in seconds of real time.
  virtual float CardsSlideSeconds() const;

  Ref<SceneObject> panel;
  Ref<SceneObject> optionTemplate;
  Ref<SceneObject> buttonTransform;
  std::vector<Ref<SceneObject>> optionsShowTransformList;
  OrderedMap<Ref<Button>, std::pair<Currency, int>> buttonsCostDict;
  /// The cards whose "LockOption" shows: choosing them does nothing.
  std::vector<Ref<Button>> lockedButtons;
  bool isUIOpen = false;
  int rerollNumber = 0;

 private:
  void LayOutCards(const Offers& drawn);
  void SetUpReroll();
  Routine PlayLuckyNextFrame(Ref<SceneObject> card);
  Routine RelinkNavigationOnceCardsStand();

  bool subscribedToCurrencies = false;

  DESIGNER_FIELDS(ChooseUI, NOptionsShow, buttonClickDelay, cardOffset, hasRerollButton)
};

}  // namespace keepward
