#pragma once

#include <functional>

#include "core/contracts/IDisplayable.h"
#include "core/types/Rarity.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Image;
class TooltipFiller;

/// The popup that tells the player of an item received without a choice: a map's reward, the
/// relic of a mastery level, the weapon of a wave reward. It shows the item's tooltip and picture,
/// outlined in its rarity's colour, celebrates a rare one, pauses the game and blocks every input
/// action for a second, and then closes on the next key or button. Closing runs the caller's
/// action, which is what gives the item: the popup never does.
class ShowDropObtainedUI final : public Component, public IModalPanel {
 public:
  static inline Ref<ShowDropObtainedUI> Instance;

  /// `isUnlock` shows the banner of a mastery unlock, and celebrates whatever the rarity.
  void ShowITooltipDisplayableUI(Ref<IDisplayable> displayable, std::function<void()> onCloseAction,
                                 bool isUnlock);
  /// Hides it without the close action or the close event.
  void HideUI();

  bool IsShown() const;
  /// Whether the next key closes it.
  bool IsActive() const { return isActive; }
  /// A relic's or a weapon's rarity; None for anything else.
  static Rarity GetRarity(const IDisplayable& displayable);

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<SceneObject> panel;
  Ref<Image> dropImage;
  Ref<SceneObject> _unlockedTransform;
  /// Shown once a key closes it; may be absent.
  Ref<SceneObject> continueHint;
  /// Optional: sounds as each item shows.
  Ref<FeedbackPlayer> onShowFeedback;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Routine OpenRoutine();
  Routine PlayLuckyNextFrame();

  Ref<TooltipFiller> tooltip;
  bool isActive = false;
  std::function<void()> onCloseAction;
  RoutineHandle opening;

  DESIGNER_FIELDS(ShowDropObtainedUI, panel, dropImage, _unlockedTransform, continueHint,
                  onShowFeedback)
};

}  // namespace keepward
