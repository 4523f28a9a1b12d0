#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What the player pays with.
BOOST_DEFINE_ENUM_CLASS(Currency, Resources, Gold, Crystals)

}  // namespace keepward
