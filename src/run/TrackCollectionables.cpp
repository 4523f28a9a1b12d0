/*
 * Keeps a list of met item ids for each category, filled from the preferences on waking and added
 * to in memory as the run goes on. `MarkAsSeen` changes only that table; the preferences are
 * written on a save or when the end screen opens. Reading never throws on bad text but falls back
 * to an empty table, so the collection can still open.
 */
#include "run/TrackCollectionables.h"

#include <algorithm>

#include "battle_ui/scores/GameOverScoreUI.h"
#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"

namespace keepward {
namespace {

// Stored tables are found by this name, so changing it would leave the player's collection behind.
constexpr std::string_view kSeenDisplayables = "SeenDisplayables";

/// The member of an object, or nothing.
const Json* Member(const Json& object, std::string_view name) {
  for (const auto& [key, value] : object.AsMembers()) {
    // Points into `object`, which must therefore outlive the result.
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace

void TrackCollectionables::Awake() {
  Instance = this;
  seenDisplayables = ReadSeenDisplayables();
}

void TrackCollectionables::Start() {
  if (const Ref<GameOverScoreUI> gameOver = GameOverScoreUI::Instance) {
    gameOver->OnOpenUI.Subscribe(this, &TrackCollectionables::WriteSeenDisplayables);
  }
}

void TrackCollectionables::MarkAsSeen(CollectionablesType collectionableType,
                                      const std::string& itemId) {
  // Keeps the ids in a list distinct, so its size is the number of items seen. Meeting Goblin, Orc
  // and Goblin again raises two events, with totals 1 and 2.
  if (HasSeen(collectionableType, itemId)) return;
  std::vector<std::string>& seen = seenDisplayables[collectionableType];
  seen.push_back(itemId);
  OnNewCollectionableSeen.Raise({collectionableType, static_cast<int>(seen.size())});
}

bool TrackCollectionables::HasSeen(CollectionablesType collectionableType,
                                   const std::string& itemId) const {
  // Looked up with `find`, because asking about a category must not add an empty list for it.
  const auto seen = seenDisplayables.find(collectionableType);
  return seen != seenDisplayables.end() && std::ranges::count(seen->second, itemId) > 0;
}

int TrackCollectionables::NumberOfSeen(CollectionablesType collectionableType) const {
  const auto seen = seenDisplayables.find(collectionableType);
  return seen == seenDisplayables.end() ? 0 : static_cast<int>(seen->second.size());
}

void TrackCollectionables::WriteSeenDisplayables() const {
  // {"items":[{"key":6,"value":["Goblin","Orc"]}]}: categories by number, in the table's order.
  Json::List items;
  for (const auto& [type, ids] : seenDisplayables) {
    items.push_back(
        {Json::Members{{"key", Json::From(static_cast<int>(type))}, {"value", Json::From(ids)}}});
  }
  const Json table{Json::Members{{"items", Json{std::move(items)}}}};
  // Replaces the whole stored table, so it must hold what was read on waking as well as what is
  // new.
  PreferenceStore::Set(kSeenDisplayables, table.Dump());
  PreferenceStore::Save();
}

TrackCollectionables::SeenTable TrackCollectionables::ReadSeenDisplayables() {
  SeenTable table;
  if (!PreferenceStore::HasKey(kSeenDisplayables)) return table;
  const std::string text = PreferenceStore::Get<std::string>(kSeenDisplayables, "");
  // Text that is not a table of seen items must not keep the collection from opening: the
  // player keeps the book, empty, rather than losing it every time.
  try {
    const std::optional<Json> parsed = Json::Parse(text);
    // Thrown only to reach the handler below, where every kind of unreadable text ends the same
    // way.
    if (!parsed) throw std::runtime_error("it is not JSON");
    const Json* items = Member(*parsed, "items");
    if (!items) throw std::runtime_error("it has no \"items\"");
    for (const Json& item : items->AsList()) {
      const Json* key = Member(item, "key");
      const Json* value = Member(item, "value");
      if (!key || !value) throw std::runtime_error("an item lacks its \"key\" or \"value\"");
      const int category = key->To<int>();
      // Checked before the cast, so that no value outside the enumeration becomes a key. Only this
      // item is dropped, whereas an item without its key or value voids the whole table.
      if (category < 0 || category > static_cast<int>(CollectionablesType::Enemies)) {
        Log::Warning("The seen items name an unknown category {}, which is skipped", category);
        continue;
      }
      // A later item of the same category replaces an earlier one.
      table[static_cast<CollectionablesType>(category)] = value->To<std::vector<std::string>>();
    }
  } catch (const std::exception& error) {
    Log::Warning("The seen items cannot be read ({}), so none are known: {:.80}", error.what(),
                 text);
    // Not `table`, which may already hold the items read before the error.
    return {};
  }
  return table;
}

}  // namespace keepward
