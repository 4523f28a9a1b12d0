#include "app/ContentTypes.h"
#include "devtools/MapPreview.h"
#include "engine/content/TypeRegistry.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

void RegisterDevtoolsTypes(TypeRegistry& types) { types.Add<MapPreview>(); }

}  // namespace keepward
