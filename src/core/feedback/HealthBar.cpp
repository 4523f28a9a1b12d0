/*
 * Redraws the bar and decides whether it shows whenever the HealthSystem reports a change. Awake
 * finds the bar child and the health source, and Start needs both to subscribe and draw once.
 * Refresh runs UpdateBar, which a subclass may replace, and then the visibility rule; the two kill
 * events run only that rule.
 */
#include "core/feedback/HealthBar.h"

#include "core/health/HealthSystem.h"
#include "engine/content/Template.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"

namespace keepward {
namespace {

constexpr float kBarWidth = 3;
constexpr int kHealthPerSeparator = 10;

}  // namespace

void HealthBar::Awake() {
  barTransform = Owner().Find("HealthBar");
  if (!healthSystem) healthSystem = FindWithTag("Player")->GetComponent<HealthSystem>();
}

void HealthBar::Start() {
  healthSystem->OnDamaged.Subscribe(this, &HealthBar::Refresh);
  healthSystem->OnHealed.Subscribe(this, &HealthBar::Refresh);
  healthSystem->OnRevived.Subscribe(this, &HealthBar::Refresh);
  healthSystem->OnHealthAmountMaxChanged.Subscribe(this, &HealthBar::Refresh);
  // KillRaise reports a death without OnDamaged, so the bar needs this event as well to follow it.
  healthSystem->OnDied.Subscribe(this, &HealthBar::UpdateHealthBarVisible);
  // Or a wounded enemy that reached the castle would leave its pool with its old bar showing.
  healthSystem->OnManualKilled.Subscribe(this, &HealthBar::UpdateHealthBarVisible);
  Refresh();
}

float HealthBar::Fraction() const { return healthSystem->GetHealthAmountNormalized(); }

void HealthBar::Refresh() {
  UpdateBar();
  UpdateHealthBarVisible();
}

void HealthBar::UpdateBar() {
  if (const auto renderer = barTransform->GetComponent<Renderer>()) {
    renderer->properties.SetTextureOffset({Fraction(), 0});
  } else {
    barTransform->GetComponent<Image>()->SetFillAmount(Fraction());
  }
}

void HealthBar::UpdateHealthBarVisible() {
  // Tested first, so a maximum of 0, which is full and dead at once, follows _fullHPVisible.
  if (healthSystem->IsFullHealth()) {
    Owner().SetActive(_fullHPVisible);
  } else {
    Owner().SetActive(_deadVisible || !healthSystem->IsDead());
  }
}

void HealthBar::UpdateBarScale() { barTransform->SetLocalScale({Fraction(), 1}); }

void HealthBar::ConstructHealthBarSeparators() {
  const Ref<SceneObject> separatorTemplate = separatorContainer->Find("separatorTemplate");
  separatorTemplate->SetActive(false);
  for (const Ref<SceneObject>& child : separatorContainer->Children()) {
    // The template sits among the marks and must survive, since the new ones are copied from it.
    if (child != separatorTemplate) Destroy(child);
  }

  const int maximum = healthSystem->GetHealthAmountMax();
  // For a maximum of 50, i runs from 1 to 4 and the marks land at x 0.6, 1.2, 1.8 and 2.4 of the
  // width 3.
  for (int i = 1; i < maximum / kHealthPerSeparator; ++i) {
    const Ref<SceneObject> mark = Instantiate(separatorTemplate, separatorContainer);
    const float x = kBarWidth / static_cast<float>(maximum) * static_cast<float>(i) *
                    static_cast<float>(kHealthPerSeparator);
    mark->SetLocalPosition({x, mark->LocalPosition().y});
    mark->SetActive(true);
  }
}

}  // namespace keepward
