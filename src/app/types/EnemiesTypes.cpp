#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterEnemiesTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
