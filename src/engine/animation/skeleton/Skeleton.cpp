/*
 * Checks the bones and slots as loaded and lays them out in two lists, with names resolved to
 * indices that rigs and figures then use. Bones are listed first, because slots look them up.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "engine/platform/Failure.h"

namespace keepward {

int Skeleton::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(boneList, name, &Bone::name);
  return found == boneList.end() ? kNone : static_cast<int>(found - boneList.begin());
}

int Skeleton::FindSlot(std::string_view name) const {
  const auto found = std::ranges::find(slotList, name, &Slot::name);
  return found == slotList.end() ? kNone : static_cast<int>(found - slotList.begin());
}

void Skeleton::OnLoaded() {
  if (bones.size() > kMostBones) throw Failure(fmt::format("more than {} bones", kMostBones));

  for (auto [name, bone] : bones) {
    bone.name = name;
    // Searches only the bones listed so far, so a parent that comes later counts as missing. This
    // keeps parents first and rules out loops.
    bone.parentIndex = FindBone(bone.parent);
    if (!bone.parent.empty() && bone.parentIndex == kNone) {
      throw Failure(fmt::format("no bone '{}' comes before '{}'", bone.parent, name));
    }
    boneList.push_back(std::move(bone));
  }
  for (auto [name, slot] : slots) {
    slot.name = name;
    // Must precede the lookup below, which would otherwise search for an empty name.
    if (slot.bone.empty()) slot.bone = name;
    if (slot.part.empty()) slot.part = name;
    slot.boneIndex = FindBone(slot.bone);
    if (slot.boneIndex == kNone) throw Failure(fmt::format("there is no bone '{}'", slot.bone));
    slotList.push_back(std::move(slot));
  }
}

}  // namespace keepward
