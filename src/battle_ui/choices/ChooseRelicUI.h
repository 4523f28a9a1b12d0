#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class RelicSO;
class RelicsCollection;

/// The choice of a relic, from a reward. It offers the relics that the hero may still take, more
/// often those that suit his build and those he can make use of; each picture is rimmed in its
/// rarity's colour, and a legendary one shines and is greeted with a flourish. Its close saves the
/// run.
class ChooseRelicUI : public ChooseUI {
 protected:
  void Awake() override;
  void AddExtraInfoOption(const Ref<SceneObject>& card, const Ref<IDisplayable>& option) override;
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override;
  bool IsValidOption(const Ref<IDisplayable>& option) override;
  std::string GetLevelText(const Ref<IDisplayable>& /*option*/) override { return {}; }

 private:
  /// Every relic of the catalogue, which is also the pool.
  std::vector<Ref<RelicSO>> listRelicsOptions;
  Ref<RelicsCollection> relicsCollection;
};

}  // namespace keepward
