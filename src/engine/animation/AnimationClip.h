#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// How far a bone or an object is from where it rests.
struct Displacement {
  Vec2 offset{0};
  float rotation = 0;
  Vec2 scale{1};

  /// Turns the short way round.
  static Displacement Mix(const Displacement& from, const Displacement& to, float weight);
};

/// The curves that move one thing. Offsets and degrees add to its rest; scales multiply it.
struct MotionTrack {
  Keys<float> x, y, rotation, scaleX, scaleY;
  /// Straight lines between the keys, as a spinning wheel needs.
  bool linear = false;

  Interpolation InterpolationIn(bool loopingClip) const;
  Displacement At(float time, bool loopingClip) const;

  DESIGNER_FIELDS(MotionTrack, x, y, rotation, scaleX, scaleY, linear)
};

/// Moves a bone of a rig. Offsets are in hundredths of the rig's height.
struct BoneTrack : MotionTrack {
  Keys<float> alpha;

  DESIGNER_FIELDS(BoneTrack, alpha)
};

/// Moves a scene object, and changes its picture.
struct ObjectTrack : MotionTrack {
  Keys<Color> color;
  Keys<Sprite> sprite;
  Keys<bool> active;

  DESIGNER_FIELDS(ObjectTrack, color, sprite, active)
};

/// A moment of a clip at which the action `name` is called on the animator's object.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::optional<int> value;

  DESIGNER_FIELDS(ClipEvent, time, name, value)
};

/// One movement: curves for bones and objects, and the events along the way.
class AnimationClip final : public Definition {
 public:
  /// The file's name, unless the clip gives itself another.
  const std::string& Name() const { return name.empty() ? AssetName() : name; }
  /// In seconds, at a speed of 1.
  float Length() const { return length; }
  bool Loops() const { return loop; }
  /// Earliest first.
  const std::vector<ClipEvent>& Events() const { return events; }

  const OrderedMap<std::string, BoneTrack>& Bones() const { return bones; }
  /// Which variant of its picture each slot shows.
  const OrderedMap<std::string, Keys<std::string>>& Slots() const { return slots; }
  /// By path from the animator's object.
  const OrderedMap<std::string, ObjectTrack>& Objects() const { return objects; }

 protected:
  void OnLoaded() override;
  void CheckContent() const override;

 private:
  std::string name;
  /// Only for checking the names of the bones and slots.
  Ref<Skeleton> skeleton;
  float length = 1;
  bool loop = false;
  std::vector<ClipEvent> events;
  OrderedMap<std::string, BoneTrack> bones;
  OrderedMap<std::string, Keys<std::string>> slots;
  OrderedMap<std::string, ObjectTrack> objects;

  DESIGNER_FIELDS(AnimationClip, name, skeleton, length, loop, events, bones, slots, objects)
};

/// A moment of a clip. With no clip, everything is at rest.
struct ClipMoment {
  Ref<AnimationClip> clip;
  float time = 0;
};

/// All that is needed to work out a pose: one moment, fading in over another.
struct Playhead {
  ClipMoment current;
  ClipMoment previous;
  /// The share of `current`.
  float weight = 1;
};

}  // namespace keepward
