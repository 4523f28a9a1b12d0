/*
 * Keeps a KeyValueFile for each save path and sends typed reads and writes to the current one.
 * CacheFile fills a cache from disk and SetDefaultPath selects one, in either order; Put and Find
 * then work in memory until StoreCachedFile writes the cache out.
 */
#include "engine/storage/SaveStore.h"

#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueFile.h"

namespace keepward {
namespace {

/// The save files read so far, and the one that reads and writes go to.
struct SaveCaches final : System {
  // A std::map keeps its entries in place as others are added, which the pointer below relies on.
  std::map<std::filesystem::path, KeyValueFile> byPath;
  KeyValueFile scratch;
  KeyValueFile* current = &scratch;
};

}  // namespace

void SaveStore::SetDefaultPath(const std::filesystem::path& path) {
  SaveCaches& caches = World::Get<SaveCaches>();
  caches.scratch = {};
  // A path not yet cached gets an empty cache here, without a look at the disk.
  caches.current = path.empty() ? &caches.scratch : &caches.byPath[path];
}

bool SaveStore::CacheFile(const std::filesystem::path& path) {
  return World::Get<SaveCaches>().byPath[path].Read(path) == KeyValueFile::ReadResult::Read;
}

bool SaveStore::StoreCachedFile(const std::filesystem::path& path) {
  const auto& byPath = World::Get<SaveCaches>().byPath;
  const auto cache = byPath.find(path);
  if (!path.empty() && cache != byPath.end()) return cache->second.Write(path);
  Log::Error("There is nothing to write to '{}'", path.string());
  return false;
}

void SaveStore::Put(std::string_view key, Json value) {
  World::Get<SaveCaches>().current->values[std::string(key)] = std::move(value);
}

const Json* SaveStore::Find(std::string_view key) {
  return World::Get<SaveCaches>().current->Find(key);
}

void SaveStore::FailOnKey(std::string_view key, const std::exception& mismatch) {
  throw Failure(fmt::format("saved value '{}': {}", key, mismatch.what()));
}

}  // namespace keepward
