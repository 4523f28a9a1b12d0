/*
 * Registers the animation assets and components, and then the feedback player's methods that
 * content may call by name.
 */
#include "app/ContentTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/skeleton/GearEquipper.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<AnimationClip, AnimatorController, DamageNumberPool, Rig, Skeleton>();
  types.Add<Animator, FeedbackPlayer, SkeletonGraphic, SkeletonView, GearEquipper>();

  // The text is the name that content uses and the pointer is what runs, so the method can be
  // renamed in C++ while the text stays as it is.
  types.AddAction("Play", &FeedbackPlayer::Play);
  types.AddAction("PlayForwards", &FeedbackPlayer::PlayForwards);
  types.AddAction("PlayBackwards", &FeedbackPlayer::PlayBackwards);
  types.AddAction("Stop", &FeedbackPlayer::Stop);
  types.AddAction("RestoreInitialValues", &FeedbackPlayer::RestoreInitialValues);
}

}  // namespace keepward
