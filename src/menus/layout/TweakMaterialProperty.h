#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Gives the image of its object a material of its own, and drives one number of it.
class TweakMaterialProperty final : public Component {
 public:
  float PropertyValue() const { return propertyValue; }
  void SetPropertyValue(float value);

 private:
  void Awake() override;
  void CheckContent() const override;
  void UpdateMaterialProperty();

  std::string propertyName;
  float propertyValue = 0;

  std::unique_ptr<Material> instancedMaterial;

  DESIGNER_FIELDS(TweakMaterialProperty, propertyName, propertyValue)
};

}  // namespace keepward
