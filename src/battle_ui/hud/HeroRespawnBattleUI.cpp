/*
 * Ties the hero's death to a countdown and to the matching portrait. A death starts the inherited
 * timer with a length worked out from the hero's stats, and swaps in the fallen face.
 * RaiseOnTimerFinished draws the idle state, so Start and a restored run call it as well.
 */
#include "battle_ui/hud/HeroRespawnBattleUI.h"

#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "defenders/data/HeroListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/StartRunDecisions.h"

namespace keepward {

void HeroRespawnBattleUI::Awake() {
  const auto hero = FindWithTag("Player");
  if (!hero) return;
  _heroHealth = hero->GetComponent<HealthSystem>();
  _stats = hero->GetComponent<StatsSystem>();
}

void HeroRespawnBattleUI::Start() {
  // Has to come before RaiseOnTimerFinished, which takes the living face from the data found here.
  FindHeroSO();
  if (_heroHealth) _heroHealth->OnDied.Subscribe(this, &HeroRespawnBattleUI::HandleHeroDied);
  RaiseOnTimerFinished();
}

void HeroRespawnBattleUI::LoadStateStart() {
  // Looked up again because the restored run's choice of hero may differ from the one Start saw.
  FindHeroSO();
  RaiseOnTimerFinished();
}

void HeroRespawnBattleUI::FindHeroSO() {
  const auto choices = StartRunDecisions::Instance;
  const auto heroes = Content().Find<HeroListSO>("HeroListSO");
  // Without them the portrait that the scene gives stays.
  _heroSO = choices && heroes ? heroes->GetHeroSOById(choices->_hero) : nullptr;
}

void HeroRespawnBattleUI::HandleHeroDied() {
  StartTimer(RespawnSeconds(_stats));
  if (_heroFaceImage && _heroSO) _heroFaceImage->SetSprite(_heroSO->GetHeroFaceDead());
}

void HeroRespawnBattleUI::OnTickUpdates() {
  if (timerText) timerText->SetText(SecondsText(timerCurrent));
}

void HeroRespawnBattleUI::RaiseOnTimerFinished() {
  if (timerText) timerText->SetText("");
  if (_heroFaceImage && _heroSO) _heroFaceImage->SetSprite(_heroSO->GetHeroFace());
}

}  // namespace keepward
