/*
 * Makes copies whose size does not depend on the parent they hang under; both overloads differ
 * only in what they copy.
 */
#include "core/util/UtilsClass.h"

#include "engine/content/Template.h"

namespace keepward {

namespace {

Ref<SceneObject> KeepOwnSize(Ref<SceneObject> copy, Ref<SceneObject> parent) {
  // Dividing cancels the parent's scale: 1 under a parent of scale 2 becomes 0.5, which shows as
  // 1. No axis of the parent's scale may be 0.
  copy->SetLocalScale(copy->LocalScale() / parent->WorldScale());
  return copy;
}

}  // namespace

Ref<SceneObject> UtilsClass::InstantiateWithGlobalScale(const Template& original,
                                                        Ref<SceneObject> parent) {
  return KeepOwnSize(Instantiate(original, parent), parent);
}

Ref<SceneObject> UtilsClass::InstantiateWithGlobalScale(Ref<SceneObject> original,
                                                        Ref<SceneObject> parent) {
  return KeepOwnSize(Instantiate(original, parent), parent);
}

}  // namespace keepward
