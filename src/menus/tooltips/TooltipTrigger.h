#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/Notices.h"
#include "engine/ui/tooltips/TipPosition.h"
#include "engine/ui/tooltips/TooltipContent.h"
#include "engine/ui/tooltips/TooltipService.h"

namespace keepward {

/// Where a trigger puts its window when it places it itself.
BOOST_DEFINE_ENUM_CLASS(PositionOverride, MouseCursor, Transform, Vector, MultiTooltipPos)

/// The rich tooltip of an interface element or an object of the world: the texts, pictures and
/// sections that its window shows, and when that window opens and closes for the mouse, a held
/// touch, or a selection by gamepad or keys. The service's window does the drawing.
class TooltipTrigger final : public Component,
                             public ITooltipSource,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public ISelectHandler,
                             public IDeselectHandler,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IWorldPointerHandler {
 public:
  static constexpr float HoldThreshold = 0.4f;

  void SetText(const std::string& parameterName, std::string text);
  /// Empty if never set.
  std::string GetText(const std::string& parameterName) const;
  /// Every text that the window would show, by its parameter's name.
  const std::vector<TooltipText>& TextFields() const { return parameterizedTextFields; }
  void SetImage(const std::string& parameterName, Sprite picture);
  void TurnSectionOn(const std::string& name) { ToggleSection(name, true); }
  void TurnSectionOff(const std::string& name) { ToggleSection(name, false); }
  void ToggleSection(const std::string& name, bool isOn);
  /// Empty if never set.
  Sprite GetImage(const std::string& parameterName) const;
  /// Null if never switched.
  std::optional<bool> IsSectionOn(const std::string& name) const;

  /// After the style changed.
  void ResetInitialization();
  void SetTooltipStyle(Ref<TooltipStyle> style) { tooltipStyle = style; }
  Ref<TooltipStyle> GetTooltipStyle() const { return tooltipStyle; }
  Ref<TooltipWindow> GetTooltip() const { return Tooltip; }
  void SetBackgroundTint(Color tint) { backgroundTint = tint; }

  /// Shows the tooltip now.
  void StartHover();
  void StopHover();
  /// Shows it for that many seconds of real time.
  void Popup(float duration);
  void ForceHideTooltip() override;
  void PlaceTooltip() override;
  /// True once after a touch was held long enough to show the tooltip, so that letting go is no
  /// click.
  bool IsSuppressingClick();
  bool IsShownHere() const;

  /// Hides what selection opened, for the touch layers when a touch ends outside every tooltip.
  static void HideAllTooltips();
  static bool IsTooltipActive();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// Forwarded from a parent element.
  void OnSelectChild();
  void OnPointerDownChild();
  void OnWorldPointerOver() override;
  void OnWorldPointerExit() override;
  void OnWorldPointerDown() override;
  void OnWorldPointerUp() override;

 private:
  void Start() override { Initialize(); }
  void Update() override;
  void OnDisable() override;
  void Initialize();
  void StartHoverTimer() { hoverTimer = 0.001f; }
  bool TouchSupport() const;
  bool PointerOverInterface() const;
  void ShowForSelection(bool asChild);
  TooltipContent Content() const;

  static inline Ref<TooltipTrigger> lastOpenedTrigger;
  static inline Ref<TooltipTrigger> lastOpenedTriggerChild;

  Ref<TooltipStyle> tooltipStyle;
  std::vector<TooltipText> parameterizedTextFields;
  std::vector<TooltipPicture> dynamicImageFields;
  std::vector<TooltipSection> dynamicSectionFields;
  /// Opened and closed by code only.
  bool isRemotelyActivated = false;
  Ref<TooltipWindow> Tooltip;
  Color backgroundTint = Color::White();
  bool shouldOverridePosition = false;
  PositionOverride overridePositionType = PositionOverride::MouseCursor;
  Vec2 overridePositionVector{0, 0};
  Ref<SceneObject> overridePositionTransform;
  TipPosition tipPosition = TipPosition::Top;
  int minTextWidth = 100;
  int maxTextWidth = 320;
  bool staysOpen = false;
  bool neverRotate = false;
  bool isBlocking = false;
  float hoverTimer = 0;
  float popupTimer = 0;
  float tooltipDelay = 0.2f;
  float popupTime = 2;
  bool isInitialized = false;
  bool isMouseOver = false;
  bool isMouseDown = false;
  bool suppressClick = false;
  float holdTimer = 0;
  bool pointerDown = false;

  DESIGNER_FIELDS(TooltipTrigger, tooltipStyle, parameterizedTextFields, dynamicImageFields,
                  dynamicSectionFields, isRemotelyActivated, backgroundTint, shouldOverridePosition,
                  overridePositionType, overridePositionVector, overridePositionTransform,
                  tipPosition, minTextWidth, maxTextWidth, staysOpen, neverRotate, isBlocking,
                  popupTime)
};

}  // namespace keepward
