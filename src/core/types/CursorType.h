#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The shapes of the pointer.
BOOST_DEFINE_ENUM_CLASS(CursorType, None, Movement, Combat, UI, TowerUpgrade, Shop, Map)

}  // namespace keepward
