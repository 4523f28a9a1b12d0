#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace keepward {

/// Saves the run into its slot file and restores it, by way of every `ISaveable`. They read and
/// write the save store's cache; only this class moves that cache to and from the disk.
class SaveManager final : public Component {
 public:
  static inline Ref<SaveManager> Instance;

  /// Makes the file the current slot and reads it. A save that is under way is abandoned.
  void SetSavePath(const std::filesystem::path& path);
  /// For the modes that are not saved.
  void UnassignSavePath();

  /// Begins a save that visits one component a frame and writes the file at its end.
  void Save();
  /// Restores the current slot into the active objects, at once. False if it cannot be restored:
  /// its file could not be read, or a component threw on what it holds. The slot is then given up
  /// (`GiveUpOnSlot`), and the scene is left half restored for the caller to leave.
  bool Load();
  /// Whether the current slot's file was there but could not be read or parsed when its path was
  /// set. A damaged file has already been kept aside, and so the slot looks free.
  bool IsSlotDamaged() const { return slotDamaged; }
  /// Keeps the current slot's file aside, tells the player of it in the main menu, and lets go of
  /// the slot, so that nothing more is saved into it.
  void GiveUpOnSlot(std::string_view reason);

  /// Whether there is nothing to restore.
  bool IsNewLoad() const { return IsFileEmpty(currentFilePath); }
  /// Whether the file is missing, blank or exactly "{}".
  static bool IsFileEmpty(const std::filesystem::path& path);
  /// Frees the current slot. A save that is under way is abandoned.
  void DeleteSaveFile();

  void SaveFile(const std::filesystem::path& path);
  void LoadFile(const std::filesystem::path& path);

  const std::filesystem::path& GetCurrentFilePath() const { return currentFilePath; }

  Event<> OnAllLoaded;
  /// Raised only if the file was really written.
  Event<> OnSaved;

 protected:
  void Awake() override;

 private:
  Routine SaveRoutine();
  void HandleSceneLoaded();

  std::filesystem::path currentFilePath;
  bool slotDamaged = false;
};

}  // namespace keepward
