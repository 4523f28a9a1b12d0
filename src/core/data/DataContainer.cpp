/*
 * Reads the trait and status-effect rows when the definition loads, and gives shared access to the
 * definition named "MasterDB".
 */
#include "core/data/DataContainer.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Table.h"

namespace keepward {

const DataContainer& DataContainer::Master() { return *Content().Find<DataContainer>("MasterDB"); }

void DataContainer::OnLoaded() {
  traitsData = ReadTable<TraitsDB>("TraitsDB");
  statusEffectsData = ReadTable<StatusEffectsDB>("StatusEffectsDB");
}

}  // namespace keepward
