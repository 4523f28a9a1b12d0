#include "abilities/data/RelicSO.h"
#include "app/ContentTypes.h"
#include "core/data/ProjectileSO.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/BuildingNode.h"
#include "defenders/BuildingTypeHolder.h"
#include "defenders/BuildingsMaster.h"
#include "defenders/BurstMortalAttack.h"
#include "defenders/Castle.h"
#include "defenders/ConstructionManager.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/HealTowerAoEDisplay.h"
#include "defenders/HeroAnimate.h"
#include "defenders/HeroAttack.h"
#include "defenders/HeroClassManager.h"
#include "defenders/HeroDeath.h"
#include "defenders/HeroExperience.h"
#include "defenders/HeroInfoHover.h"
#include "defenders/HeroTarget.h"
#include "defenders/HutSummoner.h"
#include "defenders/ManualMover.h"
#include "defenders/MortarAnimator.h"
#include "defenders/PlayerController.h"
#include "defenders/SetParticleSortingLayer.h"
#include "defenders/TowerAnimator.h"
#include "defenders/TowerAttack.h"
#include "defenders/TowerCentralStatMods.h"
#include "defenders/TowerUpgradesCollection.h"
#include "defenders/WeaponHolder.h"
#include "defenders/WeaponManager.h"
#include "defenders/WeaponSkinChanger.h"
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
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/DestroyOnDeath.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/summons/SummonerVFXManager.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace keepward {

void RegisterDefendersTypes(TypeRegistry& types) {
  types.Add<PlayerController, HeroAttack, WeaponManager, BuildingsMaster, TraitSO>();
  types.Add<Castle, BuildingNode, BuildingTypeSO, BuildingTypeListSO>();
  types.Add<HeroClassManager, HeroExperience>();
  types.Add<ArchetypeAffinityCalculator, WeaponSO>();
  types.Add<CurrenciesManager, WeaponListSO>();
  types.Add<TowerAttack, SummonSO, SummonHolder, SummonStatModifiers, HutSummoner>();
  types.Add<HeroTarget, HeroAnimate, HeroDeath, ManualMover, WeaponSkinChanger, WeaponHolder>();
  types.Add<HeroSO, HeroListSO, HeroClassSO>();
  types.Add<BuildingTypeHolder, TowerUpgradeSO, TowerUpgradeListSO, TowerUpgradesCollection>();
  types.Add<TowerCentralStatMods, TowerAnimator, MortarAnimator, HealTowerAoEDisplay>();
  types.Add<SetParticleSortingLayer, ConstructionManager, BurstMortalAttack>();
  types.AddAction("ActivateHealAoE", &HealTowerAoEDisplay::ActivateHealAoE);
  types.Add<HeroSO, HeroListSO, HeroClassSO, HeroInfoHover>();
  types.Add<SummonPoolManager, AutoDestroyInTime, DestroyOnDeath, SaveSummonsVFX>();
  types.Add<SummonerVFXManager, TraitsListSO, TraitsCollection>();
}

}  // namespace keepward
