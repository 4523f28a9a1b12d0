#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

/// A developer's panel of freely named save files: it lists the files of a test folder in the
/// data folder, newest first, saves the current game into one of them or into a new one, and
/// loads one. `OpenUI` pauses the game and shows both lists; each row, made from `rowTemplate`,
/// shows the file's name in "Name" and its last write time in "Date", and its button saves or
/// loads and closes the panel.
class SaveManagerTests final : public Component {
 public:
  void OpenUI();
  void SetUpSaveUI();
  void SetUpLoadUI();
  /// Hides the panel and lets time run again.
  void CloseUI();

  /// Every file of the test folder, not its subfolders, newest first. None if there is no folder.
  std::vector<std::filesystem::path> GetAllSortedSaveFiles() const;
  const std::filesystem::path& GetSaveFolderPath() const { return saveFolderPath; }

  Ref<SceneObject> panel;
  Ref<SceneObject> saveContentPanel;
  Ref<SceneObject> loadContentPanel;
  /// An inactive row with the children "Name" and "Date" and a button.
  Ref<SceneObject> rowTemplate;
  /// Under the data folder.
  std::string saveFolder = "/SaveTests";

 private:
  void Awake() override;
  void Start() override { CloseUI(); }

  enum class Action { Save, Load };
  void Fill(const Ref<SceneObject>& container, const std::vector<std::filesystem::path>& files,
            Action action);
  void Pick(std::filesystem::path path, Action action);

  std::filesystem::path saveFolderPath;

  DESIGNER_FIELDS(SaveManagerTests, panel, saveContentPanel, loadContentPanel, rowTemplate,
                  saveFolder)
};

}  // namespace keepward
