#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace keepward {

/// The planes of a camera's picture, from back to front.
enum class SortingLayer : std::uint8_t {
  Background,      ///< The land.
  Ground,          ///< Roads, and what lies flat.
  GroundEffects,   ///< Range circles and marks on the ground.
  Default,         ///< All that stands.
  ParticlesLayer,  ///< Shots, hits and explosions.
  Foreground,      ///< Weather and clouds.
  Interface,       ///< Bars, markers and numbers.
};
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Ground, GroundEffects, Default, ParticlesLayer,
                    Foreground, Interface)

}  // namespace keepward
