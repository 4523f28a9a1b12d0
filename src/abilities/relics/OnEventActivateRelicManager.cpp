#include "abilities/relics/OnEventActivateRelicManager.h"

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"

namespace keepward {
namespace {

std::vector<EventEffect> EffectsOf(const OrderedMap<RelicEvent, std::vector<EventEffect>>& side,
                                   RelicEvent event) {
  const auto found = side.find(event);
  return found == side.end() ? std::vector<EventEffect>() : found->second;
}

}  // namespace

void OnEventActivateRelicManager::Awake() { Instance = this; }

bool OnEventActivateRelicManager::IsGlobalEvent(RelicEvent event) {
  return event == RelicEvent::Combat10 || event == RelicEvent::NotAttacked10 ||
         event == RelicEvent::NotMove10;
}

void OnEventActivateRelicManager::AddEffect(RelicEvent event, EventEffect effect) {
  Effects& side = IsGlobalEvent(event) ? _globalEffects
                  : IsHeroEvent(event) ? _heroEffects
                                       : _enemyEffects;
  side[event].push_back(effect);
  CustomDebug::Log("Relic event {} now sets off {}", EnumName(event), EnumName(effect));
}

void OnEventActivateRelicManager::AddFeedbackEffect(RelicEvent event, const Template& feedback) {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SceneObject> figure = hero ? hero->Find("CharacterGFX") : nullptr;
  if (!figure || !feedback) return;
  const Ref<SceneObject> copy = UtilsClass::InstantiateWithGlobalScale(feedback, figure);
  const auto player = copy ? copy->GetComponent<FeedbackPlayer>() : nullptr;
  if (!player) return;
  player->Stop();
  _feedbackEffects[event].push_back(player);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetEnemyEffects(RelicEvent event) const {
  return EffectsOf(_enemyEffects, event);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetGlobalEffects(RelicEvent event) const {
  return EffectsOf(_globalEffects, event);
}

std::vector<EventEffect> OnEventActivateRelicManager::GetHeroEffects(RelicEvent event) const {
  return EffectsOf(_heroEffects, event);
}

std::vector<Ref<FeedbackPlayer>> OnEventActivateRelicManager::GetFeedbacks(RelicEvent event) const {
  const auto found = _feedbackEffects.find(event);
  return found == _feedbackEffects.end() ? std::vector<Ref<FeedbackPlayer>>() : found->second;
}

}  // namespace keepward
