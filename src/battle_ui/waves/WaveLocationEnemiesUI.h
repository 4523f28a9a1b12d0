#pragma once

#include <boost/describe/enum.hpp>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyTypeSO;
class GridLayout;
class WaveManager;

/// The side of the map on which a spawn location lies.
BOOST_DEFINE_ENUM_CLASS(LocationPosition, Top, Bottom, Left)

/// The small box of a spawn location's indicator that shows which enemies, and how many, will come
/// out of it in the next wave. It stands on the side of the location that faces into the map.
class WaveLocationEnemiesUI final : public Component {
 public:
  /// Binds the box to its path, and finds on which side of the map the path begins.
  void Set(int locationIndex);
  /// Redraws the slots from the composed wave.
  void HandleNextWaveSet();
  void MoveBox();
  /// "Image" shows the enemy, the first text its count, "New" whether it is a stranger yet, and
  /// the slot's `TooltipFiller` tells of it.
  static void SetupEnemySlot(SceneObject& slot, const Ref<EnemyTypeSO>& enemy, int count);

  int GetLocationIndex() const { return _locationIndex; }
  LocationPosition GetLocationPosition() const { return _locationPosition; }

  Ref<GridLayout> enemiesGridLayout;
  Template enemySlotTemplate;
  /// How far the box's top edge moves down for a location at the top.
  float offsetTopTopLocation = 1.6f;
  /// How far the box's top edge moves up for a location at the bottom.
  float offsetBotBotLocation = 2.3f;
  /// How far the box's left edge moves right for a location on the left.
  float offsetLeftLeftLocation = 1.5f;

 private:
  void Awake() override;

  Ref<WaveManager> waveManager;
  int _locationIndex = 0;
  LocationPosition _locationPosition = LocationPosition::Top;

  DESIGNER_FIELDS(WaveLocationEnemiesUI, enemiesGridLayout, enemySlotTemplate, offsetTopTopLocation,
                  offsetBotBotLocation, offsetLeftLeftLocation)
};

}  // namespace keepward
