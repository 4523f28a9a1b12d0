#pragma once

#include "core/movement/OnManualMoveArgs.h"
#include "engine/scene/Component.h"

namespace keepward {

class Image;

/// Carries the hero from a won map to the transition screen and from there into the next map: he
/// walks while the screen fades to black and back, and the run manager swaps the maps while the
/// screen is black, so that nobody sees them change. A fade counts as an open panel, which keeps
/// the player's hands off the hero, and runs the game at its normal pace whatever speed was set.
class PhaseTransitionsManager : public Component {
 public:
  static inline Ref<PhaseTransitionsManager> Instance;

  /// Out of a won level: to the castle, and into the transition between maps.
  virtual void TransitionToShopPhase();
  /// The arrival on the transition screen, by the won map's castle.
  void TransitionToTransitionPhase();
  /// Off the transition screen, once the next map is chosen, and into its level.
  virtual void TransitionOutTransitionPhase();
  /// The same, out by the screen's northern or southern way.
  void TransitionOutTransitionPhase(bool isNorthPath);
  /// The arrival on a new map: from its castle into the middle of it.
  void TransitionInLevelPhase();

  /// Whether a fade is under way.
  bool IsFading() const { return fadesRunning > 0; }

  /// In every frame of the hero's scripted walk, and once with a zero direction as it ends.
  Event<const OnManualMoveArgs&> OnAutoMove;
  /// As a fade begins, and as it ends.
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  /// Black, and clear but while a fade runs; only its opacity changes.
  Ref<Image> fadeImage;
  /// Of every walk and every fade, in seconds.
  float fadeDuration = 2;
  /// Where the hero comes out on the transition screen.
  Vec2 transitionPhaseCastle{0};
  /// Where he stops there, by the merchant's stall.
  Vec2 transitionStopPos{-1, -1.5f};
  /// Where he leaves it for the next map, and the two other ways out.
  Vec2 transitionExitPos{13, -1.6f};
  Vec2 northPathExitPos{0};
  Vec2 southPathExitPos{0};
  Ref<SceneObject> hero;

 protected:
  void Awake() override;

 private:
  /// Walks the hero straight there, over `fadeDuration`, cutting off a walk he was on.
  void WalkHero(Vec2 target);
  void StartFadeIn();
  Routine LerpToPosition(Ref<SceneObject> movingTransform, Vec2 targetPosition, float duration);
  Routine FadeOut();
  Routine FadeIn();
  Routine FadeOutLevelInShop();
  Routine FadeOutThenMoveToLevelPhase();
  void SetFadeAlpha(float alpha);

  RoutineHandle heroWalk;
  int fadesRunning = 0;

  DESIGNER_FIELDS(PhaseTransitionsManager, fadeImage, fadeDuration, transitionPhaseCastle,
                  transitionStopPos, transitionExitPos, northPathExitPos, southPathExitPos)
};

}  // namespace keepward
