#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterRunTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
