#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// Whether a gain is added to a stat or multiplies it.
BOOST_DEFINE_ENUM_CLASS(ModifierType, Additive, Percentage)

}  // namespace keepward
