#pragma once

#include <array>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/Skin.h"
#include "engine/math/Affine.h"

namespace keepward {

/// Where a bone is, in world units from the figure's feet, and how opaque.
struct PosedBone {
  Affine placement;
  float alpha = 1;
};

/// In the order of the skeleton's bones.
using Pose = std::array<PosedBone, Skeleton::kMostBones>;

/// One character: a skeleton, the sheet in which it is drawn assembled, and its skins. Each bone
/// lies at the pivot of the sheet's part of the same name, or else where its parent does.
class Rig final : public Definition {
 public:
  const Skeleton& GetSkeleton() const { return *skeleton; }
  /// In world units.
  float Height() const { return height; }

  /// What the slots show wherever a skin has nothing for them.
  const Skin& DefaultSkin() const { return defaultSkin; }
  const std::vector<Skin>& Skins() const { return skinList; }
  /// Null if there is none of that name.
  const Skin* FindSkin(std::string_view name) const;

  /// An empty playhead gives the setup pose.
  Pose PoseAt(const Playhead& playhead) const;

 protected:
  void OnLoaded() override;

 private:
  /// Sprites by slot. The key "sheet" fills every slot that has a part in that sheet.
  using SkinEntry = OrderedMap<std::string, std::optional<std::string>>;

  /// A bone's pivot from its parent's, as the sheet places it, and its rotation with the stance.
  struct Joint {
    /// From the parent's joint.
    Vec2 offset{0};
    float rotation = 0;
  };

  void PlaceJoints();
  Skin SkinFromSheet(const std::string& name) const;
  Skin ReadSkin(const std::string& name, const SkinEntry& entry) const;

  Ref<Skeleton> skeleton;
  std::string sheet;
  float height = 1;
  /// Degrees added to some bones in every pose, for a stoop or a raised arm.
  OrderedMap<std::string, float> stance;
  /// What it always wears or holds besides the parts of its sheet.
  SkinEntry wears;
  OrderedMap<std::string, SkinEntry> skins;

  std::vector<Joint> joints;
  Skin defaultSkin;
  std::vector<Skin> skinList;

  DESIGNER_FIELDS(Rig, skeleton, sheet, height, stance, wears, skins)
};

}  // namespace keepward
