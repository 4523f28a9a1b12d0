/*
 * Prepares clips for playback and works out the displacement that a track gives at a time.
 * OnLoaded puts events and keys in time order, which sampling and the animator's event index rely
 * on, and CheckContent compares the names in a clip with the registered actions and the skeleton.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

void SortCurves(MotionTrack& track) {
  SortByTime(track.x, track.y, track.rotation, track.scaleX, track.scaleY);
}

}  // namespace

Displacement Displacement::Mix(const Displacement& from, const Displacement& to, float weight) {
  // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so a weight of 0.5
  // gives 10 - 20 * 0.5 = 0, and a weight of 1 gives exactly the target.
  const float turn = std::remainder(to.rotation - from.rotation, 360.0f);
  return {Lerp(from.offset, to.offset, weight), to.rotation - turn * (1 - weight),
          Lerp(from.scale, to.scale, weight)};
}

Interpolation MotionTrack::InterpolationIn(bool loopingClip) const {
  // The linear flag wins even in a looping clip.
  if (linear) return Interpolation::Linear;
  return loopingClip ? Interpolation::Cyclic : Interpolation::Smooth;
}

Displacement MotionTrack::At(float time, bool loopingClip) const {
  const Interpolation how = InterpolationIn(loopingClip);
  // The last arguments are the values at rest: an offset or turn of 0 and a scale of 1.
  return {{Sample(x, time, how, 0), Sample(y, time, how, 0)},
          Sample(rotation, time, how, 0),
          {Sample(scaleX, time, how, 1), Sample(scaleY, time, how, 1)}};
}

void AnimationClip::OnLoaded() {
  // The animator divides by the length when it carries progress from one clip to another.
  if (length <= 0) throw Failure("a clip's length must be above 0");
  for (const ClipEvent& event : events) {
    if (event.time < 0 || event.time > length) {
      throw Failure(fmt::format("the event '{}' lies outside the clip", event.name));
    }
  }
  // The sort is stable, so events at the same time are raised in the order they were listed.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);

  // A clip that extends another adds its keys after the inherited ones.
  for (auto& [bone, track] : bones) {
    SortCurves(track);
    SortByTime(track.alpha);
  }
  for (auto& [path, track] : objects) {
    SortCurves(track);
    SortByTime(track.color, track.sprite, track.active);
  }
  for (auto& [slot, variants] : slots) SortByTime(variants);
}

void AnimationClip::CheckContent() const {
  const auto require = [](bool exists, std::string_view kind, const std::string& named) {
    if (!exists) throw Failure(fmt::format("there is no {} '{}'", kind, named));
  };
  for (const ClipEvent& event : events) {
    // It is enough that some type has an action of this name; whether the animated object has it
    // is not checked here.
    require(!Content().Types().ActionsNamed(event.name).empty(), "action", event.name);
  }
  if (!skeleton) return;
  for (const auto& [bone, track] : bones) {
    require(skeleton->FindBone(bone) != Skeleton::kNone, "bone", bone);
  }
  for (const auto& [slot, variants] : slots) {
    require(skeleton->FindSlot(slot) != Skeleton::kNone, "slot", slot);
  }
}

}  // namespace keepward
