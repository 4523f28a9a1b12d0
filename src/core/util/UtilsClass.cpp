#include "core/util/UtilsClass.h"

#include "engine/content/Template.h"

namespace keepward {

Ref<SceneObject> UtilsClass::InstantiateWithGlobalScale(const Template& original,
                                                        Ref<SceneObject> parent) {
  const Ref<SceneObject> copy = Instantiate(original, parent);
  copy->SetLocalScale(copy->LocalScale() / parent->WorldScale());
  return copy;
}

}  // namespace keepward
