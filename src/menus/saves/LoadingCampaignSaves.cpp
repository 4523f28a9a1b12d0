/*
 * Fills the campaign slots of the main menu from their save files and removes a run on request.
 * Start fetches the translated words and then draws each slot; a change of language or a deletion
 * draws again through the same UpdateSlotUI. The values of a summary are read through SaveStore
 * without naming a file, so SaveManager has to be pointed at the slot's file before they are read.
 * That path is shared state: drawing the slots moves it from file to file, and the click on an
 * entry button sets it once more for the chosen slot.
 */
#include "menus/saves/LoadingCampaignSaves.h"

#include <cmath>

#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/SceneNames.h"
#include "core/types/Hero.h"
#include "defenders/data/HeroListSO.h"
#include "defenders/data/HeroSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"

namespace keepward {

namespace {

/// The number of maps of an act, as the slot's map line counts them.
constexpr int kMapsPerAct = 5;

// Does nothing when the object or its label is missing, so a slot without one of the summary lines
// still shows the others.
void SetTextOf(const Ref<SceneObject>& object, std::string text) {
  if (!object) return;
  if (const auto label = object->GetComponentInChildren<Text>(Inactive::Include))
    label->SetText(std::move(text));
}

/// A value of the slot's summary. One of another type is left to the restore to report: the menu
/// shows the default.
template <class T>
T SummaryValue(std::string_view key, T fallback) {
  // Only a Failure is turned into the default; any other exception passes through to the caller.
  try {
    return SaveStore::Load(key, fallback);
  } catch (const Failure&) {
    return fallback;
  }
}

/// Whole points, within reach of any sum of them. A damaged file may hold any number.
int ToScore(float points) {
  // The limit lies below the largest 32-bit int, about 2.147e9, so the conversion cannot overflow.
  constexpr float kMostPoints = 1e9f;
  // NaN is tested first because clamp would let it through, and converting it to int is undefined.
  // The cast cuts toward zero: 12.9 gives 12, -3.7 gives -3, and 5e12 gives 1000000000.
  return std::isnan(points) ? 0 : static_cast<int>(std::clamp(points, -kMostPoints, kMostPoints));
}

/// The button on the object or, failing that, the first among its children.
Ref<Button> ButtonOf(const Ref<SceneObject>& object) {
  return object ? object->GetComponentInChildren<Button>(Inactive::Include) : nullptr;
}

}  // namespace

void LoadingCampaignSaves::CheckContent() const {
  for (const Ref<SceneObject>& slot : saveSlots) {
    if (!slot) throw Failure("a save slot is missing");
    for (const char* part : {"Panel/NewGame", "Panel/Continue", "Panel/Continue/Delete"}) {
      // Hidden buttons count as well, since a drawn slot hides either its new-game or its continue
      // entry.
      if (!ButtonOf(slot->Find(part)))
        throw Failure(fmt::format("the save slot {} needs a button at {}", slot->Name(), part));
    }
  }
}

void LoadingCampaignSaves::Awake() { confirmUI = FindOfType<ConfirmUI>(Inactive::Include); }

void LoadingCampaignSaves::Start() {
  // Only renews the words. Callers draw the slots afterwards, because UpdateSlotUI copies these
  // strings into the summaries.
  const auto localize = [this] {
    actLocalized = LocalizationTables::Get("KeyWords", "Act");
    mapLocalized = LocalizationTables::Get("KeyWords", "Map");
    lastSaveLocalized = LocalizationTables::Get("UIElements", "LastSave");
    isLocalized = true;
  };
  localize();
  LoadAllSlots();
  // The summaries are written in the language of the moment, so they are written again when it
  // changes.
  LocalizationTables::OnLocaleChanged().Subscribe(this, [this, localize] {
    localize();
    LoadAllSlots();
  });
  listensToLanguage = true;
}

void LoadingCampaignSaves::OnDestroy() {
  // The flag is set at the end of Start, so a component destroyed before that has no subscription
  // to remove.
  if (listensToLanguage) LocalizationTables::OnLocaleChanged().Unsubscribe(this);
}

void LoadingCampaignSaves::LoadAllSlots() {
  for (int i = 0; i < static_cast<int>(saveSlots.size()); ++i) UpdateSlotUI(i, SaveSlotFile(i));
}

// Draws one slot from the state of its file and binds its buttons. It can be called repeatedly for
// the same slot; an index outside the list or a missing slot object is ignored.
void LoadingCampaignSaves::UpdateSlotUI(int slotIndex, const std::filesystem::path& loadingFile) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(saveSlots.size())) return;
  const Ref<SceneObject> slot = saveSlots[slotIndex];
  if (!slot) return;
  const bool empty = SaveManager::IsFileEmpty(loadingFile);
  const Ref<SceneObject> newGame = slot->Find("Panel/NewGame");
  const Ref<SceneObject> resume = slot->Find("Panel/Continue");
  if (resume) resume->SetActive(!empty);
  if (newGame) newGame->SetActive(empty);

  // A slot is rebuilt after a deletion and on a change of language: its buttons are bound anew.
  for (const Ref<SceneObject>& entry : {newGame, resume}) {
    if (const auto button = ButtonOf(entry)) button->OnClick.Unsubscribe(this);
  }
  if (const auto entry = ButtonOf(empty ? newGame : resume)) {
    // The path is captured by value, so each button keeps its own file. The click sets the path
    // again because drawing the other slots has moved it since.
    entry->OnClick.Subscribe(this, [loadingFile] {
      if (SaveManager::Instance) SaveManager::Instance->SetSavePath(loadingFile);
    });
  }
  // Raised for empty slots too, and before the summary below is written, so a listener can rely on
  // the entry button but not yet on the texts.
  OnUpdateSaveSlot.Raise();
  if (empty || !resume) return;

  if (const auto saves = SaveManager::Instance) {
    // Must precede the damage check and every SummaryValue below, none of which is given the file.
    saves->SetSavePath(loadingFile);
    if (saves->IsSlotDamaged()) {
      // Kept aside, and told of: the slot is free again, unless the file could not even be moved.
      saves->GiveUpOnSlot("its file could not be read");
      // The nested call finds the file empty and returns before this point, so it goes one level
      // deep. If the file is still there, the continue entry stays, with defaults for the values
      // that cannot be read.
      if (SaveManager::IsFileEmpty(loadingFile)) return UpdateSlotUI(slotIndex, loadingFile);
    }
  }
  const int act = SummaryValue("Act", 1);
  const int mapN = SummaryValue("MapN", 1);
  // May hold no time; the line then shows its label without a date.
  const auto written = Files::LastWriteTime(loadingFile);
  SetTextOf(resume->Find("Act"), fmt::format("{} {} (Corvalen)", actLocalized, act));
  // With map 3 stored and the English word, this reads "Map 3/5".
  SetTextOf(resume->Find("Map"), fmt::format("{} {}/{}", mapLocalized, mapN, kMapsPerAct));
  SetTextOf(resume->Find("LastSave"),
            fmt::format("{} {}", lastSaveLocalized,
                        written ? FormatLocalTime(*written, "%d/%m/%Y %H:%M") : ""));

  if (const auto remove = ButtonOf(resume->Find("Delete"))) {
    remove->OnClick.Unsubscribe(this);
    remove->OnClick.Subscribe(this, [this, slotIndex, loadingFile] {
      // The answer comes after this click has been handled, when the menu may be gone, so the
      // callback holds a Ref and tests it instead of relying on a bare pointer.
      const auto confirmDelete = [self = Ref<LoadingCampaignSaves>(this), slotIndex, loadingFile] {
        if (self) self->DeleteSlot(slotIndex, loadingFile);
      };
      // Without the confirm panel the click does nothing: no run is deleted unasked.
      if (confirmUI) confirmUI->ShowConfirmDeleteSaveSlotUI(confirmDelete);
    });
  }

  const Hero hero = SummaryValue("HeroClass", Hero::Warrior);
  const Ref<SceneObject> face = resume->Find("Hero");
  const Ref<Image> faceImage = face ? face->GetComponent<Image>() : nullptr;
  // If the catalogue, the image or the hero's definition is missing, the slot keeps the picture it
  // has.
  if (const auto heroes = Content().Catalogue<HeroListSO>(); heroes && faceImage) {
    if (const auto definition = heroes->GetHeroSOById(hero))
      faceImage->SetSprite(definition->GetHeroFace());
  }
}

void LoadingCampaignSaves::DeleteSlot(int slotIndex, std::filesystem::path file) {
  // The score is read from the file, so it has to be worked out before removeFile can run.
  const int score = CalculateCurrentScore(file);
  // The file stays until the player has seen the grant: only then is it removed.
  const auto removeFile = [self = Ref<LoadingCampaignSaves>(this), slotIndex, file] {
    if (!self) return;
    // Deleting comes before the redraw below, which decides by the file whether to offer a new
    // game.
    Files::Delete(file);
    const Ref<SceneObject> slot = self->saveSlots[slotIndex];
    if (const auto feedback = slot ? slot->Find("Feedbacks/OnDeleteFeedbacks") : nullptr) {
      if (const auto player = feedback->GetComponent<FeedbackPlayer>()) player->Play();
    }
    self->UpdateSlotUI(slotIndex, file);
  };
  if (GrantXPDeleteFire::Instance) {
    GrantXPDeleteFire::Instance->GrantXP(score, removeFile);
  } else {
    // With no grant screen in the scene the file is removed at once and the score is not granted.
    removeFile();
  }
}

// Leaves SaveManager pointed at this file. Example: 2 bosses, enemy scores 2000 and 1000, and 3
// levels give 200 + 30 + 300 = 530; 4 deaths take off 20, so the base is 510. Difficulty 1 adds 15
// %, 76.5 cut to 76, for a score of 586.
int LoadingCampaignSaves::CalculateCurrentScore(const std::filesystem::path& loadingFile) {
  if (SaveManager::Instance) SaveManager::Instance->SetSavePath(loadingFile);
  const float enemyScore = SummaryValue("EnemyDifficultyScore", 0.0f);
  const float runEnemyScore = SummaryValue("RunEnemyDifficultyScore", 0.0f);
  const int bosses = SummaryValue("RunBossesKilled", 0);
  const int timesDead = SummaryValue("TimesDead", 0);
  const int runTimesDead = SummaryValue("RunTimesDead", 0);
  const int levelsBeaten = SummaryValue("RunLevelsBeaten", 0);
  const int difficulty = SummaryValue("Difficulty", 0);
  const float merit =
      100.0f * static_cast<float>(bosses) +
      ((enemyScore + runEnemyScore) * 0.01f + 100.0f * static_cast<float>(levelsBeaten));
  const int base = ToScore(merit - 5.0f * static_cast<float>(timesDead + runTimesDead));
  const int bonus =
      ToScore(static_cast<float>(difficulty) / 100.0f * 15.0f * static_cast<float>(base));
  // Many deaths can make the base negative, and the bonus with it; the floor is applied here, at
  // the end, so such a run counts as 0.
  return std::max(ToScore(static_cast<float>(base) + static_cast<float>(bonus)), 0);
}

// Takes no slot: the entry button's click must have set the save path beforehand.
void LoadingCampaignSaves::LoadCampaign() { Loader::Load(std::string(SceneNames::kRun)); }

}  // namespace keepward
