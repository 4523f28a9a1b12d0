#pragma once

#include <map>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace keepward {

class Renderer;
class StatusEffectHandler;

/// The combinations of status effects that dye a unit.
BOOST_DEFINE_ENUM_CLASS(SEHolder, None, Poison, Burn, PoisonAndBurn)

/// The dye of one combination.
struct SEColorMapping {
  SEHolder seHolder = SEHolder::None;
  Color color;

  DESIGNER_FIELDS(SEColorMapping, seHolder, color)
};

/// Dyes the renderer on its object, a child of a unit, while the unit is poisoned or burning; the
/// more stacks, the deeper.
class SEMaterialChangeColorIntensity final : public Component {
 protected:
  void Awake() override;
  /// A unit back from its pool shows the effects that it has now, which after a death are none.
  void OnEnable() override;
  void CheckContent() const override;

 private:
  Ref<Renderer> BoundRenderer() const;
  void HandleStatusChanged();
  void ApplyColor();
  void ApplyIntensity();

  std::string _propertyNameColor = "_FadeBurnColor";
  std::string _propertyNameIntensity = "_FadeBurnTransition";
  float _minIntensity = 0.25f;
  float _maxIntensity = 0.5f;
  std::vector<SEColorMapping> _seColorMappings;

  std::map<SEHolder, Color> _seColorMappingDictionary;
  SEHolder currentSEHolder = SEHolder::None;
  Ref<StatusEffectHandler> _statusEffectHandler;

  DESIGNER_FIELDS(SEMaterialChangeColorIntensity, _propertyNameColor, _propertyNameIntensity,
                  _minIntensity, _maxIntensity, _seColorMappings)
};

}  // namespace keepward
