#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The metal of the pointer, which the player chooses.
BOOST_DEFINE_ENUM_CLASS(CursorStyle, Bronze, Silver, Gold)

}  // namespace keepward
