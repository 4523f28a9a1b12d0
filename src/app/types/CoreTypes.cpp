#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterCoreTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
