#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAudioTypes(TypeRegistry& /*types*/) {}

}  // namespace keepward
