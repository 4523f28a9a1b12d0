#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterDeviceTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
