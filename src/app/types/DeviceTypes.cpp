/*
 * Adds ActionSheet, the one device class, to the caller's registry.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/devices/ActionSheet.h"

namespace keepward {

void RegisterDeviceTypes(TypeRegistry& types) { types.Add<ActionSheet>(); }

}  // namespace keepward
