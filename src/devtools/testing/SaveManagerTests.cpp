/*
 * Shows a panel for saving and loading by hand, with one row for each file in the save folder.
 * Opening it freezes time and rebuilds both lists from the disk; clicking a row passes its path to
 * the save manager and closes the panel, which lets time run again. The disk is read on each
 * opening, so nothing has to be kept in step between openings.
 */
#include "devtools/testing/SaveManagerTests.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "core/saving/SaveManager.h"
#include "core/util/Helpers.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Template.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {
namespace {

/// What the save store names its files with.
constexpr const char* kSaveExtension = ".json";

}  // namespace

void SaveManagerTests::Awake() {
  // The folder is named like a path of its own; it always lies inside the data folder.
  std::string folder = saveFolder;
  // Leading slashes must go, because joining a path with an absolute one discards the left side.
  // "/saves" becomes "saves"; a name made only of slashes becomes empty and means the data folder
  // itself.
  folder.erase(0, folder.find_first_not_of('/'));
  saveFolderPath = Files::PersistentDataPath() / folder;
}

std::vector<std::filesystem::path> SaveManagerTests::GetAllSortedSaveFiles() const {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code error;
  // With the error code, a folder that does not exist yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(saveFolderPath, error)) {
    if (!entry.is_regular_file(error)) continue;
    found.emplace_back(entry.last_write_time(error), entry.path());
  }
  // Newest first; files with equal times keep the order in which the directory listed them.
  std::ranges::stable_sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::filesystem::path> files;
  files.reserve(found.size());
  for (auto& [time, path] : found) files.push_back(std::move(path));
  return files;
}

void SaveManagerTests::OpenUI() {
  // Without a panel time is not stopped, as there would be nothing to close to start it again.
  if (!panel) return;
  Time::SetScale(0);
  panel->SetActive(true);
  SetUpSaveUI();
  SetUpLoadUI();
}

void SaveManagerTests::SetUpSaveUI() {
  std::vector<std::filesystem::path> files = GetAllSortedSaveFiles();
  const auto now = World::Current().GetPlatform().calendar();
  // One more row, after the existing files, stands for a new save. Its name is fixed when the list
  // is built, not when the row is clicked.
  files.push_back(saveFolderPath /
                  (FormatLocalTime(now, "SaveFile%Y-%m-%d-%H-%M-%S") + kSaveExtension));
  Fill(saveContentPanel, files, Action::Save);
}

void SaveManagerTests::SetUpLoadUI() {
  Fill(loadContentPanel, GetAllSortedSaveFiles(), Action::Load);
}

void SaveManagerTests::CloseUI() {
  // Time returns to normal speed, not to whatever scale was set before opening.
  Time::SetScale(1);
  if (panel) panel->SetActive(false);
}

void SaveManagerTests::Fill(const Ref<SceneObject>& container,
                            const std::vector<std::filesystem::path>& files, Action action) {
  if (!container || !rowTemplate) return;
  // Rows from an earlier opening are removed, or the files would be listed again beside them.
  for (const Ref<SceneObject>& row : container->Children()) Destroy(row);
  for (const std::filesystem::path& path : files) {
    const Ref<SceneObject> row = Instantiate(rowTemplate, container);
    row->SetActive(true);
    Helpers::SetChildText(row, "Name", path.filename().string());
    // A path with no write time, such as the new save's, gets the "new file" label in place of a
    // date.
    const auto written = Files::LastWriteTime(path);
    Helpers::SetChildText(row, "Date",
                          written ? FormatLocalTime(*written, "%c")
                                  : LocalizedString{"UIElements", "DevTests.NewFile"}.Get());
    if (const auto button = row->GetComponentInChildren<Button>()) {
      // The path is captured by value, because the click comes long after the loop's reference has
      // ended.
      button->OnClick.Subscribe(this, [this, path, action] { Pick(path, action); });
    }
  }
}

void SaveManagerTests::Pick(std::filesystem::path path, Action action) {
  if (const auto saves = SaveManager::Instance) {
    if (action == Action::Save) {
      saves->SaveFile(path);
    } else {
      saves->LoadFile(path);
    }
  }
  // The panel closes even when there is no save manager, so time never stays frozen after a pick.
  CloseUI();
}

}  // namespace keepward
