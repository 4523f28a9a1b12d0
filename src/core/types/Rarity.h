#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// How rare an item is. From Common on, the value is also its level.
BOOST_DEFINE_ENUM_CLASS(Rarity, None, Common, Rare, Epic, Legendary)

}  // namespace keepward
