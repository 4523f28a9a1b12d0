/*
 * Runs the wait between the hero's death and his revival. HandleDied starts it with the respawn
 * time last read from the stats, and Update counts it down and calls Revive. The flag and the time
 * left are saved, so a restored run goes on with the same wait.
 */
#include "defenders/hero/HeroDeath.h"

#include "core/health/HealthSystem.h"
#include "core/movement/ActionScheduler.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/animation/Animator.h"
#include "engine/storage/SaveStore.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {

void HeroDeath::Awake() {
  healthSystem = GetComponentInChildren<HealthSystem>();
  myAnimator = GetComponentInChildren<Animator>();
  actionScheduler = GetComponent<ActionScheduler>();
  stats = GetComponent<StatsSystem>();
  healthSystem->OnDied.Subscribe(this, &HeroDeath::HandleDied);
  // Until the stats first report a change, the wait is the field's initial 1 s.
  stats->OnStatChanged.Subscribe(this,
                                 [this] { respawnTimerMax = stats->GetStat(Stat::RespawnTime); });
  isDead = false;
}

void HeroDeath::HandleDied() {
  CustomDebug::Log("The hero has fallen, and rises in {} s", respawnTimerMax);
  if (actionScheduler) actionScheduler->StartAction(this);
  if (const auto tracker = LevelScoreTracker::Instance) tracker->AddTimesDead();
  isDead = true;
  timeToRespawn = respawnTimerMax;
}

void HeroDeath::Update() {
  if (!isDead) return;
  timeToRespawn -= Time::Delta();
  if (timeToRespawn > 0) return;
  healthSystem->Revive(reviveHPPct);
  isDead = false;
}

void HeroDeath::SaveState() {
  SaveStore::Save("isDead", isDead);
  SaveStore::Save("timeToRespawn", timeToRespawn);
}

void HeroDeath::LoadStateStart() {
  isDead = SaveStore::Load("isDead", false);
  // Without a saved time the rest is 0, and a hero loaded as dead rises on the first Update.
  timeToRespawn = SaveStore::Load("timeToRespawn", 0.f);
}

}  // namespace keepward
