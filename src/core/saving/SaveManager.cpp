#include "core/saving/SaveManager.h"

#include "core/contracts/ISaveable.h"
#include "core/saving/SaveProblems.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr std::string_view kEmptySave = "{}";

bool AreMapsSettled() { return !RunManager::Instance || !RunManager::Instance->IsGeneratingMaps(); }

}  // namespace

void SaveManager::Awake() {
  if (!BecomeUnique(Instance, this)) return;
  KeepAcrossScenes(GetObject());
  UnassignSavePath();
  Scenes().OnSceneLoaded.Subscribe(this, &SaveManager::HandleSceneLoaded);
}

void SaveManager::SetSavePath(const std::filesystem::path& path) {
  StopAllRoutines();
  // A damaged file is kept aside as it is first read: reading its slot again finds no file, which
  // must not pass for a free slot.
  if (path != currentFilePath) slotDamaged = false;
  currentFilePath = path;
  SaveStore::SetDefaultPath(path);
  if (!path.empty() && !SaveStore::CacheFile(path)) slotDamaged = true;
}

void SaveManager::UnassignSavePath() { SetSavePath({}); }

void SaveManager::HandleSceneLoaded() {
  // A retry must restore what the file holds, not the half of a save that the old scene left.
  SetSavePath(currentFilePath);
}

void SaveManager::Save() { StartRoutine(SaveRoutine()); }

Routine SaveManager::SaveRoutine() {
  CustomDebug::Log("Saving to '{}'", currentFilePath.native());
  co_await NextFrame();
  co_await Until(AreMapsSettled);

  const auto saveables = FindAllOfType<ISaveable>(Inactive::Include);
  for (const Ref<ISaveable>& saveable : saveables) {
    if (saveable) saveable->SaveState();
    co_await NextFrame();
  }

  CustomDebug::Log("Saved {} components", saveables.size());
  if (!currentFilePath.empty() && SaveStore::StoreCachedFile(currentFilePath)) OnSaved.Raise();
}

bool SaveManager::Load() {
  if (slotDamaged) {
    GiveUpOnSlot("its file could not be read");
    return false;
  }
  if (IsNewLoad()) return true;

  // A component that cannot make sense of what it reads throws, and leaves a level that is only
  // half restored, whose next save would put that half into the slot. What else is logged on the
  // way, such as a write that failed on a full disk, says nothing of the slot.
  std::optional<std::string> failure;
  try {
    const auto saveables = FindAllOfType<ISaveable>();
    for (const Ref<ISaveable>& saveable : saveables) saveable->LoadStateAwake();
    for (const Ref<ISaveable>& saveable : saveables) saveable->LoadStateStart();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (failure) {
    GiveUpOnSlot(*failure);
    return false;
  }
  OnAllLoaded.Raise();
  return true;
}

void SaveManager::GiveUpOnSlot(std::string_view reason) {
  const std::filesystem::path file = currentFilePath;
  UnassignSavePath();
  if (file.empty()) return;
  Log::Warning("The run in {} cannot be restored: {}", file.string(), reason);
  if (Files::Exists(file)) Files::SetAside(file);
  SaveProblems::ReportDamaged(file);
}

bool SaveManager::IsFileEmpty(const std::filesystem::path& path) {
  if (!Files::Exists(path)) return true;
  // A file that cannot be read may well hold a run, so its slot is not free.
  const auto text = Files::ReadText(path);
  return text && (*text == kEmptySave || text->find_first_not_of(" \t\r\n\v\f") == text->npos);
}

void SaveManager::DeleteSaveFile() {
  StopAllRoutines();
  if (Files::Exists(currentFilePath)) std::ignore = Files::WriteText(currentFilePath, kEmptySave);
}

void SaveManager::SaveFile(const std::filesystem::path& path) {
  SetSavePath(path);
  Save();
}

void SaveManager::LoadFile(const std::filesystem::path& path) {
  SetSavePath(path);
  Load();
}

}  // namespace keepward
