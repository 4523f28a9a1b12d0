/*
 * Fills the box of one spawn location at each announcement with the enemies that the wave manager
 * lists for its index. `Set` should come before the first announcement, as it stores that index
 * and the side of the map by which `MoveBox` shifts the box. `SetupEnemySlot` keeps no state, and
 * the other wave panels use it for their own slots.
 */
#include "battle_ui/waves/WaveLocationEnemiesUI.h"

#include "core/util/Helpers.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/GridLayout.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/RunManager.h"
#include "run/TrackCollectionables.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

void WaveLocationEnemiesUI::Awake() {
  if (enemiesGridLayout) Helpers::DeleteChildren(enemiesGridLayout->GetObject());
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnNextWaveSet.Subscribe(this, &WaveLocationEnemiesUI::HandleNextWaveSet);
  }
}

void WaveLocationEnemiesUI::Set(int locationIndex) {
  _locationIndex = locationIndex;
  const auto option = RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  const auto map = option ? option->GetComponent<ProceduralMapsGenerator>() : nullptr;
  // Without a map the index is kept, but the side stays as it was, at first `Top`.
  if (!map) return;
  // The indicator, a child of the wave manager, stands at the path's first point.
  Ref<SceneObject> indicator = GetObject();
  // Climbs from this object to the ancestor directly below the wave manager, or to the root if
  // there is none.
  while (indicator->Parent() && !indicator->Parent()->GetComponent<WaveManager>()) {
    indicator = indicator->Parent();
  }
  const Vec2 grid = map->ConvertWorldPointsToGrid(indicator->Position().x, indicator->Position().y);
  // The half cell moves the limit to -0.5. Left is tested first and so wins a corner: (-1, -1) is
  // `Left`, (4, -1) is `Bottom`, and (4, 3), like anything else, is `Top`.
  if (grid.x + 0.5f <= 0) {
    _locationPosition = LocationPosition::Left;
  } else if (grid.y + 0.5f <= 0) {
    _locationPosition = LocationPosition::Bottom;
  } else {
    _locationPosition = LocationPosition::Top;
  }
}

void WaveLocationEnemiesUI::HandleNextWaveSet() {
  if (!enemiesGridLayout) return;
  Helpers::DeleteChildren(enemiesGridLayout->GetObject());
  MoveBox();
  for (const auto& [enemy, count] : waveManager->GetWaveLocationEnemiesList(_locationIndex)) {
    SetupEnemySlot(*Instantiate(enemySlotTemplate, enemiesGridLayout->GetObject()), enemy, count);
  }
}

void WaveLocationEnemiesUI::MoveBox() {
  const auto box = UiRect::Of(GetObject());
  // Both offsets are zeroed first, so that repeated calls do not add up and only the edge set
  // below is moved. The grid layout must be set, which `HandleNextWaveSet` checks before it calls.
  box->SetOffsets({0, 0}, {0, 0});
  switch (_locationPosition) {
    case LocationPosition::Top:
      enemiesGridLayout->SetOrder(GridLayout::Order::RowsFirst);
      box->SetOffsetMax({0, -offsetTopTopLocation});
      break;
    case LocationPosition::Bottom:
      enemiesGridLayout->SetOrder(GridLayout::Order::RowsFirst);
      box->SetOffsetMax({0, offsetBotBotLocation});
      break;
    case LocationPosition::Left:
      enemiesGridLayout->SetOrder(GridLayout::Order::ColumnsFirst);
      box->SetOffsetMin({offsetLeftLeftLocation, 0});
      break;
  }
}

void WaveLocationEnemiesUI::SetupEnemySlot(SceneObject& slot, const Ref<EnemyTypeSO>& enemy,
                                           int count) {
  // Each part of the slot is optional and skipped if missing, but the enemy must not be null.
  if (const auto picture = slot.Find("Image")) {
    // A plain square would stand for a kind without a picture.
    picture->SetActive(bool(enemy->sprite));
    if (const auto image = picture->GetComponent<Image>()) image->SetSprite(enemy->sprite);
  }
  if (const auto text = slot.GetComponentInChildren<Text>(Inactive::Include)) {
    text->SetText(fmt::format("x{}", count));
  }
  if (const auto tooltip = slot.GetComponent<TooltipFiller>()) {
    tooltip->SetDisplayable(enemy.As<ITooltipDisplayable>(), 0, Rarity::None, true);
  }
  if (const auto badge = slot.Find("New")) {
    const auto seen = TrackCollectionables::Instance;
    badge->SetActive(!seen || !seen->HasSeen(CollectionablesType::Enemies, enemy->enemyId));
  }
}

}  // namespace keepward
