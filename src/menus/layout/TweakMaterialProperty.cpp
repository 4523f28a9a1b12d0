/*
 * Copies the image's effective values into a material that this component owns, then keeps one
 * named number of it in step with propertyValue.
 */
#include "menus/layout/TweakMaterialProperty.h"

#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace keepward {

void TweakMaterialProperty::Awake() {
  const Ref<Image> image = GetComponent<Image>();
  instancedMaterial = std::make_unique<Material>();
  // Read before the image's own properties are cleared below, or their values would be lost.
  instancedMaterial->properties = image->EffectiveProperties();
  image->material = instancedMaterial.get();
  image->properties = {};  // They would hide what is set on the material.
  UpdateMaterialProperty();
}

void TweakMaterialProperty::CheckContent() const {
  if (!MaterialProperties::FindFloat(propertyName)) {
    throw Failure(fmt::format("materials have no number called '{}'", propertyName));
  }
}

void TweakMaterialProperty::SetPropertyValue(float value) {
  if (value == propertyValue) return;
  propertyValue = value;
  UpdateMaterialProperty();
}

void TweakMaterialProperty::UpdateMaterialProperty() {
  // A value set before Awake is only stored; Awake then applies it.
  if (!instancedMaterial) return;
  Log::Info("{} of {} is now {}", propertyName, Owner().Name(), propertyValue);
  instancedMaterial->properties.SetFloat(propertyName, propertyValue);
}

}  // namespace keepward
