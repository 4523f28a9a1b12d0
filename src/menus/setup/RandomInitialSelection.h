#pragma once

#include <vector>

#include "core/types/Hero.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

class ChooseInitialBuildUI;
class ChooseInitialRelicUI;
class Material;
class RelicSO;

/// The panel that presents one hero in the random setup.
struct HeroPanelEntry {
  keepward::Hero hero = keepward::Hero::Warrior;
  Ref<SceneObject> panel;

  DESIGNER_FIELDS(HeroPanelEntry, hero, panel)
};

/// The random start of the new-run setup: a build drawn from a pool, and with it the hero, the
/// weapon and the relic. A draw is made, unseen, as soon as the panel wakes, so that a player who
/// begins without looking sets out blind; a reroll shows the drawn hero and marks the run as
/// rerolled for good.
class RandomInitialSelection final : public Component {
 public:
  /// One draw; a reroll shows it, the draw on waking does not.
  void DrawRandomSetup(bool updateDisplay);
  void DrawRandomClass(bool updateDisplay);
  void UpdateDisplayHeroPanel(bool updateDisplay);
  void UpdateDisplayClassPanel(bool updateDisplay);
  void UpdateDisplayPanel(bool updateDisplay) { UpdateDisplayClassPanel(updateDisplay); }
  void SelectRandom(bool hasRerolled);
  void DrawRandomHero();
  void DrawRandomRelic();
  /// Fades the preview out and in again.
  void Animate();

  keepward::Hero GetDrawnHero() const { return _drawnHero; }
  Ref<ChooseInitialBuildUI> GetDrawnBuild() const { return _drawnBuild; }

  /// Raised after every draw.
  Event<> OnRerolledRandom;

  std::vector<Ref<ChooseInitialBuildUI>> _buildsButtons;
  std::vector<HeroPanelEntry> _heroPanel;
  Ref<SceneObject> _heroInitialPanel;
  Ref<SceneObject> _startingRelicsPanel;
  std::vector<Ref<RelicSO>> _startingRelicsPool;
  Ref<Material> _heroSkeletonMaterial;

 protected:
  void Awake() override;
  void OnEnable() override;
  void CheckContent() const override;

 private:
  Routine SelectBuildNextFrame(Ref<ChooseInitialBuildUI> build);

  keepward::Hero _drawnHero = keepward::Hero::Warrior;
  Ref<ChooseInitialBuildUI> _drawnBuild;
  Ref<RelicSO> _drawnRelic;

  DESIGNER_FIELDS(RandomInitialSelection, _buildsButtons, _heroPanel, _heroInitialPanel,
                  _startingRelicsPanel, _startingRelicsPool, _heroSkeletonMaterial)
};

/// Hides the random setup below it as the menu wakes, so that the setup opens on a hero of the
/// player's choosing.
class HideRandomSelectionPanel final : public Component {
 protected:
  void Awake() override;
};

}  // namespace keepward
