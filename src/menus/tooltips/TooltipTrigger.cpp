/*
 * Decides when an element's tooltip opens and closes, what it holds and where it stands. Fillers
 * store texts, pictures and sections by name; Initialize finds the window for the style;
 * StartHover copies the stored content into that window and shows it. Hovering and touch presses
 * reach StartHover through a timer that Update runs, while selection and Popup call it directly.
 * Mouse and touch handlers exclude one another through TouchSupport. The static pair of last
 * opened triggers lets a new selection close the tooltips of the one before.
 */
#include "menus/tooltips/TooltipTrigger.h"

#include <algorithm>
#include <array>

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Selectable.h"
#include "input/GameInput.h"

namespace keepward {

void TooltipTrigger::SetText(const std::string& parameterName, std::string text) {
  bool found = false;
  // Goes through all entries, as several may share the name; the text is therefore copied here and
  // moved only into a new entry.
  for (TooltipText& entry : parameterizedTextFields) {
    if (entry.name != parameterName) continue;
    entry.value = text;
    found = true;
  }
  if (found) return;
  // A new entry also gets the placeholder that stands for it: with the delimiter "%", "BodyText"
  // becomes "%BodyText%". Without a service "%" is used.
  const std::string delimiter =
      TooltipService::Instance ? TooltipService::Instance->delimiter : std::string("%");
  parameterizedTextFields.push_back(
      {parameterName, delimiter + parameterName + delimiter, std::move(text)});
}

std::string TooltipTrigger::GetText(const std::string& parameterName) const {
  for (const TooltipText& entry : parameterizedTextFields) {
    if (entry.name == parameterName) return entry.value;
  }
  // An unknown name and an empty text give the same answer.
  return {};
}

void TooltipTrigger::SetImage(const std::string& parameterName, Sprite picture) {
  bool found = false;
  for (TooltipPicture& entry : dynamicImageFields) {
    if (entry.name != parameterName) continue;
    entry.replacement = picture;
    found = true;
  }
  if (!found) dynamicImageFields.push_back({parameterName, {}, picture});
}

Sprite TooltipTrigger::GetImage(const std::string& parameterName) const {
  for (const TooltipPicture& entry : dynamicImageFields) {
    if (entry.name == parameterName) return entry.replacement;
  }
  return {};
}

std::optional<bool> TooltipTrigger::IsSectionOn(const std::string& name) const {
  for (const TooltipSection& entry : dynamicSectionFields) {
    if (entry.name == name) return entry.isOn;
  }
  // No value means that the section was never set here, which differs from one turned off.
  return std::nullopt;
}

void TooltipTrigger::ToggleSection(const std::string& name, bool isOn) {
  bool found = false;
  for (TooltipSection& entry : dynamicSectionFields) {
    if (entry.name != name) continue;
    entry.isOn = isOn;
    found = true;
  }
  if (!found) dynamicSectionFields.push_back({name, isOn});
}

// Multi-section tooltips share one anchor on the service's canvas.
void TooltipTrigger::Initialize() {
  if (isInitialized) return;
  const Ref<TooltipService> service = TooltipService::Instance;
  // Turned into a plain Transform override, so that placing needs no case of its own for it. If
  // the anchor is not found, PlaceTooltip falls back to the element's own bounds.
  if (overridePositionType == PositionOverride::MultiTooltipPos) {
    overridePositionType = PositionOverride::Transform;
    const Ref<Canvas> canvas = service ? service->GetCanvas() : nullptr;
    overridePositionTransform =
        canvas ? canvas->GetObject()->Find("SafeArea/MultiTooltipPos") : nullptr;
  }
  // One that names no style of its own, as most slots of the HUD and the menus, shows the plain
  // window: without one it could never open.
  if (!tooltipStyle) tooltipStyle = UtilsClass::GetTooltipStyleRarity(Rarity::None, true);
  if (tooltipStyle && service) Tooltip = service->WindowFor(tooltipStyle);
  isInitialized = true;
}

void TooltipTrigger::ResetInitialization() {
  isInitialized = false;
  // Cleared first, so that the window of the former style is not kept when no new one is found.
  Tooltip = nullptr;
  Initialize();
}

TooltipContent TooltipTrigger::Content() const {
  TooltipContent content;
  content.texts = parameterizedTextFields;
  content.pictures = dynamicImageFields;
  content.sections = dynamicSectionFields;
  content.backgroundTint = backgroundTint;
  content.minTextWidth = static_cast<float>(minTextWidth);
  content.maxTextWidth = static_cast<float>(maxTextWidth);
  return content;
}

bool TooltipTrigger::TouchSupport() const {
  return TooltipService::Instance && TooltipService::Instance->touchSupport;
}

bool TooltipTrigger::IsShownHere() const {
  // A window may be serving another trigger, so being shown is not enough: its source must be this
  // one. The cast compares addresses of the same base, as this class has several.
  return Tooltip && Tooltip->IsShown() &&
         Tooltip->Source().Get() == static_cast<const ITooltipSource*>(this);
}

// Real time throughout, so that a paused game still shows its tooltips.
void TooltipTrigger::Update() {
  const float delta = Time::RealDelta();
  if (TooltipService::Instance) tooltipDelay = TooltipService::Instance->hoverDelay;
  // For both timers 0 means stopped and anything above 0 means running, so whoever starts one must
  // give it a small positive value.
  if (hoverTimer > 0) {
    hoverTimer += delta;
    if (hoverTimer > tooltipDelay) {
      hoverTimer = 0;
      StartHover();
    }
  }
  if (popupTimer > 0) {
    popupTimer += delta;
    // A window that stays open is not closed by the popup's time.
    if (popupTimer > popupTime && Tooltip && !Tooltip->staysOpen) {
      popupTimer = 0;
      Tooltip->Hide();
    }
  }
  // Placed anew each frame, so that the tooltip follows a moving anchor or pointer.
  if (Tooltip && Tooltip->IsShown() && shouldOverridePosition && IsShownHere()) PlaceTooltip();
  if (pointerDown) {
    // Acts only in the frame that crosses the threshold. Setting the flag in every later frame
    // would raise it again after IsSuppressingClick had used it up.
    const bool wasOver = holdTimer > HoldThreshold;
    holdTimer += delta;
    if (!wasOver && holdTimer > HoldThreshold) {
      suppressClick = true;
      CustomDebug::Log("[TooltipTrigger] Suppressing click after holdTimer={:.2f}s", holdTimer);
    }
  }
}

void TooltipTrigger::OnDisable() {
  // Stopped, or a wait begun before would go on when the element is enabled again.
  hoverTimer = 0;
  popupTimer = 0;
  if (Tooltip && Tooltip->IsShown()) Tooltip->Hide();
}

void TooltipTrigger::StartHover() {
  const Ref<TooltipService> service = TooltipService::Instance;
  if (!service || !service->tooltipsEnabled) return;
  // Keeps the width range valid: a minimum of 300 with a maximum of 200 gives 300 for both.
  maxTextWidth = std::max(maxTextWidth, minTextWidth);
  if (!Tooltip) return;
  Tooltip->Prepare();
  // The fields are reset before Fill, and the flags are written at every opening, because the
  // window may last have shown another trigger's tooltip.
  Tooltip->ResetFields();
  Tooltip->staysOpen = staysOpen;
  Tooltip->neverRotate = neverRotate;
  Tooltip->isBlocking = isBlocking;
  Tooltip->Fill(Content());
  Tooltip->Show(this);
}

void TooltipTrigger::Popup(float duration) {
  const Ref<TooltipService> service = TooltipService::Instance;
  // A popup still running is not restarted or prolonged by a second call.
  if (!service || !service->tooltipsEnabled || popupTimer > 0) return;
  Initialize();
  popupTime = duration;
  // Just above 0, which sets the timer running.
  popupTimer = 0.001f;
  StartHover();
}

void TooltipTrigger::StopHover() {
  if (!Tooltip || isRemotelyActivated) return;
  // A window that stays open ignores the end of hovering while it blocks or shows this trigger's
  // content; ForceHideTooltip closes it regardless.
  if (Tooltip->staysOpen && (Tooltip->isBlocking || IsShownHere())) return;
  hoverTimer = 0;
  Tooltip->Hide();
}

void TooltipTrigger::ForceHideTooltip() {
  hoverTimer = 0;
  popupTimer = 0;
  if (Tooltip) Tooltip->Hide();
}

// Reading the flag clears it, so one long press swallows one click: a second call returns false.
bool TooltipTrigger::IsSuppressingClick() { return std::exchange(suppressClick, false); }

void TooltipTrigger::HideAllTooltips() {
  // Both references are also emptied, without which ShowForSelection would refuse to open the same
  // child again.
  for (Ref<TooltipTrigger>* opened : {&lastOpenedTrigger, &lastOpenedTriggerChild}) {
    if (!*opened) continue;
    (*opened)->hoverTimer = 0;
    (*opened)->popupTimer = 0;
    if ((*opened)->Tooltip) (*opened)->Tooltip->Hide();
    *opened = nullptr;
  }
}

bool TooltipTrigger::IsTooltipActive() {
  for (const Ref<TooltipTrigger>& opened : {lastOpenedTrigger, lastOpenedTriggerChild}) {
    if (opened && opened->Tooltip && opened->Tooltip->IsShown()) return true;
  }
  return false;
}

void TooltipTrigger::OnPointerEnter(const PointerEvent&) {
  // A tooltip already open for this element does not start a new wait.
  if (!TouchSupport() && !isRemotelyActivated && !IsShownHere()) StartHoverTimer();
}

void TooltipTrigger::OnPointerExit(const PointerEvent&) {
  if (!TouchSupport()) StopHover();
}

void TooltipTrigger::OnDeselect() {
  if (!TouchSupport()) StopHover();
}

void TooltipTrigger::OnPointerDown(const PointerEvent&) { OnPointerDownChild(); }

void TooltipTrigger::OnPointerDownChild() {
  if (!TouchSupport() || isRemotelyActivated) return;
  // Each press starts its own count, and drops a suppression left unused by the press before.
  holdTimer = 0;
  suppressClick = false;
  pointerDown = true;
  StartHoverTimer();
}

void TooltipTrigger::OnPointerUp(const PointerEvent&) {
  if (!TouchSupport()) return;
  // Ends the count but leaves suppressClick set, so that the click coming from this release can
  // still be held back.
  pointerDown = false;
  StopHover();
}

void TooltipTrigger::OnSelect() { ShowForSelection(false); }

void TooltipTrigger::OnSelectChild() { ShowForSelection(true); }

// A player on a gamepad reads tooltips by selecting their elements, as on a touch screen: there is
// no pointer to hover with. So does one who walks a menu with the keys; a selection that a screen
// makes as it opens shows nothing, or a mouse player would find a tooltip he never asked for. An
// element that is only a tooltip has no other look of its own when selected, so it shows its
// tooltip whatever the device: the pointer never selects one, so this is the menu keys' selection.
void TooltipTrigger::ShowForSelection(bool asChild) {
  const bool onGamepad =
      GameInput::Instance && GameInput::Instance->GetActiveGameDevice() == GameDevice::Gamepad;
  const bool byKeys = World::Get<EventSystem>().IsMovingByKeys();
  // A child selected through its row is never taken for one of these, so it still needs touch, a
  // gamepad or the keys.
  const bool onlyATooltip = !asChild && !GetComponent<Selectable>();
  if (!(TouchSupport() || onGamepad || byKeys || onlyATooltip) || isRemotelyActivated || !Tooltip ||
      IsShownHere()) {
    return;
  }
  // Children do not hide what is open, so the parts of a row can show their tooltips together. An
  // element selected for itself closes the earlier ones first.
  if (asChild) {
    if (lastOpenedTriggerChild == this) return;
    lastOpenedTriggerChild = this;
  } else {
    HideAllTooltips();
    lastOpenedTrigger = this;
  }
  StartHover();
  // Placed at once, rather than left at its former place until the next Update.
  if (shouldOverridePosition) PlaceTooltip();
}

bool TooltipTrigger::PointerOverInterface() const {
  return World::Get<EventSystem>().IsPointerOverInterface();
}

void TooltipTrigger::OnWorldPointerOver() {
  // The flag keeps repeated notices from restarting the wait. It is set only once a wait has
  // begun, so a pointer at first covered by the interface is tried again at the next notice.
  if (TouchSupport() || isMouseOver) return;
  if (isRemotelyActivated || IsShownHere() || PointerOverInterface()) return;
  StartHoverTimer();
  isMouseOver = true;
}

void TooltipTrigger::OnWorldPointerExit() {
  if (TouchSupport()) return;
  isMouseOver = false;
  StopHover();
}

void TooltipTrigger::OnWorldPointerDown() {
  // As with hovering, isMouseDown lets one press start one wait, until the release clears it.
  if (!TouchSupport() || isMouseDown || isRemotelyActivated || IsShownHere()) return;
  StartHoverTimer();
  isMouseDown = true;
}

void TooltipTrigger::OnWorldPointerUp() {
  if (!TouchSupport()) return;
  isMouseDown = false;
  StopHover();
}

// Against its element, or its own anchor; then, if it left the screen, the other way round and
// nudged back a step at a time.
void TooltipTrigger::PlaceTooltip() {
  const Ref<TooltipService> service = TooltipService::Instance;
  if (!service || !Tooltip) return;
  TipPosition tip = tipPosition;
  Rect target;
  // Here the target stays an empty rectangle, so a position that needs an element's bounds is
  // replaced by one beside the pointer.
  if (shouldOverridePosition && overridePositionType == PositionOverride::MouseCursor) {
    if (!IsAtPointer(tip) && !IsOnCanvas(tip)) tip = TipPosition::PointerBottomRight;
  } else if (shouldOverridePosition && overridePositionType == PositionOverride::Vector) {
    // A rectangle without size, so that every side of it is the given point.
    target = {overridePositionVector, overridePositionVector};
  } else if (shouldOverridePosition && overridePositionTransform) {
    target = service->BoundsOf(*overridePositionTransform);
  } else {
    target = service->BoundsOf(Owner());
  }
  service->Place(*Tooltip, tip, target);
  if (!service->overflowProtection) return;

  const Ref<Canvas> canvas = service->GetCanvas();
  const Vec2 screen = Vec2(Screen::Size());
  const auto offScreen = [&](Vec2 world) {
    const Vec2 point = canvas->WorldToScreen(world);
    // The right and top edges count as outside: on a screen 1920 wide, 1919 is still on it and
    // 1920 is not.
    return point.x < 0 || point.x >= screen.x || point.y < 0 || point.y >= screen.y;
  };
  // Top corners first.
  const auto corners = [&] {
    const Rect bounds = Tooltip->GetRect()->WorldBounds();
    // Top left, top right, bottom left, bottom right: the nudge below relies on indices under 2
    // being the top ones.
    return std::array<Vec2, 4>{Vec2(bounds.min.x, bounds.max.y), bounds.max, bounds.min,
                               Vec2(bounds.max.x, bounds.min.y)};
  };
  const auto firstOff = [&]() -> int {
    const auto all = corners();
    for (int index = 0; index < 4; ++index) {
      if (offScreen(all[index])) return index;
    }
    return -1;
  };
  if (firstOff() < 0) return;
  // Measured where the first attempt put the tooltip, so the suggestion rests on the real
  // overflow; the target stays the same.
  service->Place(*Tooltip,
                 SuggestAfterOverflow(tip, Tooltip->GetRect()->WorldBounds(),
                                      canvas->GetRect()->WorldBounds()),
                 target);
  // 30 canvas units in world measure: at a canvas scale of 0.5 one step is 15.
  const float step = 30 * canvas->GetObject()->WorldScale().y;
  // The limit ends the loop when moving up or down cannot help, as for a tooltip taller than the
  // screen, which would otherwise swing to and fro for ever.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int off = firstOff();
    if (off < 0) return;
    // A top corner outside moves the tooltip down, a bottom one up. As top corners are found
    // first, they win when both ends overflow.
    const Vec2 nudge(0, off < 2 ? -step : step);
    Tooltip->GetObject()->SetPosition(Tooltip->GetObject()->Position() + nudge);
  }
}

}  // namespace keepward
