#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class HeroStatsUI;

/// Walks the run book, whose two pages stand side by side: the hero's stats and weapons on the
/// left, what the run has gathered on the right. Besides the buttons it takes in every tooltip of
/// the book, so each stat, relic and trait can be read without a pointer. Up and down stay on
/// their half of the screen, so a column is walked to its end before the move crosses over.
class RunMenuUINavigation final : public MenuUINavigation {
 public:
  void RegisterExtraButtonsHierarchy() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool MayMoveVertically(Vec2 from, Vec2 to) const override;

 private:
  /// The other page may show more rows than the last, and they are placed by the next layout, so
  /// the controls are taken in and linked again a frame later; the selection stays.
  void HandleStatsPageSwitched() { ActivateMenuUINavigation(false); }

  Ref<HeroStatsUI> heroStats;
};

}  // namespace keepward
