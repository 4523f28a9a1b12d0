#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Figure;

/// The kinds of piece a figure can be dressed in.
enum class GearType { Melee, Offhand };
BOOST_DESCRIBE_ENUM(GearType, Melee, Offhand)

/// Dresses the figure on its object in gear: its base skin, with one piece of each kind laid over
/// it. A piece is a skin of the rig, chosen by its number in that kind's list, and a number outside
/// the list is no piece. Setting a piece changes nothing until `Apply`.
class GearEquipper final : public Component {
 public:
  void SetPiece(GearType type, int id);
  /// -1 when the kind has no piece.
  int GetPiece(GearType type) const;
  /// Puts the base skin and the pieces on the figure. A skin that the rig lacks is logged and left
  /// out.
  void Apply();

 private:
  Figure* FindFigure() const;

  /// Empty: the figure's initial skin.
  std::string baseSkin;
  /// Skin names, by piece number.
  std::vector<std::string> melee;
  std::vector<std::string> offhand;
  int meleePiece = -1;
  int offhandPiece = -1;

  DESIGNER_FIELDS(GearEquipper, baseSkin, melee, offhand, meleePiece, offhandPiece)
};

}  // namespace keepward
