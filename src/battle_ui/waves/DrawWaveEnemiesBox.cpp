/*
 * Draws the enemy kinds of each wave of a map as rows of slots. `Awake` measures one trial row and
 * stores the sizes that `AdjustItemSizes` later relies on. A redraw clears the box, adds a
 * numbered row per wave, and has `RedrawWaveEnemiesRow` fill its grid and then shrink the slots if
 * they are too many.
 */
#include "battle_ui/waves/DrawWaveEnemiesBox.h"

#include <algorithm>

#include "battle_ui/waves/WaveInfoUI.h"
#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "core/util/Helpers.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/GridLayout.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"

namespace keepward {
namespace {

// Gives 0 without a run or a matching map, and the box then ends up with no rows.
int TotalWaves() {
  const auto run = RunManager::Instance;
  if (!run) return 0;
  const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(run->Act, run->MapN);
  return map ? map->GetMapsDB().TotalWavesNumber : 0;
}

}  // namespace

void DrawWaveEnemiesBox::Awake() {
  if (!rowTemplate) return;
  // Measured on a row of the template, which is then thrown away.
  const Ref<SceneObject> row = Instantiate(rowTemplate, GetObject());
  if (const auto grid = row->GetComponentInChildren<GridLayout>(Inactive::Include)) {
    const Insets& padding = grid->Padding();
    _widthAvailable = UiRect::Of(grid->GetObject())->Width() - padding.left - padding.right;
    _spacing = grid->Spacing().x;
    _initialCellWidth = std::max(grid->CellSize().x, 1.0f);
    // One gap is added to the width because n slots have only n - 1 gaps. A width of 500 with
    // slots of 60 and gaps of 10 gives 510 / 70, so 7 slots. At least one slot is assumed, however
    // narrow the row.
    _initialSlots = std::max(
        static_cast<int>((_widthAvailable + _spacing) / (_initialCellWidth + _spacing)), 1);
    _cellRatio = grid->CellSize().x / std::max(grid->CellSize().y, 1.0f);
  }
  Destroy(row);
}

void DrawWaveEnemiesBox::RedrawWaveEnemiesPanel() {
  const auto chosen = RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  if (const auto plan = chosen ? chosen->GetComponent<EnemyMapSelector>() : nullptr) {
    RedrawWaveEnemiesPanel(*plan);
  }
}

// The old rows go first, so repeated calls do not pile up. Waves count from 1, both in the label
// and in the question to the plan.
void DrawWaveEnemiesBox::RedrawWaveEnemiesPanel(const EnemyMapSelector& plan) {
  Helpers::DeleteChildren(GetObject());
  const int waves = TotalWaves();
  for (int wave = 1; wave <= waves; ++wave) {
    const Ref<SceneObject> row = Instantiate(rowTemplate, GetObject());
    row->SetName(fmt::format("Wave{}", wave));
    if (const auto text = row->GetComponentInChildren<Text>(Inactive::Include)) {
      text->SetText(fmt::format("{}.", wave));
    }
    const auto grid = row->GetComponentInChildren<GridLayout>(Inactive::Include);
    if (grid) RedrawWaveEnemiesRow(grid->GetObject(), plan.GetUniqueEnemiesWave(wave));
  }
}

void DrawWaveEnemiesBox::RedrawWaveEnemiesRow(const Ref<SceneObject>& container,
                                              const std::vector<Ref<EnemyTypeSO>>& enemies) {
  Helpers::DeleteChildren(container);
  for (const Ref<EnemyTypeSO>& enemy : enemies) {
    if (!enemy->IsBoss()) {
      SetupEnemySlot(*Instantiate(enemySlotTemplate, container), enemy);
    } else {
      WaveInfoUI::SetupBossSlot(*Instantiate(bossSlotTemplate, container), enemy);
    }
  }
  // Bosses count as one item like the rest, since the grid gives its cells one common size.
  AdjustItemSizes(container, static_cast<int>(enemies.size()));
}

void DrawWaveEnemiesBox::SetupEnemySlot(SceneObject& slot, const Ref<EnemyTypeSO>& enemy) {
  WaveLocationEnemiesUI::SetupEnemySlot(slot, enemy, 0);
  // A kind, not a count: the wave's numbers are not known before it is composed.
  if (const auto text = slot.GetComponentInChildren<Text>(Inactive::Include)) text->SetText("");
}

void DrawWaveEnemiesBox::AdjustItemSizes(const Ref<SceneObject>& container, int nItems) const {
  if (nItems <= _initialSlots) return;
  const auto grid = container->GetComponent<GridLayout>();
  if (!grid) return;
  // The gaps between the slots are kept, so that the last one does not wrap onto a second line.
  const float width =
      (_widthAvailable - _spacing * static_cast<float>(nItems - 1)) / static_cast<float>(nItems);
  // Nine slots in a width of 500 with gaps of 10 get (500 - 80) / 9, about 46.7 each. The height
  // follows through the template's ratio, so the slots keep their shape.
  grid->SetCellSize({width, width / _cellRatio});
}

}  // namespace keepward
