#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// Pays gold when the unit dies, as coins that fly to the counter. A unit that reaches the castle
/// or leaves the map pays nothing.
class ProvideGoldOnDie final : public Component {
 public:
  void ProvideGold();
  /// The base amount and the whole part of the GoldBonus stat.
  int GetGoldAmount() const;

 private:
  void Awake() override;

  int _goldAmountBase = 0;
  Ref<FeedbackPlayer> _onDieFeedback;
  Ref<StatsSystem> _statsSystem;

  DESIGNER_FIELDS(ProvideGoldOnDie, _goldAmountBase, _onDieFeedback)
};

}  // namespace keepward
