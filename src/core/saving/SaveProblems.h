#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keepward {

/// The slot files that could not be restored this session, kept aside, and waiting for the main
/// menu to tell the player. They outlive every scene, the save coordinator's included.
class SaveProblems {
 public:
  /// The file has been kept aside; the player is told of its slot.
  static void ReportDamaged(const std::filesystem::path& slotFile);
  /// The names of the damaged slots not yet told of, oldest first: the slot's number for a
  /// campaign slot, the file's name for any other. Telling empties the list.
  static std::vector<std::string> TakeDamaged();
};

}  // namespace keepward
