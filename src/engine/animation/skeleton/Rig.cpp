/*
 * Turns a rig's designer data into joints and skins when it loads, and afterwards poses the joints
 * for any playhead. Joints are kept in the order of the skeleton's bones, so one index serves
 * both. Placing and posing each go through the bones once, and rely on a parent coming before its
 * children.
 */
#include "engine/animation/skeleton/Rig.h"

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

/// Where a clip puts one bone at one moment, and how opaque.
struct BonePose {
  Displacement displacement;
  float alpha = 1;
};

// A bone that the clip doesn't mention stays undisplaced and keeps its own opacity, as it does
// with no clip at all.
BonePose BoneAt(const ClipMoment& moment, const Skeleton::Bone& bone) {
  const AnimationClip* clip = moment.clip.Get();
  if (!clip) return {{}, bone.alpha};
  const auto found = clip->Bones().find(bone.name);
  if (found == clip->Bones().end()) return {{}, bone.alpha};
  const BoneTrack& track = found->second;
  return {track.At(moment.time, clip->Loops()),
          Sample(track.alpha, moment.time, Interpolation::Linear, bone.alpha)};
}

}  // namespace

const Skin* Rig::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skinList, name, &Skin::name);
  return found == skinList.end() ? nullptr : &*found;
}

Pose Rig::PoseAt(const Playhead& playhead) const {
  Pose pose;
  const std::vector<Skeleton::Bone>& bones = skeleton->Bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    auto [moved, alpha] = BoneAt(playhead.current, bones[i]);
    // The previous clip counts only during a blend. At a weight of 0.25, an opacity going from 1
    // to 0 stands at 0.75.
    if (playhead.weight < 1) {
      const BonePose old = BoneAt(playhead.previous, bones[i]);
      moved = Displacement::Mix(old.displacement, moved, playhead.weight);
      alpha = Lerp(old.alpha, alpha, playhead.weight);
    }
    // Clip offsets are hundredths of the figure's height, so that figures of different sizes can
    // share a clip: an offset of 10 moves a rig of height 2 by 0.2 world units.
    const Affine local = Affine::From(joints[i].offset + moved.offset * (height / 100),
                                      joints[i].rotation + moved.rotation, moved.scale);
    // The parent's entry is already final here, and carries the placement and opacity of
    // everything above it.
    const int parent = bones[i].parentIndex;
    pose[i] = parent == Skeleton::kNone
                  ? PosedBone{local, alpha}
                  : PosedBone{pose[parent].placement * local, pose[parent].alpha * alpha};
  }
  return pose;
}

void Rig::OnLoaded() {
  if (!skeleton) throw Failure("a rig needs a skeleton");
  PlaceJoints();
  defaultSkin = SkinFromSheet(sheet);
  // Added after the sheet, so what the figure wears replaces the sheet's part in the same slot.
  defaultSkin.Add(ReadSkin("", wears));
  for (const auto& [name, entry] : skins) skinList.push_back(ReadSkin(name, entry));
}

void Rig::PlaceJoints() {
  std::vector<Vec2> inSheet;
  for (const Skeleton::Bone& bone : skeleton->Bones()) {
    const Vec2 parent = bone.parentIndex == Skeleton::kNone ? Vec2(0) : inSheet[bone.parentIndex];
    const Sprite part = Sprite::Find(sheet + '/' + bone.name);
    // A bone without a part takes its parent's place, which makes its offset zero. With a parent
    // at x = 2 and a part at x = 3, the offset is 1.
    inSheet.push_back(part ? part.OffsetInSheet() / kSvgUnitsPerWorldUnit : parent);
    joints.push_back({inSheet.back() - parent, bone.rotation});
  }
  // Needs the finished joints, since a stance names bones in any order.
  for (const auto& [name, degrees] : stance) {
    const int bone = skeleton->FindBone(name);
    if (bone == Skeleton::kNone) throw Failure(fmt::format("there is no bone '{}'", name));
    joints[bone].rotation += degrees;
  }
}

Skin Rig::SkinFromSheet(const std::string& name) const {
  Skin skin;
  for (const Skeleton::Slot& slot : skeleton->Slots()) {
    if (const Sprite part = Sprite::Find(name + '/' + slot.part)) {
      skin.attachments[slot.name] = std::make_shared<Attachment>(part);
    }
  }
  if (skin.attachments.empty()) {
    throw Failure(fmt::format("no sheet '{}' has a part for this skeleton", name));
  }
  return skin;
}

// Entries are laid on in turn, so a "sheet" replaces what was read before it and gives way to what
// follows.
Skin Rig::ReadSkin(const std::string& name, const SkinEntry& entry) const {
  Skin skin{name};
  for (const auto& [slot, picture] : entry) {
    if (slot == "sheet") {
      skin.Add(SkinFromSheet(picture.value_or("")));
    } else if (skeleton->FindSlot(slot) == Skeleton::kNone) {
      throw Failure(fmt::format("there is no slot '{}'", slot));
    } else {
      // An entry without a picture gets an empty attachment rather than none. If the slot were
      // missing from the skin, `Figure::Dress` would show the default picture there.
      skin.attachments[slot] = picture ? std::make_shared<Attachment>(Sprite::Load(*picture))
                                       : std::make_shared<Attachment>();
    }
  }
  return skin;
}

}  // namespace keepward
