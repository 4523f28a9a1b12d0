#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterWidgetTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
