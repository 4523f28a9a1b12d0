#include "core/util/Helpers.h"

namespace keepward {

void Helpers::DeleteChildren(Ref<SceneObject> parent) {
  for (const auto& child : parent->Children()) Destroy(child);
}

}  // namespace keepward
