#pragma once

#include <optional>
#include <vector>

#include "core/master_data/AbilityKinds.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;
class SkillUpgradesCollection;

/// Casts a skill once for any unit, with no slot and no cooldown, as the relics' events do. The
/// skill takes the hero's upgrades whoever casts it, and its effects run even when its targeting
/// found nothing.
class GlobalSkillsManager final : public Component {
 public:
  static inline Ref<GlobalSkillsManager> Instance;

  /// `targets`, when given, are the cast's targets unless its targeting sets its own; `extraMods`
  /// add to the hero's modifiers of the skill. Always true.
  bool Use(Ref<SkillSO> skill, Ref<SceneObject> user,
           std::optional<std::vector<Ref<SceneObject>>> targets = std::nullopt,
           const OrderedMap<SkillMod, float>& extraMods = {});

  /// No listener in the game.
  Event<> OnSkillUsed;
  Event<> OnSkillEffectFinished;

 private:
  void Awake() override;

  Ref<SkillUpgradesCollection> skillUpgradesCollection;
};

}  // namespace keepward
