#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What the main menu can start.
BOOST_DEFINE_ENUM_CLASS(GameMode, Tutorial, Endless, Campaign)

}  // namespace keepward
