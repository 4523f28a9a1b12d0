/*
 * Follows the wallet in two ways: the bar is polled every frame, while the badge waits for the
 * wallet's rate event. The last fraction and the last count seen are kept, and comparing against
 * them decides what is redrawn and which feedback plays.
 */
#include "battle_ui/hud/ResourcesProductionUI.h"

#include "core/feedback/DamagePopupsSpawner.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace keepward {

void ResourcesProductionUI::Awake() {
  if (_collectionProgressBar) barRect = UiRect::Of(_collectionProgressBar->GetObject());
  if (perkBadge) perkBadge->SetActive(false);
}

void ResourcesProductionUI::Start() {
  if (const auto wallet = CurrenciesManager::Instance) {
    wallet->OnResourcesProductionRateChanged.Subscribe(
        this, &ResourcesProductionUI::UpdateResourcesPerks);
  }
}

void ResourcesProductionUI::Update() {
  const auto wallet = CurrenciesManager::Instance;
  if (!wallet) return;
  const float collected = wallet->GetPctTimeCollected();
  // Without a change there is nothing to draw, and no tick can have been credited.
  if (collected == _lastCollectedTime) return;
  if (_collectionProgressBar) _collectionProgressBar->SetFillAmount(collected);
  // The interval began again, so a tick has just been credited.
  if (collected < _lastCollectedTime) {
    if (const auto popups = DamagePopupsSpawner::Instance; popups && barRect) {
      popups->SpawnResourcesCollected(barRect, {0, 0},
                                      static_cast<float>(wallet->GetResourcesProductionRate()));
    }
    if (_onResourcesCollectedFeedbacks) _onResourcesCollectedFeedbacks->Play();
  }
  // Stored last, because the test for a tick above needs the previous frame's value.
  _lastCollectedTime = collected;
}

void ResourcesProductionUI::UpdateResourcesPerks() {
  const int count = CurrenciesManager::Instance->GetNPermanentResourcesProduction();
  // The event tells of the rate, which may change while this count does not; then the badge stays
  // as it is, without feedback.
  if (count == _nPerksTracked) return;
  ShowPerks(count);
  if (count > 0 && _onNewPerkFeedbacks) _onNewPerkFeedbacks->Play();
}

void ResourcesProductionUI::ShowPerks(int count) {
  // Kept on loading too, so an event that brings the restored count plays no feedback.
  _nPerksTracked = count;
  if (perkBadge) perkBadge->SetActive(count > 0);
  if (count > 0 && _perkLevelText) _perkLevelText->SetText(fmt::format("x{}", count));
}

void ResourcesProductionUI::LoadStateStart() {
  ShowPerks(SaveStore::Load("resourcesIncreasePermanentN", 0));
}

}  // namespace keepward
