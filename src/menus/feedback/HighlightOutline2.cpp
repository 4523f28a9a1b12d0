/*
 * Lights an object's outline for the rest of the current frame on request, and puts it out on
 * death or revival. A caller that wants a lasting outline has to ask again every frame.
 */
#include "menus/feedback/HighlightOutline2.h"

#include "core/health/HealthSystem.h"

namespace keepward {

void HighlightOutline2::Awake() {
  _hb = Owner().GetComponentInChildren<OutlineHighlight>(Inactive::Include);
  _health = Owner().GetComponent<HealthSystem>();
  if (_health) {
    // A dying unit loses its outline at once, and a revived one starts without it.
    _health->OnDied.Subscribe(this, &HighlightOutline2::SwitchOff);
    _health->OnRevived.Subscribe(this, &HighlightOutline2::SwitchOff);
  }
}

void HighlightOutline2::HighlightObject() {
  if (_hb) StartRoutine(LightUntilEndOfFrame());
}

Routine HighlightOutline2::LightUntilEndOfFrame() {
  // Not tested here, since HighlightObject starts the routine only when there is an outline.
  _hb->SetOn(true);
  co_await EndOfFrame();
  SwitchOff();
}

void HighlightOutline2::SwitchOff() {
  if (_hb) _hb->SetOn(false);
}

void HighlightOutline2::UpdateRenderer() {
  if (_hb) _hb->Refresh();
}

// Pushes the material properties twice, on each of the next two frames.
Routine HighlightOutline2::UpdateNextFrame() {
  co_await NextFrame();
  if (_hb) _hb->UpdateMaterialProperties();
  co_await NextFrame();
  if (_hb) _hb->UpdateMaterialProperties();
}

}  // namespace keepward
