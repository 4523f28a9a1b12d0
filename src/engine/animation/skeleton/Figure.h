#pragma once

#include "engine/animation/skeleton/Rig.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class Animator;
class DrawList;

/// A rig as one component wears it: what `SkeletonView`, in the world, and `SkeletonGraphic`, in
/// the interface, have in common. It is posed by the `Animator` on its object or the nearest above,
/// and only when it is drawn; without one it stands in its setup pose.
class Figure {
 public:
  virtual ~Figure() = default;

  Ref<Rig> GetRig() const { return rig; }
  /// Starts afresh: in that skin, and with no slot materials.
  void SetRig(Ref<Rig> value, std::string skinName = {});

  /// Null if the rig has no such skin.
  const Skin* FindSkin(std::string_view name) const;
  /// The name of the skin that it starts in.
  const std::string& InitialSkin() const { return initialSkin; }
  /// Makes that skin the initial and the present one. False if the rig has none of that name.
  bool SetInitialSkin(std::string_view name);
  /// Puts on a skin, usually several merged with `Skin::Add`, and returns the slots to the setup
  /// pose: those that it leaves out show the rig's own pictures again.
  void SetSkin(const Skin& skin);
  /// The name of the present skin.
  const std::string& SkinName() const { return wornSkin ? *wornSkin : initialSkin; }

  bool HasSlot(std::string_view slot) const;
  /// What the slot shows in the setup pose; empty if nothing.
  Sprite SlotPicture(std::string_view slot) const;
  /// Lays a material over the figure's own for one slot, or with none takes it off again. False if
  /// there is no such slot.
  bool SetSlotMaterial(std::string_view slot, Ref<Material> slotMaterial);

 protected:
  void FindAnimator(const SceneObject& object);
  /// Throws if the rig lacks it.
  void CheckInitialSkin() const;
  /// `placement` takes world units from the feet to the list's units.
  void DrawFigure(DrawList& list, const Affine& placement, Color tint,
                  const MaterialProperties& properties) const;

  Ref<Rig> rig;
  std::string initialSkin;

 private:
  /// What a slot shows now, and the material it is drawn with.
  struct Worn {
    std::shared_ptr<const Attachment> attachment;
    Ref<Material> material;
  };

  int FindSlot(std::string_view slot) const;
  /// One for each slot; filled on first use, so that it also works before the component wakes.
  std::vector<Worn>& Slots() const;
  void Dress(const Skin* skin) const;

  mutable std::vector<Worn> slots;
  std::optional<std::string> wornSkin;
  Ref<Animator> animator;
};

}  // namespace keepward
