/*
 * Previews the range of a tower menu card as a circle on the building node. SetRadiusNode must
 * first give the card its node and radius; TowerCardPreview then turns pointer and selection
 * notices into showing or hiding that circle.
 */
#include "battle_ui/towers/ShowRangeIndicatorUpgrade.h"

#include "battle_ui/towers/ShowRangeIndicator.h"
#include "battle_ui/towers/TowerUI.h"
#include "engine/scene/Find.h"

namespace keepward {

void ShowRangeIndicatorUpgrade::Awake() {
  const auto children = Owner().Children();
  rangeIndicator = children.empty() ? nullptr : children.front();
  if (rangeIndicator) rangeIndicator->SetActive(false);
}

void ShowRangeIndicatorUpgrade::SetWorldScale(Vec2 worldScale) {
  // The prefix is needed because the member of the same name hides the free function.
  keepward::SetWorldScale(rangeIndicator, worldScale);
}

void SetRangeUpgrade::Awake() {
  if (TowerUI::Instance) {
    // Closing the menu hides the circle even if no pointer exit or deselect reaches the card.
    TowerUI::Instance->OnCloseChooseUI.Subscribe(this, &SetRangeUpgrade::StopRangeFeedback);
  }
}

void SetRangeUpgrade::OnDestroy() {
  if (TowerUI::Instance) TowerUI::Instance->OnCloseChooseUI.Unsubscribe(this);
}

void SetRangeUpgrade::SetRadiusNode(const Ref<SceneObject>& node, float newRadius) {
  radius = newRadius;
  rangeIndicator =
      node ? node->GetComponentInChildren<ShowRangeIndicatorUpgrade>(Inactive::Include) : nullptr;
}

void SetRangeUpgrade::ShowRangeFeedback() {
  if (!rangeIndicator || radius <= 0) return;
  // Sized at each showing, as cards given the same node share its circle; a radius of 3 gives a
  // size of 6.
  rangeIndicator->SetWorldScale({2 * radius, 2 * radius});
  rangeIndicator->StartEffect();
}

void SetRangeUpgrade::StopRangeFeedback() {
  if (!rangeIndicator || radius <= 0) return;
  rangeIndicator->StopEffect();
}

// The card is the nearest ancestor with the range preview; its stats block is its child "Stats".
void TowerCardPreview::Show(bool show) {
  const auto preview = GetComponentInParent<SetRangeUpgrade>();
  if (!preview) return;
  if (show) {
    preview->ShowRangeFeedback();
  } else {
    preview->StopRangeFeedback();
  }
  const auto card = preview->GetObject();
  const auto stats = card->Find("Stats");
  const bool locked =
      card->Find("Button/LockOption") && card->Find("Button/LockOption")->IsActiveSelf();
  // A locked card keeps its stats hidden, though its range is still previewed above.
  if (stats) stats->SetActive(show && !locked);
}

}  // namespace keepward
