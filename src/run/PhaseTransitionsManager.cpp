/*
 * Moves the hero between maps by running two things side by side, a walk and a fade, and lets the
 * run manager switch phase once the fade out is done. A won level's continue event starts the way
 * out; the black screen then calls `RunManager`, whose phase events come back here to place the
 * hero, walk him in and clear the screen. Walks share one handle, so a new one replaces the old,
 * while fades are counted, since two may overlap. The walk and the fades all last `fadeDuration`.
 */
#include "run/PhaseTransitionsManager.h"

#include "battle_ui/scores/BeatLevelUI.h"
#include "core/movement/AIPathfinding.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "defenders/Castle.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

/// The fade back in goes by steps of real time, so that it ends even in a paused game.
constexpr float kFadeInStep = 0.1f;
// The last step may miss the target by a rounding error; normalizing so short a rest would give a
// full-length direction for a hero who has arrived.
constexpr float kArrived = 1e-5f;

}  // namespace

// On waking, not later: a fresh run's first level may start before the scene's first frame, and
// the hero must come out of its castle then too.
void PhaseTransitionsManager::Awake() {
  Instance = this;
  hero = FindWithTag("Player");
  if (const auto won = FindOfType<BeatLevelUI>(Inactive::Include)) {
    won->OnContinueNextLevel.Subscribe(this, &PhaseTransitionsManager::TransitionToShopPhase);
  }
  if (const auto run = FindOfType<RunManager>(Inactive::Include)) {
    run->OnStartTransitionPhase.Subscribe(this,
                                          &PhaseTransitionsManager::TransitionToTransitionPhase);
    run->OnStartLevelPhase.Subscribe(this, &PhaseTransitionsManager::TransitionInLevelPhase);
  }
}

// The walks

void PhaseTransitionsManager::TransitionToShopPhase() {
  // Without a castle the hero stays where he is, but the fade still runs, so the run moves on all
  // the same.
  CustomDebug::Log("The hero leaves the won map");
  if (const auto castle = FindOfType<Castle>()) WalkHero(castle->GetObject()->Position());
  StartRoutine(FadeOutLevelInShop());
}

// Also reached when a run saved between two maps is restored, because `RunManager::LoadStateStart`
// raises the same event.
void PhaseTransitionsManager::TransitionToTransitionPhase() {
  CustomDebug::Log("The hero arrives between two maps");
  if (hero) hero->SetPosition(transitionPhaseCastle);
  WalkHero(transitionStopPos);
  StartFadeIn();
}

void PhaseTransitionsManager::TransitionOutTransitionPhase() {
  CustomDebug::Log("The hero sets off for the next map");
  WalkHero(transitionExitPos);
  StartRoutine(FadeOutThenMoveToLevelPhase());
}

void PhaseTransitionsManager::TransitionOutTransitionPhase(bool isNorthPath) {
  WalkHero(isNorthPath ? northPathExitPos : southPathExitPos);
  StartRoutine(FadeOutThenMoveToLevelPhase());
}

// The chosen map already stands at the origin when the event arrives, so the castle's position is
// final and the zero target is the middle of the map. The castle is sought under that map because
// the other options may have their own.
void PhaseTransitionsManager::TransitionInLevelPhase() {
  const Ref<RunManager> run = RunManager::Instance;
  const Ref<SceneObject> map = run ? run->GetChosenMap() : nullptr;
  const auto castle = map ? map->GetComponentInChildren<Castle>() : nullptr;
  CustomDebug::Log("The hero arrives on map {}", run ? run->MapN : 0);
  if (hero && castle) hero->SetPosition(castle->GetObject()->Position());
  WalkHero(Vec2(0));
  StartFadeIn();
}

void PhaseTransitionsManager::WalkHero(Vec2 target) {
  if (!hero) return;
  heroWalk.Stop();
  // Whatever he was walking to, he goes where he is led.
  if (const auto agent = hero->GetComponent<AIPathfinding>();
      agent && agent->IsActiveAndEnabled()) {
    agent->CancelPathFinding();
  }
  heroWalk = StartRoutine(LerpToPosition(hero, target, fadeDuration));
}

Routine PhaseTransitionsManager::LerpToPosition(Ref<SceneObject> movingTransform,
                                                Vec2 targetPosition, float duration) {
  const Vec2 start = movingTransform->Position();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    const float t = duration > 0 ? Clamp01(elapsed / duration) : 1;
    movingTransform->SetPosition(start + (targetPosition - start) * t);
    // From (0, 0) to (-1, -1.5) the distance is about 1.8, so listeners get a direction of about
    // (-0.55, -0.83) until he arrives.
    const Vec2 toTarget = targetPosition - movingTransform->Position();
    OnAutoMove.Raise({Length(toTarget) <= kArrived ? Vec2(0) : Normalized(toTarget)});
    co_await NextFrame();
  }
  OnAutoMove.Raise({Vec2(0)});
}

// The fades

void PhaseTransitionsManager::SetFadeAlpha(float alpha) {
  if (fadeImage) fadeImage->SetAlpha(alpha);
}

void PhaseTransitionsManager::StartFadeIn() { StartRoutine(FadeIn()); }

Routine PhaseTransitionsManager::FadeOut() {
  ++fadesRunning;
  OnOpenUI.Raise();
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    Time::SetScale(1);
    elapsed += Time::Delta();
    SetFadeAlpha(Clamp01(elapsed / fadeDuration));
    co_await NextFrame();
  }
  // Lowered before the event, so that a listener asking `IsFading` no longer counts this fade.
  --fadesRunning;
  OnCloseUI.Raise();
}

Routine PhaseTransitionsManager::FadeIn() {
  ++fadesRunning;
  OnOpenUI.Raise();
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    Time::SetScale(1);
    // With two seconds and steps of 0.1, the opacity starts at 0.95 and falls by 0.05 a step,
    // about twenty in all.
    elapsed += kFadeInStep;
    SetFadeAlpha(1 - Clamp01(elapsed / fadeDuration));
    co_await Helpers::GetWaitUnscaled(kFadeInStep);
  }
  --fadesRunning;
  OnCloseUI.Raise();
}

Routine PhaseTransitionsManager::FadeOutLevelInShop() {
  co_await FadeOut();
  if (RunManager::Instance) RunManager::Instance->MoveToShopPhase();
  co_await FadeIn();
}

Routine PhaseTransitionsManager::FadeOutThenMoveToLevelPhase() {
  co_await StartRoutine(FadeOut());
  // No fade in follows here: the level phase raises its event, and `TransitionInLevelPhase` starts
  // one.
  if (RunManager::Instance) RunManager::Instance->MoveToLevelPhase();
}

}  // namespace keepward
