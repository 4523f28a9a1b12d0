#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class HeroClassSO;
class Text;
class TooltipTrigger;
class WeaponSkinChanger;

/// One build button of the new-run setup. Choosing it makes its build's weapon and relic the run's
/// starting ones, shows them with their tooltips beside the row, writes the build's title and tip,
/// and arms the preview with the weapon. The row's other buttons can be pressed again; its own
/// cannot, which is how the row shows the choice.
class ChooseInitialBuildUI final : public Component {
 public:
  void SelectBuild();
  Ref<HeroClassSO> GetHeroClassSO() const { return _heroClassSO; }

  Ref<HeroClassSO> _heroClassSO;
  /// The row's choice when the menu opens.
  bool _startsSelected = false;
  Ref<Text> _buildName;
  /// Also shows the tip in its "BodyText".
  Ref<TooltipTrigger> _tipTooltip;
  /// The tip written out on the panel as well, for players who never hover.
  Ref<Text> _tipText;
  /// Each holds a child "Image", a `TooltipFiller` and a `MultiTooltipsFiller`, and may hold a
  /// child "Name" for the item's name.
  Ref<SceneObject> _weaponTransform;
  Ref<SceneObject> _relicTransform;
  Ref<WeaponSkinChanger> weaponSkinChanger;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  Ref<Button> _button;
  std::vector<Ref<Button>> _buttonBrothers;

  DESIGNER_FIELDS(ChooseInitialBuildUI, _heroClassSO, _startsSelected, _buildName, _tipTooltip,
                  _tipText, _weaponTransform, _relicTransform, weaponSkinChanger)
};

}  // namespace keepward
