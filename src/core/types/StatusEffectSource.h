#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The side that applies a status effect; `Global` stands for any.
BOOST_DEFINE_ENUM_CLASS(StatusEffectSource, Global, Enemy, Hero, Tower, Summon)

}  // namespace keepward
