#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterDefendersTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
