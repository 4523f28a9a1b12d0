#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "support/PixelTest.h"
#include "support/TestUnit.h"

namespace keepward {

/// A world with the effect pool, in which units carry the game's feedback templates.
class FeedbackTest : public PixelTest {
 protected:
  FeedbackTest() {
    RegisterTestUnitTypes(Content().Types());
    Make("extends: feedback/EffectPool");
  }

  /// A started unit of 100 hit points. `differences` is YAML laid over the template FeedbackUnit.
  Ref<SceneObject> MakeUnit(std::string_view differences = {}) {
    const Ref<SceneObject> unit = Make(fmt::format("extends: FeedbackUnit\n{}", differences));
    RunFrames(2);
    return unit;
  }
  static Ref<HealthSystem> HealthOf(Ref<SceneObject> unit) {
    return unit->GetComponent<HealthSystem>();
  }
  static Ref<FeedbackPlayer> Chain(Ref<SceneObject> object, std::string_view path) {
    return object->Find(path)->GetComponent<FeedbackPlayer>();
  }
};

}  // namespace keepward
