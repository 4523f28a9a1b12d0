#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterBattleUiTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
