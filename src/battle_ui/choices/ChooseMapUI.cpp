/*
 * Offers the next maps as cards and carries the chosen one over to the run. At each transition
 * phase `SetUpChooseMapUI` fills the cards with preview, rewards, waves and curses, then selects
 * the first; a click on a card only moves the selection. `CommitMap` may ask about unspent Gold,
 * and `MoveToNextMap` then hands the run the chosen place, closes the panel and gives the rewards
 * after a delay. Cards, map options, cameras, buttons and rewards are parallel lists joined by one
 * index, with `_selectedMapIdx` as the shared choice.
 */
#include "battle_ui/choices/ChooseMapUI.h"

#include "abilities/data/RelicSO.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/hud/MapCursesUI.h"
#include "battle_ui/waves/DrawWaveEnemiesBox.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/EnemyMapSelector.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderTextureImage.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/ConfirmUI.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"
#include "run/maps/PreviewMapCamera.h"

namespace keepward {
namespace {

constexpr float kLegendaryGlow = 1.8f;
/// With this much Gold or more, leaving the shop behind is asked about.
constexpr int kUnspentGoldWarning = 100;

template <class T>
T At(const std::vector<T>& list, size_t index) {
  // An empty value stands for a missing entry, so the other lists may be shorter than the list of
  // cards. A negative index turns into a huge `size_t` and gives the empty value too.
  return index < list.size() ? list[index] : T{};
}

}  // namespace

void ChooseMapUI::Awake() {
  if (panel) {
    if (const auto close = panel->Find("CloseButtonOut")) {
      if (const auto button = close->GetComponent<Button>()) {
        button->OnClick.Subscribe(this, [this] { CloseChooseMapUI(); });
      }
    }
  }
  _mapButtons.clear();
  for (const Ref<SceneObject>& card : mapUITransforms) {
    // A card without a button still adds an entry, or the buttons after it would answer for the
    // wrong card.
    _mapButtons.push_back(card ? card->GetComponent<Button>() : nullptr);
  }
}

void ChooseMapUI::Start() {
  if (RunManager::Instance) {
    RunManager::Instance->OnStartTransitionPhase.Subscribe(this, &ChooseMapUI::SetUpChooseMapUI);
  }
  if (GameInput::Instance) {
    GameInput::Instance->OnCancelUIAction.Subscribe(this, &ChooseMapUI::HandleCancel);
  }
  if (panel) panel->SetActive(false);
  _mapRewards.assign(mapUITransforms.size(), nullptr);
  _mapRewards2.assign(mapUITransforms.size(), nullptr);
}

bool ChooseMapUI::IsShown() const { return panel && panel->IsActiveSelf(); }

void ChooseMapUI::OpenChooseMapUI() {
  if (!panel || IsShown()) return;
  panel->SetActive(true);
  OnOpenChooseUI.Raise();
}

void ChooseMapUI::CloseChooseMapUI() {
  if (!IsShown()) return;
  panel->SetActive(false);
  OnCloseChooseUI.Raise();
}

void ChooseMapUI::HandleCancel() {
  if (IsShown()) CloseChooseMapUI();
}

// Setting up

void ChooseMapUI::SetUpChooseMapUI() {
  if (const auto rewards = MapRewardsManager::Instance) {
    _mapRewards = rewards->GetMapRewards();
    _mapRewards2 = rewards->GetMapRewards2();
  }
  // Must run before the cards are set up, as each copies `_uvX` and `_uvW` into its previews.
  CalculateMapPreviewUVSize();
  for (size_t i = 0; i < mapUITransforms.size(); ++i) SetUpMapUI(static_cast<int>(i));
  SelectMap(0);
}

std::pair<float, float> ChooseMapUI::CalculateMapPreviewUVSize(float cameraAspect, float mapRatio) {
  // A camera no wider than the map needs no crop. Otherwise the middle part is kept: aspect 2 with
  // a map ratio of 1.5 gives a width of 0.75 and a start of 0.125, so 0.125 is cut off on both
  // sides.
  if (cameraAspect <= mapRatio || cameraAspect <= 0) return {0.0f, 1.0f};
  const float width = mapRatio / cameraAspect;
  return {(1 - width) * 0.5f, width};
}

void ChooseMapUI::CalculateMapPreviewUVSize() {
  // Starts from the whole picture, which stays in force if the map, the camera or a usable height
  // is missing.
  _uvX = 0;
  _uvW = 1;
  const auto run = RunManager::Instance;
  const auto map =
      run ? Content().Catalogue<MapListSO>()->GetMapSOForActMapN(run->Act, run->MapN) : nullptr;
  const auto camera = Camera::Main();
  if (!map || !camera || map->GetMapsDB().MapHeight <= 0) return;
  const auto& row = map->GetMapsDB();
  // The casts keep the fraction: 30 by 20 gives 1.5, where a division of whole numbers would give
  // 1.
  const float ratio = static_cast<float>(row.MapWidth) / static_cast<float>(row.MapHeight);
  std::tie(_uvX, _uvW) = CalculateMapPreviewUVSize(camera->Aspect(), ratio);
}

void ChooseMapUI::SetUpMapUI(int index) {
  const Ref<SceneObject> card = mapUITransforms[index];
  const Ref<SceneObject> option = At(mapTransforms, index);
  if (!card) return;
  for (const auto& preview : card->GetComponentsInChildren<RenderTextureImage>(Inactive::Include)) {
    // The crop takes left and right edges, not start and width: 0.125 and 0.75 become 0.125 to
    // 0.875.
    preview->crop = Rect{{_uvX, 0}, {_uvX + _uvW, 1}};
  }
  if (const auto camera = At(previewMapCameras, index); camera && option) {
    camera->MoveCamera(option->Position());
  }
  SetUpRewards(card, At(_mapRewards, index), At(_mapRewards2, index));
  if (option) {
    const auto waves = card->GetComponentInChildren<DrawWaveEnemiesBox>(Inactive::Include);
    const auto plan = option->GetComponent<EnemyMapSelector>();
    if (waves && plan) waves->RedrawWaveEnemiesPanel(*plan);
    if (const auto curses = card->GetComponentInChildren<MapCursesUI>(Inactive::Include)) {
      curses->DrawMapOption(option);
    }
  }
  if (const auto button = At(_mapButtons, index)) {
    // Cards are set up again at each transition phase; without the clearing, one click would run
    // `SelectMap` once for every phase so far.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this, index] { SelectMap(index); });
  }
}

void ChooseMapUI::SetUpRewards(const Ref<SceneObject>& card, const Ref<IDisplayable>& reward,
                               const Ref<IDisplayable>& reward2) {
  const auto box = card->Find("MapSelectionSide/Reward/Rewards");
  if (!box) return;
  const auto& slots = box->Children();
  const Ref<IDisplayable> rewards[] = {reward, reward2};
  for (size_t i = 0; i < slots.size() && i < 2; ++i) {
    // A reward that could not be drawn leaves its slot out rather than showing an empty one.
    slots[i]->SetActive(bool(rewards[i]));
    if (rewards[i]) SetUpReward(slots[i], rewards[i]);
  }
  if (const auto section = card->Find("MapSelectionSide/Reward")) {
    section->SetActive(reward || reward2);
  }
}

void ChooseMapUI::SetUpReward(const Ref<SceneObject>& slot, const Ref<IDisplayable>& reward) {
  const Rarity rarity = ShowDropObtainedUI::GetRarity(*reward);
  const auto weapon = reward.As<WeaponSO>();
  // Only a weapon brings a level of its own; other rewards are described at level 0.
  const int level = weapon ? weapon->level : 0;
  const auto tooltip = reward.As<ITooltipDisplayable>();
  const auto filler = slot->GetComponentInChildren<TooltipFiller>(Inactive::Include);
  if (filler) filler->SetDisplayable(tooltip, level, rarity, true);
  if (const auto keywords = slot->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(tooltip, 0, true);
  }
  // The picture is sought under the object that holds the tooltip filler, or under the slot itself
  // if there is none.
  const auto picture = filler ? filler->GetObject()->Find("Image") : slot->Find("Image");
  if (const auto image = picture ? picture->GetComponent<Image>() : nullptr) {
    image->SetSprite(reward->GetImage());
    image->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
    image->properties.Set(MaterialFloat::ShineGlow,
                          rarity == Rarity::Legendary ? kLegendaryGlow : 0);
  }
}

// Choosing

void ChooseMapUI::SelectMap(int mapIdx) {
  for (size_t i = 0; i < mapUITransforms.size(); ++i) {
    if (!mapUITransforms[i]) continue;
    if (const auto info = mapUITransforms[i]->Find("MapInfo")) {
      info->SetActive(static_cast<int>(i) == mapIdx);
    }
  }
  _selectedMapIdx = mapIdx;
  UpdateInteractableButtons();
  OnNewMapSelected.Raise();
}

void ChooseMapUI::UpdateInteractableButtons() {
  for (size_t i = 0; i < _mapButtons.size(); ++i) {
    // The chosen card can't be clicked again, so a click on a card is a real change of choice.
    if (_mapButtons[i]) _mapButtons[i]->SetInteractable(static_cast<int>(i) != _selectedMapIdx);
  }
}

void ChooseMapUI::CommitMap() {
  const auto wallet = CurrenciesManager::Instance;
  // With 99 Gold the hero moves on at once, with 100 the question comes first; without a wallet
  // there is nothing to ask about.
  if (!wallet || wallet->GetCurrencyAmount(Currency::Gold) < kUnspentGoldWarning) {
    MoveToNextMap();
    return;
  }
  if (const auto confirm = FindOfType<ConfirmUI>(Inactive::Include)) {
    confirm->ShowDefendNoSpendUI([this] { MoveToNextMap(); });
  } else {
    MoveToNextMap();
  }
}

void ChooseMapUI::MoveToNextMap() {
  // What the run receives is the option's position, not an index, whatever the method is called.
  if (const auto option = At(mapTransforms, _selectedMapIdx); option && RunManager::Instance) {
    RunManager::Instance->SetChosenMapIdx(option->Position());
  }
  StartRoutine(GiveRewardAfterDelay(delay));
  for (const Ref<SceneObject>& card : mapUITransforms) {
    if (const auto info = card ? card->Find("MapInfo") : nullptr) info->SetActive(true);
  }
  CloseChooseMapUI();
}

Routine ChooseMapUI::GiveRewardAfterDelay(float seconds) {
  co_await Helpers::GetWait(seconds);
  // Rewards and choice are read only after the wait, so neither may change while the delay is
  // running.
  GrantReward(At(_mapRewards, _selectedMapIdx), At(_mapRewards2, _selectedMapIdx));
}

void ChooseMapUI::GrantReward(Ref<IDisplayable> reward, Ref<IDisplayable> reward2) {
  const auto popup = ShowDropObtainedUI::Instance;
  if (!popup) {
    CustomDebug::Log("No item popup to hand the map rewards over");
    return;
  }
  // A missing first reward leaves only the second to show.
  if (!reward) std::swap(reward, reward2);
  if (!reward) return;
  // The captures are copies, since the callback can run after this method has returned. The second
  // popup is opened from within the first one's callback, so the rewards are shown and obtained
  // one after the other.
  popup->ShowITooltipDisplayableUI(
      reward,
      [popup, reward, reward2] {
        reward->Obtain();
        if (reward2) {
          popup->ShowITooltipDisplayableUI(
              reward2, [reward2] { reward2->Obtain(); }, false);
        }
      },
      false);
}

}  // namespace keepward
