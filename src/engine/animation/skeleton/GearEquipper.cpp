/*
 * Merges a base skin and up to two pieces of gear into one skin, and puts that on the figure
 * beside it. Setters only record numbers, which `Apply` reads. Skins are added in the order base,
 * melee, offhand, and where two fill the same slot the later one wins.
 */
#include "engine/animation/skeleton/GearEquipper.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/platform/Log.h"

namespace keepward {

void GearEquipper::SetPiece(GearType type, int id) {
  (type == GearType::Melee ? meleePiece : offhandPiece) = id;
}

int GearEquipper::GetPiece(GearType type) const {
  return type == GearType::Melee ? meleePiece : offhandPiece;
}

Figure* GearEquipper::FindFigure() const {
  if (const auto view = GetComponent<SkeletonView>()) return view.Get();
  if (const auto graphic = GetComponent<SkeletonGraphic>()) return graphic.Get();
  return nullptr;
}

void GearEquipper::Apply() {
  Figure* figure = FindFigure();
  if (!figure || !figure->GetRig()) {
    Log::Warning("{} has no figure to dress in gear.", Owner().Path());
    return;
  }
  Skin dressed{.name = "Gear"};
  const auto addSkin = [&](const std::string& name) {
    if (const Skin* skin = figure->FindSkin(name)) {
      dressed.Add(*skin);
    } else {
      Log::Warning("The rig of {} has no skin '{}' to dress in.", Owner().Path(), name);
    }
  };
  // The initial skin, not the present one, is the fallback, so applying again doesn't pile new
  // gear on old.
  addSkin(baseSkin.empty() ? figure->InitialSkin() : baseSkin);
  for (const auto& [pieces, id] :
       {std::pair{&melee, meleePiece}, std::pair{&offhand, offhandPiece}}) {
    // With three names, 0 to 2 pass; -1 and 3 add nothing. The size is cast so that the comparison
    // stays signed.
    if (id >= 0 && id < static_cast<int>(pieces->size())) addSkin((*pieces)[id]);
  }
  figure->SetSkin(dressed);
}

}  // namespace keepward
