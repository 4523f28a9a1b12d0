/*
 * Replaces only the drawing step of HealthBar, so the inherited subscriptions and visibility rule
 * also drive the progress bar and the text.
 */
#include "core/feedback/RKHealthBar.h"

#include "core/health/HealthSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"

namespace keepward {

void RKHealthBar::Awake() {
  HealthBar::Awake();
  progressBar = GetComponent<AnimatedProgressBar>();
}

void RKHealthBar::UpdateBar() {
  progressBar->MoveTo(Fraction());
  hpTextTransform->GetComponent<Text>()->SetText(
      fmt::format("{} / {}", healthSystem->GetHealthAmount(), healthSystem->GetHealthAmountMax()));
}

}  // namespace keepward
