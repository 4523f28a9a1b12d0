#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Definition.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// The build of a family of figures that share their clips: which bone hangs from which, and what
/// is drawn over what. It has no measures; each `Rig` takes those from its own drawing.
class Skeleton final : public Definition {
 public:
  static constexpr int kNone = -1;
  static constexpr size_t kMostBones = 32;

  /// One bone of the tree, as the file describes it.
  struct Bone {
    /// An earlier bone, or empty.
    std::string parent;
    /// Degrees from the way it is drawn to the setup pose.
    float rotation = 0;
    /// Its opacity wherever a clip gives it none. The bones under it share it.
    float alpha = 1;

    std::string name;
    int parentIndex = kNone;

    DESIGNER_FIELDS(Bone, parent, rotation, alpha)
  };

  /// A place for one picture, whose pivot lies on the bone.
  struct Slot {
    /// By default the bone of the slot's name.
    std::string bone;
    /// The part of a sheet that fills it; by default the one of the slot's name.
    std::string part;
    /// For a shadow or a streak, which no outline or flash should touch.
    bool plain = false;

    std::string name;
    int boneIndex = kNone;

    DESIGNER_FIELDS(Slot, bone, part, plain)
  };

  /// Parents come before their children.
  const std::vector<Bone>& Bones() const { return boneList; }
  /// From back to front.
  const std::vector<Slot>& Slots() const { return slotList; }
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

 protected:
  void OnLoaded() override;

 private:
  OrderedMap<std::string, Bone> bones;
  OrderedMap<std::string, Slot> slots;

  std::vector<Bone> boneList;
  std::vector<Slot> slotList;

  DESIGNER_FIELDS(Skeleton, bones, slots)
};

}  // namespace keepward
