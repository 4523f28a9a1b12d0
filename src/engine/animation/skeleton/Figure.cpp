/*
 * Dresses the slots of a rig in a skin and draws them, back to front, in the pose that the
 * animator's playhead gives. The worn slots run parallel to the skeleton's slot list, so one index
 * serves both. They are filled on first use through `Slots`, and `SetRig` empties them so that the
 * next use dresses the figure again. Nothing is posed until `DrawFigure`, which computes the whole
 * pose afresh at each call.
 */
#include "engine/animation/skeleton/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

// Null, for want of a clip or of a track for this slot, makes `Attachment::Picture` fall back to
// the usual picture.
const std::string* VariantAt(const ClipMoment& moment, const std::string& slot) {
  if (!moment.clip) return nullptr;
  const auto found = moment.clip->Slots().find(slot);
  return found == moment.clip->Slots().end() ? nullptr : HeldAt(found->second, moment.time);
}

// Carries over nothing but the alpha, so that a plain slot fades with the figure but takes on none
// of its other effects.
MaterialProperties OpacityOf(const MaterialProperties& properties) {
  MaterialProperties opacity;
  const float alpha = properties.Get(MaterialFloat::Alpha);
  if (alpha != 1) opacity.Set(MaterialFloat::Alpha, alpha);
  return opacity;
}

}  // namespace

// The worn slots are indexed by the old skeleton's order, so they must go with the old rig. Their
// materials go with them.
void Figure::SetRig(Ref<Rig> value, std::string skinName) {
  rig = value;
  initialSkin = std::move(skinName);
  wornSkin.reset();
  slots.clear();
}

const Skin* Figure::FindSkin(std::string_view name) const {
  return rig ? rig->FindSkin(name) : nullptr;
}

bool Figure::SetInitialSkin(std::string_view name) {
  const Skin* skin = FindSkin(name);
  if (!skin) return false;
  initialSkin = name;
  SetSkin(*skin);
  return true;
}

// `Dress` copies the shared pointers to the attachments, so the skin passed in may be a temporary.
void Figure::SetSkin(const Skin& skin) {
  wornSkin = skin.name;
  if (rig) Dress(&skin);
}

bool Figure::HasSlot(std::string_view slot) const { return FindSlot(slot) != Skeleton::kNone; }

Sprite Figure::SlotPicture(std::string_view slot) const {
  // This test also covers a missing rig, for which `FindSlot` gives `kNone`. `Slots` may dress the
  // figure, and that needs a rig.
  if (!HasSlot(slot)) return {};
  const auto& attachment = Slots()[FindSlot(slot)].attachment;
  return attachment ? attachment->Picture() : Sprite();
}

bool Figure::SetSlotMaterial(std::string_view slot, Ref<Material> slotMaterial) {
  if (!HasSlot(slot)) return false;
  Slots()[FindSlot(slot)].material = slotMaterial;
  return true;
}

void Figure::FindAnimator(const SceneObject& object) {
  animator = object.GetComponentInParent<Animator>();
}

void Figure::CheckInitialSkin() const {
  // An empty name passes, and leaves the figure in the rig's default skin.
  if (!initialSkin.empty() && !FindSkin(initialSkin)) {
    throw Failure(fmt::format("the rig has no skin '{}'", initialSkin));
  }
}

void Figure::DrawFigure(DrawList& list, const Affine& placement, Color tint,
                        const MaterialProperties& properties) const {
  if (!rig) return;
  const Playhead playhead = animator ? animator->GetPlayhead() : Playhead();
  const Pose pose = rig->PoseAt(playhead);
  const std::vector<Skeleton::Slot>& layout = rig->GetSkeleton().Slots();
  const std::vector<Worn>& worn = Slots();

  // These properties must be in force at the start of each turn of the loop. A slot that sets
  // others puts them back at its end.
  list.SetMaterial(properties);
  list.BeginFigure();
  for (size_t i = 0; i < layout.size(); ++i) {
    const Skeleton::Slot& slot = layout[i];
    const PosedBone& bone = pose[slot.boneIndex];
    if (!worn[i].attachment || bone.alpha <= 0) continue;
    // The variant comes from the current clip alone: during a blend the bones mix, but the
    // pictures change at once.
    const Sprite& picture = worn[i].attachment->Picture(VariantAt(playhead.current, slot.name));
    if (!picture) continue;

    const Affine where = placement * bone.placement;
    // Opacities multiply: a tint at 0.5 on a bone at 0.5 draws at 0.25.
    const Color color = tint.WithAlpha(tint.a * bone.alpha);
    if (slot.plain) {
      list.SetMaterial(OpacityOf(properties));
      list.AddUnhighlighted(picture, where, color);
    } else {
      if (worn[i].material) list.SetMaterial(properties.OverriddenBy(worn[i].material->properties));
      list.AddSprite(picture, where, color);
    }
    if (slot.plain || worn[i].material) list.SetMaterial(properties);
  }
  list.EndFigure();
}

int Figure::FindSlot(std::string_view slot) const {
  return rig ? rig->GetSkeleton().FindSlot(slot) : Skeleton::kNone;
}

std::vector<Figure::Worn>& Figure::Slots() const {
  // An initial skin that isn't found gives null here, which `Dress` takes as the default skin
  // alone.
  if (slots.empty()) Dress(FindSkin(initialSkin));
  return slots;
}

// Each slot takes the skin's attachment, else the default skin's, else none. Materials are left
// alone, so they outlast a change of skin.
void Figure::Dress(const Skin* skin) const {
  const std::vector<Skeleton::Slot>& layout = rig->GetSkeleton().Slots();
  slots.resize(layout.size());
  for (size_t i = 0; i < layout.size(); ++i) {
    const auto usual = rig->DefaultSkin().attachments.value_or(layout[i].name, nullptr);
    slots[i].attachment = skin ? skin->attachments.value_or(layout[i].name, usual) : usual;
  }
}

}  // namespace keepward
