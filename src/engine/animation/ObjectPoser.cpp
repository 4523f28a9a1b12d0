/*
 * Shows the object tracks of animation clips on the scene objects below a top object. The first
 * `Apply` binds: it finds each object by its path and notes the resting value of whatever some
 * clip has keys for. Every `Apply` then works out a pose from the playhead and sets it relative to
 * those resting values, never to the last frame, so nothing adds up. `Release` shows the rest once
 * more and drops the parts, after which the next `Apply` binds anew.
 */
#include "engine/animation/ObjectPoser.h"

#include "engine/animation/Appearance.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

/// What one clip says about one object at one moment.
struct ObjectPose {
  Displacement displacement;
  Color tint;
  // These two point into the clip's own keys, and are null if no key has been reached yet.
  const Sprite* sprite = nullptr;
  const bool* active = nullptr;
};

ObjectPose PoseAt(const ClipMoment& moment, const std::string& path) {
  if (!moment.clip) return {};
  const auto found = moment.clip->Objects().find(path);
  if (found == moment.clip->Objects().end()) return {};
  const ObjectTrack& track = found->second;
  return {track.At(moment.time, moment.clip->Loops()), Sample(track.color, moment.time),
          HeldAt(track.sprite, moment.time), HeldAt(track.active, moment.time)};
}

}  // namespace

/// An object, with the resting value of each thing that some clip changes.
struct ObjectPoser::Part {
  // Runs once for each clip that names the object. This happens before any pose is shown, so a
  // value that is noted twice is still the resting one.
  void NoteRest(const ObjectTrack& track) {
    if (!track.x.empty() || !track.y.empty()) position = object->LocalPosition();
    if (!track.rotation.empty()) rotation = object->LocalRotation();
    if (!track.scaleX.empty() || !track.scaleY.empty()) scale = object->LocalScale();
    if (!track.color.empty()) color = Appearance::GetColor(*object);
    if (!track.sprite.empty()) sprite = Appearance::GetSprite(*object);
    if (!track.active.empty()) active = object->IsActiveSelf();
  }

  void Show(const ObjectPose& pose) const {
    if (!object) return;
    if (position) object->SetLocalPosition(*position + pose.displacement.offset);
    if (rotation) object->SetLocalRotation(*rotation + pose.displacement.rotation);
    if (scale) {
      // The game mirrors an object to make it face the other way.
      const float facing = std::copysign(scale->x, object->LocalScale().x);
      object->SetLocalScale(Vec2(facing, scale->y) * glm::abs(pose.displacement.scale));
    }
    if (color) Appearance::SetColor(*object, *color * pose.tint);
    if (sprite) Appearance::SetSprite(*object, pose.sprite ? *pose.sprite : *sprite);
    // Comes last, since waking the object may release this very part, and nothing of it is read
    // afterwards.
    if (active) object->SetActive(pose.active ? *pose.active : *active);
  }

  std::string path;
  Ref<SceneObject> object;
  std::optional<Vec2> position;
  std::optional<float> rotation;
  std::optional<Vec2> scale;
  std::optional<Color> color;
  std::optional<Sprite> sprite;
  std::optional<bool> active;
};

// The constructor and destructor are defined here because the vector needs the complete `Part`,
// which the header only declares.
ObjectPoser::ObjectPoser() = default;

ObjectPoser::~ObjectPoser() = default;

void ObjectPoser::Apply(SceneObject& top, const AnimatorController& controller,
                        const Playhead& playhead) {
  if (!std::exchange(bound, true)) Bind(top, controller);
  // By index, because waking an object may lead to a change of controller.
  for (size_t i = 0; i < parts.size(); ++i) {
    ObjectPose pose = PoseAt(playhead.current, parts[i].path);
    // Only displacement and tint are mixed. The sprite and the active state cannot be halfway, so
    // they come from the current clip from the start of the blend.
    if (playhead.weight < 1) {
      const ObjectPose old = PoseAt(playhead.previous, parts[i].path);
      pose.displacement = Displacement::Mix(old.displacement, pose.displacement, playhead.weight);
      pose.tint = Lerp(old.tint, pose.tint, playhead.weight);
    }
    parts[i].Show(pose);
  }
}

void ObjectPoser::Release() {
  bound = false;
  // The parts are taken out before they are shown, so that whatever an object does on waking finds
  // the poser already empty.
  for (const Part& part : std::exchange(parts, {})) part.Show({});
}

void ObjectPoser::Bind(SceneObject& top, const AnimatorController& controller) {
  for (const Ref<AnimationClip>& clip : controller.Clips()) {
    for (const auto& [path, track] : clip->Objects()) {
      // Clips that name the same path share one part, which gathers the resting values for all of
      // them.
      auto part = std::ranges::find(parts, path, &Part::path);
      if (part == parts.end()) {
        // A clip may serve several templates, of which only some have the object.
        const Ref<SceneObject> object = top.Find(path);
        if (!object) {
          Log::Info("{} has no '{}' for the clip {}.", top.Path(), path, clip->Name());
          continue;
        }
        part = parts.insert(parts.end(), {path, object});
      }
      part->NoteRest(track);
    }
  }
}

}  // namespace keepward
