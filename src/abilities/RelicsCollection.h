#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;
class SummonStatModifiers;

/// The relics that the hero owns.
/// TODO: obtain them, apply them and save them; the skill upgrades too.
class RelicsCollection final : public Component {
 public:
  /// Gives a summon that has just been cast every owned relic that acts on summons.
  /// TODO: the relics of summons.
  void ActivateSummonRelics(SummonStatModifiers& /*summon*/) {}

  std::vector<Ref<RelicSO>> _relicsCollectionList;
  /// The skill upgrades are kept as relics.
  std::vector<Ref<RelicSO>> _skillUpgradesCollectionList;

  Event<> OnRelicAdded;
  Event<> OnSkillUpgradeAdded;
};

}  // namespace keepward
