#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What a counting bonus counts: the towers built, or the different kinds among them.
BOOST_DEFINE_ENUM_CLASS(CounterType, Towers, DistinctTowers)

}  // namespace keepward
