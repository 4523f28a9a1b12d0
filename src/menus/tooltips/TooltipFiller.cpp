/*
 * Fills the tooltip trigger on the same object from different sources: an item, the keywords of an
 * item or text, two localised strings, or a tower's stats. Each filler only writes named fields
 * such as "TitleText" and "BodyText" into the trigger, which passes them to its window when the
 * tooltip opens. The two item fillers take their item through SetDisplayable, follow its
 * localisation event and write the texts again when it is raised. The tower filler needs
 * InitializeTooltip after Awake, and then writes at each stat change.
 */
#include "menus/tooltips/TooltipFiller.h"

#include <algorithm>

#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/towers/BuildingTypeHolder.h"

namespace keepward {

void TooltipFiller::Awake() {
  tooltipTrigger = Owner().GetComponent<TooltipTrigger>();
  ResetTooltip();
}

void TooltipFiller::SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int itemLevel,
                                   Rarity itemRarity, bool setTitle) {
  itemSlot = assignedItem;
  level = itemLevel;
  rarity = itemRarity;
  // Looked up again here, so that the call does not depend on Awake having run.
  tooltipTrigger = Owner().GetComponent<TooltipTrigger>();
  if (!tooltipTrigger) return;
  if (rarity != Rarity::None) {
    tooltipTrigger->SetTooltipStyle(UtilsClass::GetTooltipStyleRarity(rarity, setTitle));
  }
  // Must follow the change of style: the trigger keeps the window it found for the old style until
  // it is initialised again.
  tooltipTrigger->ResetInitialization();
  ResetTooltip();
}

void TooltipFiller::ResetTooltip() {
  if (!itemSlot || !tooltipTrigger) return;
  tooltipTrigger->SetImage("ItemImage", itemSlot->GetImage());
  // Filling the same item again keeps its one subscription. A new item first drops the old one,
  // whose updates would otherwise go on refilling this tooltip.
  if (subscribedTo != itemSlot) {
    if (subscribedTo) subscribedTo->OnLocalizationUpdated.Unsubscribe(this);
    itemSlot->OnLocalizationUpdated.Subscribe(this, &TooltipFiller::FillTooltipLocalizedText);
    subscribedTo = itemSlot;
  }
  FillTooltipLocalizedText();
}

// A broken item leaves the tooltip as it was.
void TooltipFiller::FillTooltipLocalizedText() {
  if (!itemSlot || !tooltipTrigger) return;
  try {
    // Both texts are fetched before either is written, so that a failure in the second cannot
    // leave a new title over an old body.
    std::string title = itemSlot->GetTitleLevel(level);
    std::string body = itemSlot->GetDescriptionLevel(level);
    tooltipTrigger->SetText("TitleText", std::move(title));
    tooltipTrigger->SetText("BodyText", std::move(body));
  } catch (const std::exception& failure) {
    CustomDebug::LogBug(
        fmt::format("The tooltip of {} failed: {}", Owner().Name(), failure.what()));
  }
}

void MultiTooltipsFiller::Awake() {
  tooltipTrigger = Owner().GetComponent<TooltipTrigger>();
  Refill();
}

void MultiTooltipsFiller::SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int itemLevel,
                                         bool) {
  itemSlot = assignedItem;
  level = itemLevel;
  tooltipTrigger = Owner().GetComponent<TooltipTrigger>();
  if (tooltipTrigger) tooltipTrigger->ResetInitialization();
  Refill();
}

// Keywords looks at this text only while no item is set.
void MultiTooltipsFiller::SetMultitooltipText(std::string multitooltipTextLocalized) {
  _multitooltipTextLocalized = std::move(multitooltipTextLocalized);
  FillTooltipLocalizedText();
}

void MultiTooltipsFiller::Refill() {
  if (!itemSlot || !tooltipTrigger) return;
  tooltipTrigger->SetImage("ItemImage", itemSlot->GetImage());
  if (subscribedTo != itemSlot) {
    if (subscribedTo) subscribedTo->OnLocalizationUpdated.Unsubscribe(this);
    itemSlot->OnLocalizationUpdated.Subscribe(this, &MultiTooltipsFiller::FillTooltipLocalizedText);
    subscribedTo = itemSlot;
  }
  // For an item not yet localised, the sections wait for the update subscribed to above.
  if (itemSlot->IsLocalized()) FillTooltipLocalizedText();
}

std::vector<std::string> MultiTooltipsFiller::Keywords() const {
  std::vector<std::string> keys;
  if (itemSlot) {
    keys = itemSlot->GetExtraTooltipKeywords();
  } else if (!_multitooltipTextLocalized.empty()) {
    keys = UtilsClass::FindBracedKeys(_multitooltipTextLocalized);
  }
  std::vector<std::string> once;
  for (std::string& key : keys) {
    // Other keys, such as those of plain values in the text, get no section. "EnemyId" is matched
    // without its dot, since enemy keys are accepted in both forms.
    const bool explained =
        key.starts_with("SE.") || key.starts_with("Stat.") || key.starts_with("EnemyId");
    // The linear search keeps the order of first mention: keys A, B, A give A, B.
    if (explained && key != explainedKeyword &&
        std::find(once.begin(), once.end(), key) == once.end()) {
      once.push_back(std::move(key));
    }
  }
  return once;
}

// Stats show their painted icon, status effects the icon of their power, enemies their portrait.
void MultiTooltipsFiller::FillTooltipLocalizedText() {
  if (!tooltipTrigger) return;
  // Sections count from 1, and the same number ends the names of the section, its title, body and
  // picture.
  int n = 1;
  for (const std::string& key : Keywords()) {
    tooltipTrigger->TurnSectionOn(fmt::format("Extra{}", n));
    tooltipTrigger->SetText(fmt::format("TitleText{}", n),
                            LocalizationTables::Get("KeyWords", key));
    tooltipTrigger->SetText(fmt::format("BodyText{}", n),
                            UtilsClass::GetLocalizedSentenceKeywords(
                                LocalizationTables::Get("Descriptions", key + ".Description")));
    std::string icon;
    // The prefix is cut off by its length: "Stat.Armor" gives "StatIconsPainted/Armor", "SE.Burn"
    // gives "StatIconsPainted/BurnPower", and both "EnemyId.Wolf" and "EnemyIdWolf" give
    // "Enemies/Wolf".
    if (key.starts_with("Stat.")) {
      icon = "StatIconsPainted/" + key.substr(5);
    } else if (key.starts_with("SE.")) {
      icon = "StatIconsPainted/" + key.substr(3) + "Power";
    } else {
      icon = "Enemies/" + key.substr(key.starts_with("EnemyId.") ? 8 : 7);
    }
    tooltipTrigger->SetImage(fmt::format("ItemImage{}", n), Sprite::Find(icon));
    ++n;
  }
  // The trigger remembers sections from an earlier fill, so the unused ones are turned off: after
  // two keywords n is 3, and Extra3 and Extra4 go.
  for (; n <= kSections; ++n) tooltipTrigger->TurnSectionOff(fmt::format("Extra{}", n));
}

void SimpleTooltipLocalize::Awake() {
  // The callback ignores the text it is given and reads the member through Write, so it writes
  // whichever string is held at that moment.
  if (localizeTooltipTitle) {
    localizeTooltipTitle.Follow(
        this, [this](const std::string&) { Write("TitleText", localizeTooltipTitle); });
  }
  if (localizeTooltipBody) {
    localizeTooltipBody.Follow(
        this, [this](const std::string&) { Write("BodyText", localizeTooltipBody); });
  }
}

void SimpleTooltipLocalize::Write(const std::string& field, const LocalizedString& string) const {
  // An unset string leaves the trigger's present text alone rather than blanking it.
  if (!string) return;
  if (const auto trigger = Owner().GetComponent<TooltipTrigger>()) {
    trigger->SetText(field, string.Get());
  }
}

void SimpleTooltipLocalize::SetTooltipTitle(LocalizedString title) {
  localizeTooltipTitle = std::move(title);
  Write("TitleText", localizeTooltipTitle);
}

void SimpleTooltipLocalize::SetTooltipBody(LocalizedString body) {
  localizeTooltipBody = std::move(body);
  Write("BodyText", localizeTooltipBody);
}

void TooltipFillerTowerStatsSystem::Awake() {
  tooltipTrigger = Owner().GetComponent<TooltipTrigger>();
}

void TooltipFillerTowerStatsSystem::InitializeTooltip() {
  // The search starts at the parent, since the type holder and the stats may sit on the tower
  // itself or on other objects below it.
  const Ref<SceneObject> tower = Owner().Parent();
  if (!tower) return;
  if (const auto holder = tower->GetComponentInChildren<BuildingTypeHolder>()) {
    buildingType = holder->buildingType;
  }
  stats = tower->GetComponentInChildren<StatsSystem>();
  if (stats) stats->OnStatChanged.Subscribe(this, &TooltipFillerTowerStatsSystem::Refill);
  if (tooltipTrigger) tooltipTrigger->SetBackgroundTint(Color{1, 1, 1, 1});
}

// How it hits first, then one line for each number that is not 0.
void TooltipFillerTowerStatsSystem::Refill() {
  // Stays quiet until InitializeTooltip has found both the stats and the building type.
  if (!tooltipTrigger || !stats || !buildingType) return;
  tooltipTrigger->SetText("TitleText", buildingType->GetTitle());
  std::string body =
      fmt::format("<b>{}</b>: {}{}", UtilsClass::LocalizeStat(Stat::AreaOfEffectType),
                  buildingType->GetStatValueString(Stat::AreaOfEffectType), UtilsStats::LineEnd());
  for (const Stat stat :
       {Stat::NTargets, Stat::AttackPower, Stat::AttackSpeed, Stat::AttackRangeRadius}) {
    body += UtilsStats::StatTotalFormat(stat, stats->GetStat(stat), "");
  }
  // The last line's break would leave an empty line at the foot of the tooltip.
  if (body.ends_with('\n')) body.pop_back();
  tooltipTrigger->SetText("BodyText", std::move(body));
}

}  // namespace keepward
