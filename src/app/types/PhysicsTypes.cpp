#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterPhysicsTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
