#include "menus/setup/RandomInitialSelection.h"

#include "abilities/data/RelicSO.h"
#include "defenders/data/HeroClassSO.h"
#include "engine/animation/Tweener.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "menus/setup/ChooseInitialBuildUI.h"
#include "menus/setup/ChooseInitialRelicUI.h"
#include "run/StartRunDecisions.h"

namespace keepward {

namespace {

/// Each half of the preview's fade, in real seconds.
constexpr float kFadeSeconds = 0.325f;

}  // namespace

void RandomInitialSelection::CheckContent() const {
  if (_buildsButtons.empty()) throw Failure("_buildsButtons needs a build to draw from");
  for (const auto& build : _buildsButtons)
    if (!build) throw Failure("_buildsButtons names an object without a ChooseInitialBuildUI");
}

void RandomInitialSelection::Awake() {
  for (const HeroPanelEntry& entry : _heroPanel)
    if (entry.panel) entry.panel->SetActive(false);
  DrawRandomSetup(false);
  if (_startingRelicsPanel) _startingRelicsPanel->SetActive(false);
}

void RandomInitialSelection::OnEnable() {
  // Shown again after another hero's row, the panel gives the run back its own draw, which it
  // still shows. (The draw when it wakes is already the run's.)
  if (!_drawnBuild) return;
  SelectRandom(false);
  StartRoutine(SelectBuildNextFrame(_drawnBuild));
}

void RandomInitialSelection::DrawRandomSetup(bool updateDisplay) {
  DrawRandomClass(updateDisplay);
  UpdateDisplayClassPanel(updateDisplay);
  SelectRandom(updateDisplay);
  OnRerolledRandom.Raise();
}

void RandomInitialSelection::DrawRandomClass(bool updateDisplay) {
  if (_buildsButtons.empty()) return;
  _drawnBuild = _buildsButtons[Random::Range(0, static_cast<int>(_buildsButtons.size()))];
  if (_drawnBuild && _drawnBuild->GetHeroClassSO())
    _drawnHero = _drawnBuild->GetHeroClassSO()->_hero;
  UpdateDisplayHeroPanel(updateDisplay);
  StartRoutine(SelectBuildNextFrame(_drawnBuild));
}

Routine RandomInitialSelection::SelectBuildNextFrame(Ref<ChooseInitialBuildUI> build) {
  co_await NextFrame();
  if (build) build->SelectBuild();
  // The relic that the player picked from the list after a reroll stays the run's: the draw
  // changes the hero and the weapon under it, not the choice that the list shows.
  if (_startingRelicsPanel && _startingRelicsPanel->IsActiveInHierarchy()) {
    if (const auto list = _startingRelicsPanel->GetComponentInChildren<ChooseInitialRelicUI>())
      list->ReapplySelection();
  }
}

void RandomInitialSelection::UpdateDisplayHeroPanel(bool updateDisplay) {
  if (!updateDisplay) return;
  for (const HeroPanelEntry& entry : _heroPanel)
    if (entry.panel) entry.panel->SetActive(entry.hero == _drawnHero);
  if (_heroInitialPanel) _heroInitialPanel->SetActive(false);
}

void RandomInitialSelection::UpdateDisplayClassPanel(bool updateDisplay) {
  if (updateDisplay && _startingRelicsPanel) _startingRelicsPanel->SetActive(true);
}

void RandomInitialSelection::SelectRandom(bool hasRerolled) {
  const auto decisions = StartRunDecisions::Instance;
  if (!decisions) return;
  decisions->StartingRelic = _drawnRelic;
  decisions->ChooseStartingHero(_drawnHero, true);
  decisions->SetHasRerolled(hasRerolled);
}

void RandomInitialSelection::DrawRandomHero() {
  if (_heroPanel.empty()) return;
  _drawnHero = _heroPanel[Random::Range(0, static_cast<int>(_heroPanel.size()))].hero;
}

void RandomInitialSelection::DrawRandomRelic() {
  if (_startingRelicsPool.empty()) return;
  _drawnRelic = _startingRelicsPool[Random::Range(0, static_cast<int>(_startingRelicsPool.size()))];
}

void RandomInitialSelection::Animate() {
  if (!_heroSkeletonMaterial) return;
  Tweener::PlaySequence(
      {Tween::MaterialFloat(_heroSkeletonMaterial, "_Alpha", 0, kFadeSeconds, Ease::InQuad),
       Tween::MaterialFloat(_heroSkeletonMaterial, "_Alpha", 1, kFadeSeconds, Ease::OutQuad)},
      TweenClock::Real);
}

void HideRandomSelectionPanel::Awake() {
  if (const auto random = GetComponentInChildren<RandomInitialSelection>())
    random->GetObject()->SetActive(false);
}

}  // namespace keepward
