#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAnimationTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
