#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterGraphicsTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
