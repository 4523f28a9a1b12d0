/*
 * Shows the hero's stats as a list of rows, one of two pages at a time. `Awake` looks up the
 * hero's stats and the icons; from then on the opening of the book or a page button leads to
 * `RedrawPanel`, which walks the page's stat list and has `Setup` fill a row for each stat that
 * isn't zero. Rows live in a pool shared by both pages, so a row belongs to no stat between two
 * draws.
 */
#include "battle_ui/book/HeroStatsUI.h"

#include <algorithm>

#include "battle_ui/book/RunMenuUI.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

template <std::size_t N>
bool IsIn(const Stat (&group)[N], Stat stat) {
  // The array comes in by reference, so its length is deduced and a stat list can grow without a
  // count to keep in step.
  return std::ranges::find(group, stat) != std::end(group);
}

}  // namespace

void HeroStatsUI::Awake() {
  if (const auto hero = FindWithTag("Player")) heroStats = hero->GetComponent<StatsSystem>();
  runMenuUI = FindOfType<RunMenuUI>(Inactive::Include);
  if (runMenuUI) runMenuUI->OnOpenUI.Subscribe(this, &HeroStatsUI::RedrawPanel);
  for (const Stat stat : kAllStats) {
    statIconDict[stat] = Sprite::Find(fmt::format("StatIcons/NoOutline/{}", EnumName(stat)));
  }
  if (mainStatsBtn) mainStatsBtn->OnClick.Subscribe(this, &HeroStatsUI::ShowMainStats);
  if (secondaryStatsBtn) {
    secondaryStatsBtn->OnClick.Subscribe(this, &HeroStatsUI::ShowSecondaryStats);
  }
  showMainStats = true;
  if (mainStatsBtn) mainStatsBtn->SetInteractable(false);
  if (secondaryStatsBtn) secondaryStatsBtn->SetInteractable(true);
  // The rows laid out to design the page give way to the hero's own.
  Helpers::DeleteChildren(GetObject());
}

void HeroStatsUI::ShowMainStats() {
  showMainStats = true;
  if (mainStatsBtn) mainStatsBtn->SetInteractable(false);
  if (secondaryStatsBtn) secondaryStatsBtn->SetInteractable(true);
  // Drawn before the event is raised, so listeners find the rows of the new page.
  RedrawPanel();
  OnSwitchMainSecondaryStats.Raise();
}

void HeroStatsUI::ShowSecondaryStats() {
  showMainStats = false;
  if (mainStatsBtn) mainStatsBtn->SetInteractable(true);
  if (secondaryStatsBtn) secondaryStatsBtn->SetInteractable(false);
  RedrawPanel();
  OnSwitchMainSecondaryStats.Raise();
}

void HeroStatsUI::RedrawPanel() {
  if (!heroStats) return;
  std::span<const Stat> stats =
      showMainStats ? std::span<const Stat>(mainStats) : std::span<const Stat>(secondaryStats);
  std::size_t used = 0;
  for (const Stat stat : stats) {
    if (heroStats->GetStat(stat) == 0) continue;
    Ref<SceneObject> row;
    // Rows are taken from the pool in order and made only when it runs out. After a page with 7
    // rows, a page with 3 refills rows 0 to 2, and the last loop hides rows 3 to 6.
    if (used < statRowsPool.size()) {
      row = statRowsPool[used];
      row->SetActive(true);
    } else {
      // Leaving here skips no hiding: this branch is reached only when every pooled row is already
      // in use.
      if (!statRowTemplate) return;
      row = Instantiate(statRowTemplate, GetObject());
      statRowsPool.push_back(row);
    }
    ++used;
    Setup(row, stat);
  }
  for (std::size_t i = used; i < statRowsPool.size(); ++i) statRowsPool[i]->SetActive(false);
}

// Rewrites the texts, icon, tint and tooltips together, since a pooled row may still show another
// stat.
void HeroStatsUI::Setup(const Ref<SceneObject>& row, Stat stat) {
  const bool isMain = IsIn(mainStats, stat);
  float base = heroStats->GetBaseStat(stat);
  // On the main page the weapon counts as part of what the hero is, not as a bonus.
  if (isMain) base += heroStats->GetAdditiveWeaponStats(stat);
  Helpers::SetChildText(row, "Base", UtilsStats::GetValueStatRoundedString(stat, base));
  Helpers::SetChildText(row, "Total",
                        UtilsStats::GetValueStatRoundedString(stat, heroStats->GetStat(stat)));
  Helpers::SetChildText(row, "StatName", UtilsClass::LocalizeStat(stat));
  if (const auto icon = row->Find("Icon")) {
    if (const auto image = icon->GetComponent<Image>()) image->SetSprite(statIconDict[stat]);
  }
  ChangeItemColour(row, stat);

  const std::string description =
      LocalizationTables::Get("Descriptions", fmt::format("Stat.{}.Description", stat));
  if (const auto trigger = row->GetComponent<TooltipTrigger>()) {
    trigger->SetText("TitleText", UtilsClass::LocalizeStat(stat));
    trigger->SetText("BodyText", UtilsClass::GetLocalizedSentenceKeywords(description));
  }
  if (const auto keywords = row->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetMultitooltipText(description);
  }
}

Color HeroStatsUI::GetRightColor(Stat stat, Color level, Color weapon, Color secondary) {
  // HP and HealthRegenPerSec stand in both lists, so the level list has to be asked first; the
  // other way round they would take the weapon colour. Armor falls to `weapon`, BurnPower to
  // `secondary`.
  if (IsIn(levelStats, stat)) return level;
  if (IsIn(mainStats, stat)) return weapon;
  return secondary;
}

void HeroStatsUI::ChangeItemColour(const Ref<SceneObject>& row, Stat stat) {
  const auto icon = row->Find("Icon");
  const auto image = icon ? icon->GetComponent<Image>() : nullptr;
  if (!image) return;
  image->properties.Set(
      MaterialColor::Tint,
      GetRightColor(stat, colorIconStatLevel, colorIconStatWeapon, colorIconStatSecondary));
}

}  // namespace keepward
