#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What a run is doing: fighting on a map, or between two. `Shop` is never entered.
BOOST_DEFINE_ENUM_CLASS(PhaseType, Level, Shop, Transition)

}  // namespace keepward
