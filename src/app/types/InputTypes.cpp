#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterInputTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
