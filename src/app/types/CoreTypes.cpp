/*
 * Fills the caller's registry in two ways: Add takes classes as template arguments, and AddAction
 * pairs a string with a pointer to a member function. RegisterCoreTypes is the entry point; the
 * attack actions sit in a helper private to this source file, which it calls partway through.
 * Neither function branches, returns a result or keeps state, so everything they achieve is left
 * in the registry passed by reference.
 */
#include "app/ContentTypes.h"
#include "core/combat/AnimationEvents.h"
#include "core/combat/ExplodePassive.h"
#include "core/combat/TauntForce.h"
#include "core/data/ProjectileSO.h"
#include "core/data/SFXListSO.h"
#include "core/feedback/AfterEffect.h"
#include "core/feedback/ControlHPBarSizeZoom.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "core/feedback/HealthBar.h"
#include "core/feedback/PointerHover.h"
#include "core/feedback/RKHealthBar.h"
#include "core/feedback/SEMaterialChangeColorIntensity.h"
#include "core/feedback/SFXController.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/feedback/SFXSOHolder.h"
#include "core/feedback/SoundEffectsPlayer.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/health/HealthSystem.h"
#include "core/health/HideOnDie.h"
#include "core/health/PassiveHeal.h"
#include "core/master_data/DataContainer.h"
#include "core/movement/AIPathfinding.h"
#include "core/movement/ActionScheduler.h"
#include "core/movement/Mover.h"
#include "core/movement/Mover_old.h"
#include "core/movement/PathFinding.h"
#include "core/stats/CounterStatsMods.h"
#include "core/stats/DifficultyStatsMods.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/ProvideSpecialStat.h"
#include "core/stats/RelicsReferenceStatMod.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TargetSEStatMods.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/AchievementsManager.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {
namespace {

// The compiler checks the member pointer but not the string. Renaming AnimationEvents::OnHit
// breaks the build here, while a misspelt "OnHit" still compiles, so a text lookup has to use
// exactly these spellings. The names are string literals and stay valid for the whole program,
// whether or not the registry copies them.
void RegisterAttackEvents(TypeRegistry& types) {
  types.AddAction("OnHit", &AnimationEvents::OnHit);
  types.AddAction("OnPreliminaryHit", &AnimationEvents::OnPreliminaryHit);
  types.AddAction("OnShoot", &AnimationEvents::OnShoot);
  // The shot variants are separate methods under separate names, not one method with an argument,
  // so a new variant needs both a method and its own entry.
  types.AddAction("OnShootUp", &AnimationEvents::OnShootUp);
  types.AddAction("OnShootDown", &AnimationEvents::OnShootDown);
  types.AddAction("OnShootMid", &AnimationEvents::OnShootMid);
  types.AddAction("OnShootPosition", &AnimationEvents::OnShootPosition);
  types.AddAction("OnCastSpell", &AnimationEvents::OnCastSpell);
  types.AddAction("OnCastAttack", &AnimationEvents::OnCastAttack);
  types.AddAction("OnStartHitSound", &AnimationEvents::OnStartHitSound);
  types.AddAction("OnStep", &AnimationEvents::OnStep);
  types.AddAction("OnStartAttackVoice", &AnimationEvents::OnStartAttackVoice);

  // For a unit whose animator sits beside its attacker.
  types.AddAction("AutoHit", &AutoAttacker::AutoHit);
  // These names drop the "On" prefix, which keeps the two groups apart: "OnShoot" leads to
  // AnimationEvents::OnShoot, "Shoot" to AutoAttacker::Shoot. The second group has no entry
  // matching OnPreliminaryHit, OnShootPosition, OnStep or the two sound and voice starts.
  types.AddAction("CastAttack", &AutoAttacker::CastAttack);
  types.AddAction("CastSpell", &AutoAttacker::CastSpell);
  types.AddAction("Shoot", &AutoAttacker::Shoot);
  types.AddAction("ShootUp", &AutoAttacker::ShootUp);
  types.AddAction("ShootDown", &AutoAttacker::ShootDown);
  types.AddAction("ShootMid", &AutoAttacker::ShootMid);
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<DataContainer>();
  types.Add<Mover, AIPathfinding, ActionScheduler, Mover_old, PathFinding>();
  types.Add<StatsSystem, StatModifiers, TemporaryStatModifiers, CounterStatsMods,
            DifficultyStatsMods, RelicsReferenceStatMod>();
  types.Add<TargetSpecialStatsManager, GlobalSpecialStatsManager, ProvideSpecialStat,
            TargetSEStatMods>();
  types.Add<HealthSystem, PassiveHeal, HideOnDie, AchievementsManager>();
  types.Add<AnimationEvents, ExplodePassive, TauntForce>();
  // Runs after AnimationEvents has been added, so its class is already with the registry when its
  // actions arrive. Keep that order when moving lines.
  RegisterAttackEvents(types);
  // SFXSO and the three AfterEffect classes come in through headers with other names, so check for
  // them before dropping an include that looks unused.
  types.Add<SFXSO, SFXListSO, SFXPoolManager, SFXController, SFXSOHolder, DestroyAfterEffect,
            DestroyParentAfterEffect, ReturnParentAfterEffect>();
  types.Add<SpecialEffectsPlayer, SoundEffectsPlayer, SEMaterialChangeColorIntensity,
            PointerHover>();
  types.Add<HealthBar, RKHealthBar, DamagePopupsSpawner, ControlHPBarSizeZoom>();
  // Each name repeats its method name exactly, and SoundEffectsPlayer was added just above. These
  // are distinct from the AnimationEvents entries: "OnStep" and "PlayOnStepSound" reach different
  // classes.
  types.AddAction("PlayOnHitSounds", &SoundEffectsPlayer::PlayOnHitSounds);
  types.AddAction("PlayOnStepSound", &SoundEffectsPlayer::PlayOnStepSound);
  types.AddAction("PlayOnAttackVoiceSound", &SoundEffectsPlayer::PlayOnAttackVoiceSound);
}

}  // namespace keepward
