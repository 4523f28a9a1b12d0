#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAbilitiesTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
