/*
 * Feeds the wave-reward catalogue into the option list of the base choice screen and overrides the
 * hooks that filter, draw and decorate those options. The list holds plain displayables, so each
 * hook casts an option back to a reward and passes over one of another type. Filtering and drawing
 * share GetProb, which asks the wave manager for the current wave and the total.
 */
#include "battle_ui/choices/ChooseWaveRewardUI.h"

#include "abilities/data/WaveRewardsListSO.h"
#include "core/util/UtilsClass.h"
#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr std::string_view kTutorialRewards[] = {"Gold", "RandomWeapon", "RandomTrait"};
constexpr std::string_view kLuckyRewards[] = {"RandomRelic", "RandomSkillUpgrade", "RandomTrait"};

bool IsAmong(std::string_view id, std::span<const std::string_view> ids) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void ChooseWaveRewardUI::Awake() {
  ChooseUI::Awake();
  listWaveRewardsOptions = Content().Catalogue<WaveRewardsListSO>()->list;
  for (const Ref<WaveRewardsSO>& reward : listWaveRewardsOptions) listOptions.push_back(reward);
  waveManager = FindOfType<WaveManager>(Inactive::Include);
}

// A developer's shortcut to the choice, which works only inside the editor.
void ChooseWaveRewardUI::Update() {
  if (World::IsEditor() && World::Get<Devices>().WasKeyPressed(Key::H)) {
    InitialiseChooseUI(std::nullopt);
  }
}

float ChooseWaveRewardUI::GetProb(const WaveRewardsSO& reward) const {
  // With no wave manager each weight is 0, so DrawOptions has nothing to draw from, even in the
  // tutorial.
  if (!waveManager) return 0;
  return reward.GetProb(waveManager->GetWaveNumber(), waveManager->GetTotalWavesNumber());
}

bool ChooseWaveRewardUI::IsValidOptionTutorial(const WaveRewardsSO& reward) {
  return IsAmong(reward.GetId(), kTutorialRewards);
}

bool ChooseWaveRewardUI::IsValidOption(const Ref<IDisplayable>& option) {
  const Ref<WaveRewardsSO> reward = option.As<WaveRewardsSO>();
  if (!reward || !reward->HasSomethingToGive()) return false;
  // Act 0 is the tutorial. It returns before the weight is looked at, so there the weight is
  // tested in DrawOptions alone.
  if (RunManager::Instance && RunManager::Instance->Act == 0) {
    return IsValidOptionTutorial(*reward);
  }
  return GetProb(*reward) > 0;
}

// Even in the tutorial a reward that weighs nothing at this wave is not drawn, so fewer cards can
// come out than were asked for.
ChooseUI::Offers ChooseWaveRewardUI::DrawOptions(const Offers& candidates, int n,
                                                 bool /*isOverride*/) {
  std::vector<std::pair<Ref<IDisplayable>, float>> pairs;
  for (const Ref<IDisplayable>& option : candidates) {
    const Ref<WaveRewardsSO> reward = option.As<WaveRewardsSO>();
    const float p = reward ? GetProb(*reward) : 0;
    // Weights of 3, 0 and 1 leave two pairs, and the reward of weight 0 never reaches the draw.
    if (p > 0) pairs.emplace_back(option, p);
  }
  return UtilsClass::DrawObjectsWithWeightsTuple(pairs, n, false);
}

void ChooseWaveRewardUI::AddExtraInfoOption(const Ref<SceneObject>& card,
                                            const Ref<IDisplayable>& option) {
  const Ref<WaveRewardsSO> reward = option.As<WaveRewardsSO>();
  if (!reward) return;
  if (const auto filler = card->GetComponentInChildren<TooltipFiller>(Inactive::Include)) {
    filler->SetDisplayable(reward, 0, Rarity::None, true);
  }
  // Independent of the tooltip above: a card without a filler still gets its feedback.
  // "RandomTrait" stands in both id lists, so it is celebrated in the tutorial too.
  if (IsAmong(reward->GetId(), kLuckyRewards)) PlayLuckyFeedback(card);
}

}  // namespace keepward
