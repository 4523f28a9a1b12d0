/*
 * Follows the HealthSystem on the same object, if there is one. The two lists are independent: a
 * hidden part returns on revival only if listed in both.
 */
#include "core/health/HideOnDie.h"

#include "core/health/HealthSystem.h"

namespace keepward {

void HideOnDie::Awake() {
  const auto health = GetComponent<HealthSystem>();
  if (!health) return;

  const auto hide = [this] {
    for (const auto& part : _objectToHide) part->SetActive(false);
  };
  health->OnDied.Subscribe(this, hide);
  health->OnManualKilled.Subscribe(this, hide);
  health->OnRevived.Subscribe(this, [this] {
    for (const auto& part : _objectToUnhide) part->SetActive(true);
  });
}

}  // namespace keepward
