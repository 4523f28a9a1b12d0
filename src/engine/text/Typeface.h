#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The two families of letters. Scripts that they lack come from fallback fonts.
enum class Typeface { Body, Title };
BOOST_DESCRIBE_ENUM(Typeface, Body, Title)

}  // namespace keepward
