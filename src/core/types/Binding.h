#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The controls that the player can rebind, and whose key or button the interface shows beside
/// what they do. `Skill3` and `Skill4` have no key yet.
BOOST_DEFINE_ENUM_CLASS(Binding, Up, Down, Left, Right, Skill1, Skill2, Skill3, Skill4, SwapWeapon,
                        Pause, ShowBook, CenterCamera, SpeedTime, SlowTime, StartWave, Accept,
                        ZoomIn, ZoomOut, ConstructRight, ConstructLeft, MoveToPos, CursorMove, Move)

}  // namespace keepward
