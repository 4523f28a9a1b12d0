/*
 * Registers the preview, cheat and test classes, then names four actions that open, fill and close
 * the save test's UI. The call has no build switch or run-time condition around it in this
 * function, so whoever calls it gets the whole set. Nothing is created or run here; the classes
 * and member pointers are only handed over.
 */
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "app/ContentTypes.h"
#include "core/stats/StatsSystem.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/data/TraitSO.h"
#include "devtools/CardScreenPreview.h"
#include "devtools/DeveloperSceneGuard.h"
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
#include "devtools/testing/EmptyTestComponents.h"
#include "devtools/testing/SaveManagerTests.h"
#include "devtools/testing/ScrollDebug.h"
#include "devtools/testing/StatsCheat.h"
#include "devtools/testing/TestMeasures.h"
#include "devtools/testing/TestShuffle.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/TypeRegistry.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

// Several headers above belong to classes that are added elsewhere: BuildingTypeSO, TowerUpgradeSO
// and TraitSO by RegisterDefendersTypes, EnemyTypeSO by RegisterEnemiesTypes.
void RegisterDevtoolsTypes(TypeRegistry& types) {
  types.Add<MapPreview, TowersPreview, TowerMenuPreview, StatusEffectsPreview, CardScreenPreview>();
  types.Add<MapChoicePreview, ShopPreview>();
  types.Add<SkillAimPreview, TransitionPreview, PausePreview, DialoguePreview>();
  types.Add<BuildCheat, ChooseCheat, GoToMapWaveCheat, ShortCutTowerUpgrades, TestEventShortcuts>();
  // The lowercase test2 is the class name as declared, and C++ is case-sensitive, so it must keep
  // that spelling.
  types.Add<SaveManagerTests, TestMeasures, TestShuffle, ScrollDebug, StatsCheat, test2>();
  types.Add<ScaledCircleCollider, DebugStats, SaveSlotTest, DeveloperSceneGuard>();
  // "OpenUI" and "CloseUI" are general words; only the member pointer ties them to
  // SaveManagerTests, which was added above.
  types.AddAction("OpenUI", &SaveManagerTests::OpenUI);
  types.AddAction("SetUpSaveUI", &SaveManagerTests::SetUpSaveUI);
  types.AddAction("SetUpLoadUI", &SaveManagerTests::SetUpLoadUI);
  types.AddAction("CloseUI", &SaveManagerTests::CloseUI);
}

}  // namespace keepward
