#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterMenusTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
