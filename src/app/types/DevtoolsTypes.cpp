#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "app/ContentTypes.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/data/TraitSO.h"
#include "devtools/CardScreenPreview.h"
#include "devtools/DialoguePreview.h"
#include "devtools/MapChoicePreview.h"
#include "devtools/MapPreview.h"
#include "devtools/PausePreview.h"
#include "devtools/ShopPreview.h"
#include "devtools/SkillAimPreview.h"
#include "devtools/StatusEffectsPreview.h"
#include "devtools/TowerMenuPreview.h"
#include "devtools/TowersPreview.h"
#include "devtools/TransitionPreview.h"
#include "devtools/cheats/BuildCheat.h"
#include "devtools/cheats/ChooseCheat.h"
#include "devtools/cheats/GoToMapWaveCheat.h"
#include "devtools/cheats/ShortCutTowerUpgrades.h"
#include "devtools/cheats/TestEventShortcuts.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/TypeRegistry.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

void RegisterDevtoolsTypes(TypeRegistry& types) {
  types.Add<MapPreview, TowersPreview, TowerMenuPreview, StatusEffectsPreview>();
  types.Add<MapPreview, TowersPreview, TowerMenuPreview, CardScreenPreview>();
  types.Add<MapChoicePreview, ShopPreview>();
  types.Add<MapPreview, TowersPreview, TowerMenuPreview>();
  types.Add<SkillAimPreview, TransitionPreview, PausePreview>();
  types.Add<SkillAimPreview, TransitionPreview, DialoguePreview>();
  types.Add<BuildCheat, ChooseCheat, GoToMapWaveCheat, ShortCutTowerUpgrades, TestEventShortcuts>();
}

}  // namespace keepward
