/*
 * Registers the hero, tower, building, summon, weapon and trait classes, together with a single
 * named action for the healing area display. Control runs straight down the list, and the only
 * thing carried from line to line is the registry the caller passed in. Data classes and scene
 * classes go through the same Add call, with nothing here to mark which is which.
 */
#include "abilities/data/RelicSO.h"
#include "app/ContentTypes.h"
#include "core/data/ProjectileSO.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/HeroClassSO.h"
#include "defenders/data/HeroListSO.h"
#include "defenders/data/HeroSO.h"
#include "defenders/data/SummonSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/HeroAnimate.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/HeroClassManager.h"
#include "defenders/hero/HeroDeath.h"
#include "defenders/hero/HeroExperience.h"
#include "defenders/hero/HeroInfoHover.h"
#include "defenders/hero/HeroTarget.h"
#include "defenders/hero/ManualMover.h"
#include "defenders/hero/PlayerController.h"
#include "defenders/hero/WeaponHolder.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/DestroyOnDeath.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/summons/SummonerVFXManager.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingTypeHolder.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/towers/BurstMortalAttack.h"
#include "defenders/towers/ConstructionManager.h"
#include "defenders/towers/HealTowerAoEDisplay.h"
#include "defenders/towers/HutSummoner.h"
#include "defenders/towers/MortarAnimator.h"
#include "defenders/towers/SetParticleSortingLayer.h"
#include "defenders/towers/TowerAnimator.h"
#include "defenders/towers/TowerAttack.h"
#include "defenders/towers/TowerCentralStatMods.h"
#include "defenders/towers/TowerUpgradesCollection.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace keepward {

// To register another class, include its header and name it in one of these lists. A misspelt or
// undeclared class name stops the build, unlike a wrong action string, which the compiler accepts.
void RegisterDefendersTypes(TypeRegistry& types) {
  types.Add<PlayerController, HeroAttack, WeaponManager, BuildingsMaster, TraitSO>();
  // BuildingTypeSO has no include of its own name here; its definition comes in through another
  // header. The same holds for TowerUpgradeSO further down.
  types.Add<Castle, BuildingNode, BuildingTypeSO, BuildingTypeListSO>();
  types.Add<HeroClassManager, HeroExperience>();
  types.Add<ArchetypeAffinityCalculator, WeaponSO>();
  types.Add<CurrenciesManager, WeaponListSO>();
  // SummonHolder and SummonStatModifiers are listed here, while SummonPoolManager follows in a
  // later call, so look through the whole function before adding a summon class that may already
  // be present.
  types.Add<TowerAttack, SummonSO, SummonHolder, SummonStatModifiers, HutSummoner>();
  types.Add<HeroTarget, HeroAnimate, HeroDeath, ManualMover, WeaponSkinChanger, WeaponHolder>();
  types.Add<HeroSO, HeroListSO, HeroClassSO, HeroInfoHover>();
  types.Add<BuildingTypeHolder, TowerUpgradeSO, TowerUpgradeListSO, TowerUpgradesCollection>();
  types.Add<TowerCentralStatMods, TowerAnimator, MortarAnimator, HealTowerAoEDisplay>();
  types.Add<SetParticleSortingLayer, ConstructionManager, BurstMortalAttack>();
  // The pointer names HealTowerAoEDisplay, so the method has to be accessible from this function,
  // and adding an overload can make the expression ambiguous. The class itself was added two calls
  // earlier.
  types.AddAction("ActivateHealAoE", &HealTowerAoEDisplay::ActivateHealAoE);
  types.Add<SummonPoolManager, AutoDestroyInTime, DestroyOnDeath, SaveSummonsVFX>();
  // An include above does not mean a class is registered here: ProjectileSO is added by
  // RegisterProjectileTypes and Image by RegisterCanvasTypes, although both headers are included
  // in this source.
  types.Add<SummonerVFXManager, TraitsListSO, TraitsCollection>();
}

}  // namespace keepward
