/*
 * Opens a menu of cards over a building node and turns a click on one into a build or an upgrade.
 * The two Initialise methods fill `listOptions`, set `nodePosition` and `isTowerUpgrade`, and pass
 * control to `InitialiseChooseUI`, which clones a card per option and fills its stats.
 * `ChooseOption`, `ActiveNode` and `Update` read the same two fields, so they must be set before
 * the cards are built. While the menu is open, `Update` keeps it over the node and inside the
 * visible area. The Fill methods share one kind of stats block, whose rows are found by name.
 */
#include "battle_ui/towers/TowerUI.h"

#include <cmath>

#include "battle_ui/towers/ShowRangeIndicatorUpgrade.h"
#include "core/data/ProjectileSO.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/towers/ConstructionManager.h"
#include "engine/animation/Tweener.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

// Rows are found by the enum's own name, so the children of a stats block must be named exactly
// like the `Stat` values. A missing block or row gives null, which the setters below accept.
Ref<SceneObject> Row(const Ref<SceneObject>& block, Stat stat) {
  return block ? block->Find(EnumName(stat)) : nullptr;
}

void SetRowValue(const Ref<SceneObject>& row, const std::string& text) {
  if (!row) return;
  if (const auto value = row->Find("StatValue")) {
    if (const auto label = value->GetComponent<Text>()) label->SetText(text);
  }
}

// An empty sprite leaves the icon as it was, so an effect without a painted icon keeps the
// template's picture.
void SetRowIcon(const Ref<SceneObject>& row, const Sprite& sprite) {
  if (!row || !sprite) return;
  if (const auto icon = row->Find("Icon")) {
    if (const auto image = icon->GetComponent<Image>()) image->SetSprite(sprite);
  }
}

Sprite PaintedIcon(std::string_view name) {
  return Sprite::Find(fmt::format("StatIconsPainted/{}Power", name));
}

std::string Coloured(std::string_view colour, const std::string& text) {
  return fmt::format("<color={}>{}</color>", colour, text);
}

/// "3x12" for a tower that fires several projectiles.
std::string Times(int count, const std::string& text) {
  return count > 1 ? fmt::format("{}x{}", count, text) : text;
}

/// The stat behind a status effect, such as PoisonPower; none for one without its own power.
std::optional<Stat> StatusEffectStat(const std::string& name) {
  if (name.empty() || name == "Healing") return std::nullopt;
  return ParseEnum<Stat>(name + "Power");
}

/// Shows the block's row of the status effect `name` with its painted icon; healing, which has no
/// power of its own, also paints the power row with its icon. Nothing when the block has no such
/// row.
Ref<SceneObject> ShowStatusRow(const Ref<SceneObject>& block, const std::string& name) {
  // The block is used without a check, so callers must have ruled out null before coming here.
  const auto status = block->Find("StatusEffect");
  if (!status) return nullptr;
  status->SetActive(true);
  SetRowIcon(status, PaintedIcon(name));
  if (name == "Healing") SetRowIcon(Row(block, Stat::AttackPower), PaintedIcon(name));
  return status;
}

/// What the status row says: the word for healing, or the effect's power by `power`.
template <class PowerText>
std::string StatusRowValue(const std::string& name, PowerText power) {
  // Healing is answered first because `StatusEffectStat` has no stat for it. The callback lets the
  // current tower read its live stats while an upgrade reads its own figures. An effect without a
  // stat ends in an empty string.
  if (name == "Healing") return LocalizationTables::Get("KeyWords", "Heal");
  if (const auto stat = StatusEffectStat(name)) return power(*stat);
  return {};
}

// The projectile's own radius counts only when it is an area projectile, while the tower's splash
// stat is added either way. A radius of 1.5 with a splash stat of 0.5 gives 2, and a plain shot
// with the same stat gives 0.5.
float AreaOf(const ProjectileSO* projectile, const StatsSystem& stats) {
  return (projectile && projectile->IsAoEProjectile() ? projectile->areaOfExplotion : 0) +
         stats.GetStat(Stat::AttackSplashDamageAoE);
}

std::string AreaText(const ProjectileSO* projectile, const StatsSystem& stats) {
  const float area = AreaOf(projectile, stats);
  // Rounded to one decimal, with halves going to the even digit: 1.25 becomes 12.5, then 12, and
  // is shown as 1.2. An area of exactly zero falls through to the localized text for a single
  // target.
  if (area != 0) return fmt::format("{}", static_cast<float>(RoundHalfToEven(area * 10)) / 10);
  return LocalizationTables::Get("Descriptions", "AoE.Single.DisplayName");
}

}  // namespace

// The healer flag is tested before the status effect, so a healing projectile that also carries an
// effect is reported as "Healing". An empty result means no status row, and it also covers a null
// projectile.
std::string TowerUI::GetStatusEffectName(const Ref<ProjectileSO>& projectile) {
  if (!projectile) return {};
  if (projectile->isHealer) return "Healing";
  if (!projectile->HasStatusEffect()) return {};
  return std::string(EnumName(projectile->StatusEffect));
}

void TowerUI::Awake() {
  ChooseUI::Awake();
  Instance = this;
  if (const auto types = Content().Catalogue<BuildingTypeListSO>()) buildingOptions = types->list;
  towerUpradeList = Content().Catalogue<TowerUpgradeListSO>();
  if (panel) {
    panelStats = panel->Find("Stats");
    // Remembered before the menu is ever opened, since `ContentExtent` measures the block at this
    // place and not at wherever it currently stands.
    if (panelStats) panelStatsAt = panelStats->LocalPosition();
    if (const auto close = panel->Find("CloseButtonOut")) {
      if (const auto button = close->GetComponent<Button>()) {
        button->OnClick.Subscribe(this, &TowerUI::HandleCancel);
      }
    }
  }
  mainCamera = Camera::Main();
}

void TowerUI::Start() {
  ChooseUI::Start();
  if (panel) {
    const auto bind = [this](std::string_view name, int step) {
      const auto arrow = panel->Find(name);
      const auto button = arrow ? arrow->GetComponent<Button>() : nullptr;
      // The inner lambda copies `step`, because the parameter of `bind` is long gone when the
      // arrow is clicked.
      if (button) button->OnClick.Subscribe(this, [this, step] { MoveTo(step); });
    };
    bind("MoveRightTower", 1);
    bind("MoveLeftTower", -1);
  }
  if (GameInput::Instance) {
    GameInput::Instance->OnCancelUIAction.Subscribe(this, &TowerUI::HandleCancel);
  }
}

void TowerUI::OnDestroy() {
  ChooseUI::OnDestroy();
  if (GameInput::Instance) GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
  // Cleared only if it still points here, so that destroying an old menu does not wipe the entry
  // of a newer one.
  if (Instance == this) Instance = nullptr;
}

void TowerUI::HandleCancel() {
  if (isUIOpen) CloseUI();
}

void TowerUI::MoveTo(int step) {
  if (!isUIOpen) return;
  // Copied first, so that the step to the neighbour starts from the node this menu stood over
  // whatever happens to the field later. The menu has to be closed before it can open elsewhere,
  // because both Initialise methods return at once while `isUIOpen` is set.
  const Vec2 from = nodePosition;
  CloseUI();
  if (const auto construction = ConstructionManager::Instance) {
    if (step > 0) {
      construction->MoveRight(from);
    } else {
      construction->MoveLeft(from);
    }
  }
}

// The mode, the list and the position are set before `InitialiseChooseUI`, which reads all three.
// A call while the menu is open changes nothing, so the cards on show keep matching the node they
// were made for.
void TowerUI::InitialiseBuildTowerUI(Vec2 position) {
  if (isUIOpen) return;
  isTowerUpgrade = false;
  listOptions.assign(buildingOptions.begin(), buildingOptions.end());
  NOptionsShow = static_cast<int>(listOptions.size());
  nodePosition = position;
  MoveUIToTransformPosition();
  InitialiseChooseUI(std::nullopt);
}

void TowerUI::InitialiseUpgradeTowerUI(Ref<BuildingTypeSO> tower, int level,
                                       const std::string& currentTowerId, Vec2 position) {
  if (isUIOpen) return;
  isTowerUpgrade = true;
  // Asks for the level after the present one: a tower at level 2 is offered the upgrades of level
  // 3. Without a tower or an upgrade list the options are empty, and the menu still opens, with no
  // cards.
  upgradeOptions = tower && towerUpradeList
                       ? towerUpradeList->GetTowerUpgrades(*tower, level + 1, currentTowerId)
                       : std::vector<Ref<TowerUpgradeSO>>{};
  listOptions.assign(upgradeOptions.begin(), upgradeOptions.end());
  NOptionsShow = static_cast<int>(listOptions.size());
  nodePosition = position;
  MoveUIToTransformPosition();
  InitialiseChooseUI(std::nullopt);
}

// Looked up anew on each call and not stored, so the answer follows `nodePosition`. It may be
// null, and callers check for that.
Ref<BuildingNode> TowerUI::ActiveNode() const {
  return BuildingsMaster::Instance ? BuildingsMaster::Instance->GetBuildingNode(nodePosition)
                                   : nullptr;
}

void TowerUI::InitialiseChooseUI(const std::optional<Offers>& /*overrideDisplayablesList*/) {
  if (isUIOpen) return;
  ShowPanel();
  NOptionsShow = static_cast<int>(listOptions.size());
  const Ref<BuildingNode> node = ActiveNode();
  const Ref<SceneObject> nodeObject = node ? node->GetObject() : nullptr;

  if (optionTemplate) {
    const Vec2 corner = optionTemplate->LocalPosition();
    const int n = NOptionsShow;
    // Cards fill two columns mirrored about the panel's middle, then a second row. With the
    // template at (-150, 40) and a row offset of 120, the cards stand at (-150, 40), (150, 40),
    // (-150, 160) and (150, 160). When there are just three, the third is centred at (0, 160).
    for (int i = 0; i < n; ++i) {
      const Ref<IDisplayable>& option = listOptions[i];
      float x = corner.x;
      float y = corner.y;
      if (i == 1 || i == 3) x = -corner.x;
      if (i == 2 && n == 3) x = 0;
      if (i == 2 || i == 3) y += verticalOffsetLayer2;

      const Ref<SceneObject> card = Instantiate(optionTemplate, panel);
      // Each card starts in the middle of its row and slides sideways to its column. The tween
      // runs on real time, so it also plays while the game is paused.
      card->SetLocalPosition({0, y});
      Tweener::Play(Tween::MoveLocal(card, {x, y}, _optionsTransitionDuration, Ease::OutQuad),
                    TweenClock::Real);
      const Ref<SceneObject> buttonObject = card->Find("Button");
      if (const auto tooltip =
              buttonObject ? buttonObject->GetComponent<TooltipTrigger>() : nullptr) {
        tooltip->SetText("TitleText", option->GetTitle());
        tooltip->SetText("BodyText", option->GetDescription());
      }
      if (const auto title = card->Find("Button/Name")) {
        if (const auto label = title->GetComponent<Text>()) label->SetText(option->GetTitle());
      }
      const Ref<SceneObject> stats = card->Find("Stats");
      if (const auto caption = card->Find("Stats/Caption")) {
        if (const auto label = caption->GetComponent<Text>()) label->SetText(option->GetTitle());
      }
      const auto preview = card->GetComponent<SetRangeUpgrade>();
      // The option's actual type decides how the card is filled. A new tower is described from its
      // own data, while an upgrade needs the node and the tower on it to compare with, and goes
      // without stats if the node is missing.
      if (const auto type = option.As<BuildingTypeSO>()) {
        FillNewTowerStats(stats, *type);
        if (preview)
          preview->SetRadiusNode(nodeObject, type->GetBaseStat(Stat::AttackRangeRadius, 1));
      } else if (const auto upgrade = option.As<TowerUpgradeSO>()) {
        if (node) {
          FillUpgradeStats(stats, *node, *upgrade);
          const auto tower = node->GetTowerTransform();
          const auto towerStats = tower ? tower->GetComponent<StatsSystem>() : nullptr;
          if (preview && towerStats) {
            preview->SetRadiusNode(nodeObject,
                                   towerStats->GetStatWithAdditive(
                                       Stat::AttackRangeRadius,
                                       upgrade->GetAdditiveModifiers(Stat::AttackRangeRadius)));
          }
        }
      }
      // Started after the stats are filled, because filling a new tower's block switches it on and
      // this routine hides it again.
      StartRoutine(MoveStatsToPosWhenReady(card));
      if (const auto image = card->Find("Button/Image")) {
        if (const auto picture = image->GetComponent<Image>())
          picture->SetSprite(option->GetImage());
      }
      AddExtraInfoOption(card, option);
      const Ref<Button> button = FindCardButton(card);
      SetCardPrice(buttonObject, button, option->GetCost());
      // Comes after the price, so the locked look is laid over a card that is otherwise complete.
      // Its stats are hidden as well.
      if (option->IsLockedContent()) {
        SetCardLocked(buttonObject, button);
        if (stats) stats->SetActive(false);
      }
      if (button) {
        // Whatever the cloned button already carried is dropped, so a click runs the one handler
        // below. The handler holds its own copies of the option and the button, and stays valid
        // when `listOptions` is refilled.
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, [this, option, button] {
          // A locked card can be reached with a gamepad, but it buys nothing.
          if (IsLockedButton(button)) return;
          ChooseOption(option);
          CloseUI();
        });
      }
      card->SetActive(true);
      optionsShowTransformList.push_back(card);
    }
  }

  if (isTowerUpgrade && node) {
    FillCurrentTowerStats(panelStats, *node, true);
  } else if (panelStats) {
    // An empty plot has no tower to describe.
    panelStats->SetActive(false);
  }
  FinishOpening();
}

// `isTowerUpgrade` tells which kind of option the list was filled with, so the cast fits the
// entry. It has to run before the menu moves to another node, since `nodePosition` names the plot
// that is built on or upgraded.
void TowerUI::ChooseOption(const Ref<IDisplayable>& option) {
  const auto buildings = BuildingsMaster::Instance;
  if (!buildings) return;
  if (isTowerUpgrade) {
    buildings->UpgradeTower(nodePosition, option.As<TowerUpgradeSO>(), false);
  } else {
    buildings->BuildNew(nodePosition, option.As<BuildingTypeSO>(), false);
  }
}

// The circle of the tower times out unless asked again, so it is asked for as long as the menu
// is open over it, the game running or not.
void TowerUI::Update() {
  MoveUIToTransformPosition();
  if (!isUIOpen || !isTowerUpgrade) return;
  if (const auto node = ActiveNode()) node->ActivateRangeIndicatorUI();
}

void TowerUI::MoveUIToTransformPosition() {
  if (!panel) return;
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) return;
  const Vec2 atNode = mainCamera->WorldToScreen(nodePosition) + offset;
  // The panel is first put at the unshifted point, because its bounds are measured through its
  // current transform. Starting from that point on each call also keeps the shift from adding up
  // from frame to frame.
  panel->SetPosition(atNode);
  const Rect sight = Sight();
  // A node near the edge of the picture would push the cards, their stats or the sell button out
  // of it. The menu moves as a whole, so that nothing in it comes to lie over another part.
  const Rect extent = panel->WorldTransform().Bounds(ContentExtent());
  panel->SetPosition(atNode + ShiftInto(extent, sight));
}

Rect TowerUI::Sight() {
  const Ref<SceneObject> safeArea =
      UIManager::Instance ? UIManager::Instance->GetSafeArea() : nullptr;
  const Rect sight =
      safeArea ? UiRect::Of(safeArea)->WorldBounds() : Rect{Vec2(0), Vec2(Screen::Size())};
  // The negative amount pulls each edge inwards by the margin: a screen of 1920 by 1080 leaves 8
  // to 1912 across and 8 to 1072 upwards.
  return sight.Expanded(-kSightMargin);
}

Vec2 TowerUI::ShiftInto(const Rect& bounds, const Rect& sight) {
  Vec2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    // What is too large for the sight keeps its top left corner in it.
    if (bounds.max[axis] > sight.max[axis]) shift[axis] = sight.max[axis] - bounds.max[axis];
    // Tested after the far edge, so the near edge wins when both stick out. With a sight of 0 to
    // 100, bounds of 90 to 120 shift by -20, while bounds of -10 to 120 first get -20 and then 10,
    // which puts their left edge at 0.
    if (bounds.min[axis] + shift[axis] < sight.min[axis]) {
      shift[axis] = sight.min[axis] - bounds.min[axis];
    }
  }
  // For height the top has to win instead, so the result of the loop is replaced. Bounds of -10 to
  // 120 in a sight of 0 to 100 shift by -20: the top meets 100 and the overhang goes below.
  if (bounds.Height() > sight.Height()) shift.y = sight.max.y - bounds.max.y;
  return shift;
}

// Builds one rectangle in the panel's own units out of the parts that are switched on. `panel`
// must not be null, which the caller has checked. With nothing on show the result is an empty
// rectangle at the panel's origin.
Rect TowerUI::ContentExtent() const {
  std::optional<Rect> extent;
  const auto add = [&](const Rect& rect, Vec2 at) {
    const Rect placed{rect.min + at, rect.max + at};
    extent = extent ? extent->Union(placed) : placed;
  };
  for (const char* name : {"Sell", "MoveLeftTower", "MoveRightTower"}) {
    const Ref<SceneObject> part = panel->Find(name);
    if (part && part->IsActiveSelf()) add(UiRect::Of(part)->LocalRect(), part->LocalPosition());
  }
  if (panelStats && panelStats->IsActiveSelf()) {
    add(UiRect::Of(panelStats)->LocalRect(), panelStatsAt);
  }
  // The cards as they stand once they have moved out, in two columns and one or two rows, and
  // the stats of the one looked at beside them.
  if (optionTemplate && !GetCards().empty()) {
    const Rect card = UiRect::Of(optionTemplate)->LocalRect();
    const Vec2 corner = optionTemplate->LocalPosition();
    const float top = corner.y + (GetCards().size() > 2 ? verticalOffsetLayer2 : 0);
    // The final places are used and not the sliding ones, so the menu does not drift during the
    // animation. For a card reaching 50 to each side and 30 up and down, a corner at (-150, 40),
    // an offset of 120 and three cards, this covers -200 to 200 across and 10 to 190 upwards.
    add({card.min + Vec2(-std::abs(corner.x), 0),
         card.max + Vec2(std::abs(corner.x), top - corner.y)},
        {0, corner.y});
    if (const Ref<SceneObject> spot = optionTemplate->Find("Stats")) {
      add(UiRect::Of(spot)->LocalRect(), corner + spot->LocalPosition());
    }
  }
  return extent.value_or(Rect{});
}

// The stats are children of the card and travel with it, so they are moved only once the slide is
// over. Each card's block then goes to the same spot, the one beside the template.
Routine TowerUI::MoveStatsToPosWhenReady(Ref<SceneObject> card) {
  if (const auto stats = card->Find("Stats")) stats->SetActive(false);
  co_await RealSeconds(_optionsTransitionDuration);
  // The menu may have been closed during the wait, which can take the card with it, so everything
  // needed is checked again.
  if (!card || !optionTemplate || !panel || !panel->IsActiveSelf()) co_return;
  const auto spot = optionTemplate->Find("Stats");
  const auto stats = card->Find("Stats");
  if (spot && stats) stats->SetPosition(spot->Position());
}

// Stats blocks

void TowerUI::BlankStats(const Ref<SceneObject>& block) {
  if (!block) return;
  for (const Stat stat : kStatRows) SetRowValue(Row(block, stat), "");
  if (const auto status = block->Find("StatusEffect")) status->SetActive(false);
  SetRowIcon(Row(block, Stat::AttackPower), Sprite::Find("StatIconsPainted/AttackPower"));
}

// The texts come ready made from the tower type, as there is no tower yet whose live stats could
// be read.
void TowerUI::FillNewTowerStats(const Ref<SceneObject>& block, const BuildingTypeSO& type) const {
  if (!block) return;
  block->SetActive(true);
  for (const Stat stat : kStatRows) SetRowValue(Row(block, stat), type.GetStatValueString(stat));
  SetRowIcon(Row(block, Stat::AttackPower), Sprite::Find("StatIconsPainted/AttackPower"));
  if (const auto status = block->Find("StatusEffect")) status->SetActive(false);
}

void TowerUI::FillCurrentTowerStats(const Ref<SceneObject>& block, const BuildingNode& node,
                                    bool withTooltip) const {
  if (!block) return;
  block->SetActive(true);
  // The node's own circle shows while the menu is open for it.
  const_cast<BuildingNode&>(node).ActivateRangeIndicatorUI();
  const auto tower = node.GetTowerTransform();
  const auto stats = tower ? tower->GetComponent<StatsSystem>() : nullptr;
  if (!stats) {
    BlankStats(block);
    return;
  }
  const Ref<ProjectileSO> projectile = node.GetTowerProjectile();
  const int count = projectile ? projectile->nProjectiles : 1;
  for (const Stat stat :
       {Stat::AttackPower, Stat::AttackSpeed, Stat::AttackRangeRadius, Stat::NTargets}) {
    // The projectile scales the tower's stat for display, with the sign dropped: a stat of 10 and
    // a multiplier of -1.5 show as 15. Without a projectile the stat is shown unscaled. The number
    // of shots is put in front of attack power alone.
    const float factor = projectile ? std::abs(projectile->GetStatMultiplierUI(stat)) : 1;
    std::string text =
        UtilsStats::GetStatValueUnitStringAuto(stat, stats->GetStat(stat) * factor, true);
    if (stat == Stat::AttackPower) text = Times(count, text);
    SetRowValue(Row(block, stat), text);
  }
  SetRowValue(Row(block, Stat::AreaOfEffectType), AreaText(projectile.Get(), *stats));

  const std::string name = GetStatusEffectName(projectile);
  if (name.empty()) {
    if (const auto status = block->Find("StatusEffect")) status->SetActive(false);
    SetRowIcon(Row(block, Stat::AttackPower), Sprite::Find("StatIconsPainted/AttackPower"));
    return;
  }
  const auto status = ShowStatusRow(block, name);
  if (!status) return;
  SetRowValue(status, StatusRowValue(name, [&](Stat stat) {
                return Times(count,
                             UtilsStats::GetStatValueUnitString(stat, stats->GetStat(stat), 0, 1));
              }));
  // The panel's own block asks for the tooltip. Upgrade cards do not, since they fill this block
  // only as a base to write over.
  if (!withTooltip) return;
  const auto icon = status->Find("Icon");
  if (const auto tooltip = icon ? icon->GetComponent<TooltipTrigger>() : nullptr) {
    const bool heals = name == "Healing";
    tooltip->SetText("TitleText",
                     LocalizationTables::Get("KeyWords", heals ? "Heal" : "SE." + name));
    tooltip->SetText("BodyText", LocalizationTables::Get(
                                     "Descriptions", heals ? "Projectile.HealingArrow.Description"
                                                           : "SE." + name + ".Description"));
  }
}

void TowerUI::FillUpgradeStats(const Ref<SceneObject>& block, const BuildingNode& node,
                               const TowerUpgradeSO& upgrade) const {
  if (!block) return;
  // The current tower's figures go in first, and the code below overwrites only the rows that the
  // upgrade changes. Untouched rows therefore keep the present value in the plain colour.
  FillCurrentTowerStats(block, node, false);
  const auto tower = node.GetTowerTransform();
  const auto stats = tower ? tower->GetComponent<StatsSystem>() : nullptr;
  if (!stats) return;
  const Ref<ProjectileSO> current = node.GetTowerProjectile();
  const int currentCount = current ? current->nProjectiles : 1;
  for (const Stat stat :
       {Stat::AttackPower, Stat::AttackSpeed, Stat::AttackRangeRadius, Stat::NTargets}) {
    const float additive = upgrade.GetAdditiveModifiers(stat);
    float multiplier = std::abs(upgrade.GetProjectileMultiplier(stat));
    if (upgrade.GetNProjectiles() == currentCount) multiplier *= static_cast<float>(currentCount);
    // A stat without an additive change is skipped. Attack power is the exception, because a
    // projectile multiplier other than 1 changes it even when nothing is added.
    if (additive == 0 && !(stat == Stat::AttackPower && multiplier != 1)) continue;
    const float currentFactor = current ? std::abs(current->GetStatMultiplierUI(stat)) : 1;
    const float value = multiplier * currentFactor * stats->GetStatWithAdditive(stat, additive);
    std::string text = UtilsStats::GetStatValueUnitStringAuto(stat, value, true);
    if (stat == Stat::AttackPower) {
      text = Times(std::max(currentCount, upgrade.GetNProjectiles()), text);
    }
    const bool better = UtilsStats::IsPositiveValueStat(stat, additive, multiplier);
    SetRowValue(
        Row(block, stat),
        Coloured(better ? UtilsClass::ColorStatsPositive : UtilsClass::ColorStatsNegative, text));
  }
  // A new shot may burst where the old one struck one foe, or the other way round.
  if (upgrade.newProjectile) {
    // Both areas include the same splash stat, so a difference comes from the projectiles alone.
    // Going from a radius of 1.5 to a single-target shot, with no splash stat, compares 0 with 1.5
    // and shows the single-target text in the negative colour.
    const float now = AreaOf(current.Get(), *stats);
    const float next = AreaOf(upgrade.newProjectile.Get(), *stats);
    if (next != now) {
      SetRowValue(
          Row(block, Stat::AreaOfEffectType),
          Coloured(next > now ? UtilsClass::ColorStatsPositive : UtilsClass::ColorStatsNegative,
                   AreaText(upgrade.newProjectile.Get(), *stats)));
    }
  }
  block->SetActive(false);

  const Ref<ProjectileSO> next = upgrade.newProjectile;
  // Without a new projectile the name is empty, and the status row stays as
  // `FillCurrentTowerStats` left it.
  const std::string name = GetStatusEffectName(next);
  if (name.empty()) return;
  const auto status = ShowStatusRow(block, name);
  if (!status) return;
  const std::string value = StatusRowValue(
      name, [&](Stat stat) { return Times(next->nProjectiles, upgrade.GetStatValueString(stat)); });
  // Taunt has no power of its own, and shows its row with no value.
  SetRowValue(status, value.empty() ? "" : Coloured(UtilsClass::ColorStatsPositive, value));
}

}  // namespace keepward
