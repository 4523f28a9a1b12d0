/*
 * Builds one option for each relic of the list and keeps the chosen relic in step with the run's
 * decisions. Start fills the buttons that choosing and showing again rely on, and a choice is also
 * kept here, so that it can be written to the run a second time. Each option's text follows its
 * relic through a small component of its own.
 */
#include "menus/setup/ChooseInitialRelicUI.h"

#include "abilities/data/RelicSO.h"
#include "core/util/Helpers.h"
#include "engine/platform/Failure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/StartRunDecisions.h"

namespace keepward {

namespace {

/// Keeps an option's text in the relic's description, in whatever language it arrives.
class RelicOptionText final : public Component {
 public:
  // The relic must not be null. The text is written at once, because the subscription only brings
  // later updates.
  void Follow(Ref<RelicSO> followed, Ref<Text> shown) {
    relic = followed;
    text = shown;
    relic->OnLocalizationUpdated.Subscribe(this, &RelicOptionText::Write);
    Write();
  }

 protected:
  // The relic is not owned by the option and can outlive it, so the subscription is taken back
  // here.
  void OnDestroy() override {
    if (relic) relic->OnLocalizationUpdated.Unsubscribe(this);
  }

 private:
  void Write() {
    if (relic && text) text->SetText(relic->GetDescription());
  }

  Ref<RelicSO> relic;
  Ref<Text> text;
};

}  // namespace

void ChooseInitialRelicUI::CheckContent() const {
  if (listRelicsOptions.empty()) throw Failure("listRelicsOptions needs at least one relic");
  for (const Ref<RelicSO>& relic : listRelicsOptions)
    if (!relic) throw Failure("listRelicsOptions names a relic that does not exist");
}

void ChooseInitialRelicUI::Start() {
  Helpers::DeleteChildren(GetObject());
  allButtons.clear();
  for (const Ref<RelicSO>& relic : listRelicsOptions) {
    if (!relic) continue;
    const Ref<SceneObject> option = Instantiate(relicOptionPrefab, GetObject());
    if (const auto image = option->Find("Panel/ItemImage")) {
      if (const auto picture = image->GetComponent<Image>()) picture->SetSprite(relic->sprite);
    }
    if (const auto filler = option->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include))
      filler->SetDisplayable(relic.As<ITooltipDisplayable>(), 0, true);
    // The option's own tooltip, when it has one, tells the relic's name and text as well.
    if (const auto filler = option->GetComponentInChildren<TooltipFiller>(Inactive::Include))
      filler->SetDisplayable(relic.As<ITooltipDisplayable>(), 0, Rarity::None, true);
    if (const auto text = option->GetComponentInChildren<Text>(Inactive::Include))
      option->AddComponent<RelicOptionText>()->Follow(relic, text);
    const Ref<Button> button = option->GetComponentInChildren<Button>(Inactive::Include);
    // An option without a button stays on show but cannot be chosen.
    if (!button) continue;
    button->OnClick.Subscribe(this, [this, relic, button] { SelectRelic(relic, button); });
    allButtons.push_back(button);
  }
  if (!allButtons.empty()) SelectRelic(listRelicsOptions.front(), allButtons.front());
}

// Before Start has built the list there are no buttons, so a first showing leaves the choice to
// Start.
void ChooseInitialRelicUI::OnEnable() {
  if (!allButtons.empty() && !listRelicsOptions.empty())
    SelectRelic(listRelicsOptions.front(), allButtons.front());
}

// Locks the chosen button and frees the rest: with three options, choosing the second leaves the
// first and third open to a press. The relic is remembered even when there are no run decisions to
// write to.
void ChooseInitialRelicUI::SelectRelic(Ref<RelicSO> relic, Ref<Button> button) {
  for (const Ref<Button>& each : allButtons)
    if (each) each->SetInteractable(each != button);
  selectedRelic = relic;
  if (StartRunDecisions::Instance) StartRunDecisions::Instance->StartingRelic = relic;
}

// Choosing a build overwrites the run's starting relic with the build's own, so a caller that
// wants the list's choice to stand calls this afterwards.
void ChooseInitialRelicUI::ReapplySelection() {
  if (selectedRelic && StartRunDecisions::Instance)
    StartRunDecisions::Instance->StartingRelic = selectedRelic;
}

}  // namespace keepward
