#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

/// Puts the run between two maps with Gold in hand and opens the merchant's shop on a tab, to be
/// looked at; it can mark the tab's first item as bought and give the others a share off.
class ShopPreview final : public Component {
 public:
  /// The map that the shop stands before.
  int mapN = 2;
  int gold = 400;
  int tab = 0;
  bool soldFirst = false;
  float discount = 0;
  /// Turns to the forge's page once the shop is open.
  bool forge = false;
  /// Optional: a second weapon for the hero to bring to the forge.
  std::string secondaryWeapon;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(ShopPreview, mapN, gold, tab, soldFirst, discount, forge, secondaryWeapon)
};

}  // namespace keepward
