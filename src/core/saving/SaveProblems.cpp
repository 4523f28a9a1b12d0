#include "core/saving/SaveProblems.h"

#include <algorithm>
#include <utility>

#include "core/saving/SaveSlotFile.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// More than the menu shows: a file of another name is told of by that name.
constexpr int kSlotsLookedFor = 16;

/// The names of the damaged slots that no screen has told the player of yet, kept by the world
/// so that each game has its own.
struct DamagedSlots final : System {
  std::vector<std::string> untold;
};

std::string SlotName(const std::filesystem::path& file) {
  for (int slot = 0; slot < kSlotsLookedFor; ++slot) {
    if (SaveSlotFile(slot) == file) return std::to_string(slot + 1);
  }
  return file.filename().string();
}

}  // namespace

void SaveProblems::ReportDamaged(const std::filesystem::path& slotFile) {
  auto& untold = World::Get<DamagedSlots>().untold;
  const std::string name = SlotName(slotFile);
  if (std::ranges::find(untold, name) == untold.end()) untold.push_back(name);
}

std::vector<std::string> SaveProblems::TakeDamaged() {
  return std::exchange(World::Get<DamagedSlots>().untold, {});
}

}  // namespace keepward
