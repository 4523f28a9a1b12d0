#pragma once

#include <fmt/format.h>

#include "engine/storage/Files.h"

namespace keepward {

/// The file of a campaign slot. The first slot has the index 0.
inline std::filesystem::path SaveSlotFile(int slotIndex) {
  return Files::PersistentDataPath() / "Campaign Saves" /
         fmt::format("SaveFile{}.json", slotIndex + 1);
}

}  // namespace keepward
