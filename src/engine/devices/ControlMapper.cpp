/*
 * Passes control changes on to the enabled actions, advances those actions in the Actions phase
 * and carries out a rebinding. While one is open, OfferPress is the press filter of Devices and
 * notes the best press, and AdvanceRebinding settles the matter once the wait is over.
 * EndRebinding closes the filter and the state together, whether the rebinding succeeds, is
 * cancelled or loses its action.
 */
#include "engine/devices/ControlMapper.h"

#include <algorithm>

#include "engine/platform/Failure.h"

namespace keepward {

ControlMapper::ControlMapper() : System({Phase::Actions}) {
  World::Get<Devices>().OnControlChanged.Subscribe(this, &ControlMapper::HandleControlChanged);
}

std::string ControlMapper::DisplayName(const ActionBinding& binding) const {
  if (binding.IsComposite()) return binding.name;
  const auto place = ControlPath(binding.EffectivePath()).FirstPlace();
  if (!place) return binding.EffectivePath();
  return std::string(World::Get<Devices>().DisplayName(place->kind, place->index));
}

// Both loops go over a copy: listeners enable, disable and destroy actions, and an action that a
// press enables must not hear of that same press.
void ControlMapper::HandleControlChanged(Ref<Device> device, int control) {
  for (const Ref<MappedAction>& action : std::vector(enabledActions)) {
    if (action) action->HandleControlChanged(device, control);
  }
}

void ControlMapper::Run(Phase) {
  std::erase_if(enabledActions, [](const Ref<MappedAction>& action) { return !action; });
  for (const Ref<MappedAction>& action : std::vector(enabledActions)) {
    if (action && action->IsEnabled()) action->Advance();
  }
  if (rebinding) AdvanceRebinding();
}

void ControlMapper::StartRebinding(RebindRequest request) {
  // Both checks precede the cancel: a bad index throws from at() and a composite throws here, and
  // a rebinding already under way stays as it was.
  if (request.action->Bindings().at(request.bindingIndex).IsComposite()) {
    throw Failure("a composite is rebound part by part");
  }
  CancelRebinding();
  rebinding = Rebinding{std::move(request)};
  World::Get<Devices>().SetPressFilter(std::bind_front(&ControlMapper::OfferPress, this));
}

void ControlMapper::CancelRebinding() {
  if (!rebinding) return;
  // The state is cleared before the callback runs, so onCancel may start another rebinding.
  const RebindRequest request = EndRebinding();
  if (request.action && request.onCancel) request.onCancel();
}

bool ControlMapper::OfferPress(const Device& device, int control, float amount) {
  const ControlInfo& info = device.Info(control);
  const auto excludes = [&](const std::string& text) {
    const ControlPath path(text);
    return path.MatchesDevice(device.Kind(), device.Name()) && path.MatchesControl(info);
  };
  if (!IsRebinding() || std::ranges::any_of(rebinding->request.excludedPaths, excludes)) {
    return false;
  }
  // The filter hears of a press from 0.5 upwards, so a real button scores at least 1.5 and beats a
  // stick's direction, which reaches 1 at most.
  const float score = info.derived ? amount : amount + 1;
  // A better press restarts the wait; a tie keeps the earlier one.
  if (score > rebinding->bestScore) {
    rebinding->bestScore = score;
    rebinding->bestPath = ControlPath::Of({device.Kind(), control});
    rebinding->decidesAt = Time::RealNow() + rebinding->request.waitAfterMatch;
  }
  return true;
}

void ControlMapper::AdvanceRebinding() {
  if (!IsRebinding()) {
    // The action was destroyed, so the filter is removed and no callback runs.
    EndRebinding();
  } else if (!rebinding->bestPath.empty() && Time::RealNow() >= rebinding->decidesAt) {
    // Taken before EndRebinding, which empties the state that holds it.
    std::string path = rebinding->bestPath;
    const RebindRequest request = EndRebinding();
    request.action->SetOverride(request.bindingIndex, std::move(path));
    if (request.onComplete) request.onComplete();
  }
}

RebindRequest ControlMapper::EndRebinding() {
  World::Get<Devices>().SetPressFilter({});
  return std::exchange(rebinding, std::nullopt)->request;
}

}  // namespace keepward
