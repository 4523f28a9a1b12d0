#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyMapSelector;
class EnemyTypeSO;

/// The waves of one map, a row each: the wave's number and a slot for each kind of enemy it
/// brings, with a badge on kinds never met and larger slots that tell of the bosses. A row with
/// more kinds than fit at the template's size shrinks its slots evenly to its width.
class DrawWaveEnemiesBox final : public Component {
 public:
  /// Rebuilds every row from a map option's enemy plan.
  void RedrawWaveEnemiesPanel(const EnemyMapSelector& plan);
  /// The same for the run's chosen map.
  void RedrawWaveEnemiesPanel();
  void RedrawWaveEnemiesRow(const Ref<SceneObject>& container,
                            const std::vector<Ref<EnemyTypeSO>>& enemies);
  static void SetupEnemySlot(SceneObject& slot, const Ref<EnemyTypeSO>& enemy);
  void AdjustItemSizes(const Ref<SceneObject>& container, int nItems) const;

  /// How many slots a row holds at the template's size.
  int InitialSlots() const { return _initialSlots; }

  /// A wave's number as text, and below it a slot container with a grid layout.
  Template rowTemplate;
  Template enemySlotTemplate;
  Template bossSlotTemplate;

 private:
  void Awake() override;

  /// The width inside the slot container's margins.
  float _widthAvailable = 0;
  float _spacing = 0;
  float _initialCellWidth = 1;
  int _initialSlots = 1;
  float _cellRatio = 1;

  DESIGNER_FIELDS(DrawWaveEnemiesBox, rowTemplate, enemySlotTemplate, bossSlotTemplate)
};

}  // namespace keepward
