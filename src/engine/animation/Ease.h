#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// How a change is paced.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InBack,   ///< Draws back before it sets off.
  OutBack,  ///< Overshoots and settles.
  InOutElastic,
  OutBounce,
  // These end where they began.
  Pulse,   ///< Smoothly there and back.
  Flash,   ///< There at once, then back.
  Wobble,  ///< Swings to both sides and dies down.
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutElastic,
                    OutBounce, Pulse, Flash, Wobble)

/// How far the change has come at `progress`, which runs from 0 to 1. Exact at both ends.
float Eased(Ease ease, float progress);

/// Like `Lerp`, but follows an ease that overshoots, and lands exactly on `to`.
template <class T>
T Blend(const T& from, const T& to, float amount) {
  return amount == 1 ? to : from + (to - from) * amount;
}

}  // namespace keepward
