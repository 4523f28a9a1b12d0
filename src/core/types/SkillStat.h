#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The numbers of a skill that upgrades can change.
BOOST_DEFINE_ENUM_CLASS(SkillStat, Cooldown, Duration, Range, NUnits, StatMultiplier, Size)

}  // namespace keepward
