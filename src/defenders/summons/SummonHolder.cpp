/*
 * Rejects a summon whose kind is not set, by throwing a Failure.
 */
#include "defenders/summons/SummonHolder.h"

#include "defenders/data/SummonSO.h"
#include "engine/platform/Failure.h"

namespace keepward {

void SummonHolder::CheckContent() const {
  if (!summonHolder) throw Failure("a summon must name its kind in summonHolder");
}

}  // namespace keepward
