/*
 * Narrows a cast's targets lazily: a filter returns a sequence that holds its input and what the
 * test needs, and the work is done when that sequence is enumerated.
 */
#include "abilities/skills/filters/TargetFilters.h"

#include "core/combat/ITargetable.h"
#include "core/combat/ITargeter.h"
#include "core/util/CustomDebug.h"

namespace keepward {

TargetSequence IsTargetableFilter::Filter(const SkillData& data, TargetSequence objectsToFilter) {
  return TargetSequence([user = data.GetUser(), input = std::move(objectsToFilter)] {
    std::vector<Ref<SceneObject>> kept;
    // Looked up at each read, not at the cast, so a caster that has gone by then yields no
    // targets.
    const Ref<ITargeter> targeter = user ? user->GetComponent<ITargeter>() : nullptr;
    const auto objects = input.Enumerate();
    CustomDebug::Log("Filtering {} targets by who may be targeted", objects.size());
    if (!targeter) return kept;
    for (const Ref<SceneObject>& object : objects) {
      const auto unit = object ? object->GetComponent<ITargetable>() : nullptr;
      if (unit && unit->IsTargetableBy(*targeter)) kept.push_back(object);
    }
    return kept;
  });
}

TargetSequence TagFilter::Filter(const SkillData&, TargetSequence objectsToFilter) {
  // The tag is copied, so the sequence does not depend on this filter staying alive.
  return TargetSequence([tag = tagToFilter, input = std::move(objectsToFilter)] {
    std::vector<Ref<SceneObject>> kept;
    for (const Ref<SceneObject>& object : input.Enumerate()) {
      if (object && object->Tag() == tag) kept.push_back(object);
    }
    return kept;
  });
}

}  // namespace keepward
