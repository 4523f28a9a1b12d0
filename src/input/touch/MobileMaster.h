#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// Turns fingers on a phone's screen into what a mouse and keys would say: a tap, a drag of the
/// camera, a pinch of the zoom, and the skill pads of the HUD. It is on only when `isMobile` is.
/// TODO: follow the touches, the pinch, the drag and the skill pads; until then no answer is true.
class MobileMaster final : public Component {
 public:
  static inline Ref<MobileMaster> Instance;

  /// Whether the scene's touch layer is switched on.
  static bool IsMobileDevice() { return Instance && Instance->isMobile; }

  bool IsMobile() const { return isMobile; }
  /// A tap ended in this frame.
  bool IsPressingInteract() const { return isMobile && isPressingScreen; }
  bool IsPressingMoveToPos() const { return isMobile && isPressingScreen; }
  /// The pinch closed, or opened, in this frame.
  bool IsZoomingIn() const { return isMobile && isZoomingIn; }
  bool IsZoomingOut() const { return isMobile && isZoomingOut; }

  // The skill pad of the slot that holds the skill.
  bool IsSkillPressed(const Ref<SkillSO>& /*skill*/) const { return false; }
  bool IsSkillReleased(const Ref<SkillSO>& /*skill*/) const { return false; }
  bool IsSkillCancelPressedThisFramed(const Ref<SkillSO>& /*skill*/) const { return false; }
  bool IsSkillCancelPressed(const Ref<SkillSO>& /*skill*/) const { return false; }

  bool isMobile = false;

 private:
  void Awake() override { Instance = this; }

  bool isZoomingIn = false;
  bool isZoomingOut = false;
  bool isPressingScreen = false;

  DESIGNER_FIELDS(MobileMaster, isMobile)
};

}  // namespace keepward
