#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;

/// The relics that the hero owns.
/// TODO: obtain them, apply them and save them; the skill upgrades too.
class RelicsCollection final : public Component {
 public:
  std::vector<Ref<RelicSO>> _relicsCollectionList;
};

}  // namespace keepward
