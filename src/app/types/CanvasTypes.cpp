#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterCanvasTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
