#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyTypeSO;

/// Makes the units of the next wave while it counts down, so that its spawning seldom has to:
/// for each kind of the composed wave, enough to have a share of its count waiting in the pool,
/// one at a time with a pause between two.
class EnemyPoolPrewarmer final : public Component {
 public:
  void OnNextWaveSetup();
  void StartPrewarming();

  float waitBetweenInstantiations = 0.1f;
  /// The share of each kind's count in the wave that should be waiting.
  float prewarmPercentage = 0.8f;

 private:
  void Start() override;
  Routine Prewarm(OrderedMap<Ref<EnemyTypeSO>, int> counts);

  DESIGNER_FIELDS(EnemyPoolPrewarmer, waitBetweenInstantiations, prewarmPercentage)
};

}  // namespace keepward
