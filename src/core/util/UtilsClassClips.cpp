/*
 * Finds animation clips by name and returns their lengths. The lookups share 0 as the answer for a
 * missing clip, and differ in how they report it: a warning for an animator, a marked bug line for
 * a controller, silence for a state.
 */
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/Animator.h"

namespace keepward {
namespace {

// The match is exact, and the first clip of that name wins. A null controller gives a null clip,
// which `LengthOf` turns into 0.
Ref<AnimationClip> ClipNamed(const AnimatorController* controller, std::string_view name) {
  if (!controller) return {};
  for (const auto& clip : controller->Clips()) {
    if (clip->Name() == name) return clip;
  }
  return {};
}

float LengthOf(Ref<AnimationClip> clip) { return clip ? clip->Length() : 0; }

}  // namespace

float UtilsClass::GetAnimationClipDuration(const Animator& animator, std::string_view clipName) {
  const auto clip = ClipNamed(animator.Controller().Get(), clipName);
  if (!clip) Log::Warning("Animation clip '{}' not found.", clipName);
  return LengthOf(clip);
}

float UtilsClass::GetAnimationClipDuration(const AnimatorController& controller,
                                           std::string_view clipName) {
  const auto clip = ClipNamed(&controller, clipName);
  if (!clip) CustomDebug::LogBug("{} has no clip '{}'", controller.AssetName(), clipName);
  return LengthOf(clip);
}

float UtilsClass::GetAnimationClipDurationContainingKeyword(const AnimatorController& controller,
                                                            std::string_view keyword) {
  // The first match in the controller's order wins, and case counts.
  for (const auto& clip : controller.Clips()) {
    if (clip->Name().find(keyword) != std::string::npos) return clip->Length();
  }
  CustomDebug::LogBug("{} has no clip with '{}' in its name", controller.AssetName(), keyword);
  return 0;
}

// Takes the state's name for a clip name, so a state named differently from its clip yields 0.
float UtilsClass::GetStateDuration(const Animator& animator, std::string_view name) {
  return LengthOf(ClipNamed(animator.Controller().Get(), name));
}

float UtilsClass::GetCurrentAnimationDuration(Ref<Animator> animator) {
  return animator ? LengthOf(animator->CurrentClip()) : 0;
}

}  // namespace keepward
