/*
 * Runs one building place: it opens the tower menu on a press, puts up the chosen tower, applies
 * upgrades to it and clears it away again. The node keeps the state, such as level and projectile
 * upgrade, while the tower is a separate object reached through buildingSpawn. UpgradeTower
 * changes the tower first, then the projectile, then the number of units, so that each step works
 * on the shooters the one before it left. Tower parts and units are found by name, so those names
 * have to survive an upgrade.
 */
#include "defenders/towers/BuildingNode.h"

#include "battle_ui/towers/ShowRangeIndicator.h"
#include "battle_ui/towers/TowerUI.h"
#include "core/data/ProjectileSO.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "core/feedback/PointerHover.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/towers/TowerAttack.h"
#include "defenders/towers/TowerUpgradesCollection.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/Template.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/feedback/HighlightOutline2.h"

namespace keepward {
namespace {

constexpr float kZeroPosition = 1e-10f;

void Play(const Ref<FeedbackPlayer>& feedback) {
  if (feedback) feedback->Play();
}

// Compares the squared length, so a position within 0.00001 of the origin counts as not given. An
// upgrade therefore cannot ask for the exact origin.
bool IsSet(Vec2 position) { return SquaredLength(position) >= kZeroPosition; }

/// The shooters of a tower, without those on their way out.
std::vector<Ref<TowerAttack>> Shooters(const SceneObject& tower) {
  std::vector<Ref<TowerAttack>> shooters;
  for (const Ref<TowerAttack>& attack : tower.GetComponentsInChildren<TowerAttack>()) {
    if (!attack->GetObject()->IsDoomed()) shooters.push_back(attack);
  }
  return shooters;
}

void SetSprite(const SceneObject& tower, std::string_view part, const Sprite& sprite) {
  // An upgrade without a sprite for this part leaves its picture as it is.
  if (!sprite) return;
  if (const auto found = tower.Find(part)) {
    if (const auto renderer = found->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
  }
}

void Tint(const SceneObject& tower, std::string_view part, Color color) {
  if (const auto found = tower.Find(part)) {
    if (const auto renderer = found->GetComponent<SpriteRenderer>()) renderer->color = color;
  }
}

}  // namespace

void BuildingNode::Awake() {
  managerUI = UIManager::Instance;
  towerUI = FindOfType<TowerUI>(Inactive::Include);
  pointerHover = GetComponent<PointerHover>();
  nodeSprite = GetComponent<SpriteRenderer>();
  level = 0;
  isBuilt = false;
  projectileUpgrade = nullptr;
  position = Position();
}

// The pointer

bool BuildingNode::HandlePlayerInteraction() {
  // A standing tower answers the pointer with its outline and range; otherwise the node plays its
  // own hover feedback.
  if (isBuilt && buildingSpawn) {
    if (highlightOutline) highlightOutline->HighlightObject();
    if (aoeIndicator) aoeIndicator->StartEffect();
  } else if (pointerHover && onHoverBuildingNodeFeedback) {
    pointerHover->OnObjectPointed(onHoverBuildingNodeFeedback);
  }
  const auto input = GameInput::Instance;
  const bool menuOpen = UIManager::Instance && UIManager::Instance->IsInFakeUI();
  // The pointer's feedback has been shown by now even when the press is not taken. True is
  // returned only when the press was passed on.
  if (!input || !input->IsPressingInteract() || menuOpen) return false;
  BuildUpgradeTower();
  return true;
}

void BuildingNode::HandlePlayerStopInteraction() {
  if (pointerHover && onHoverBuildingNodeFeedback) {
    pointerHover->OnObjectUnpointed(onHoverBuildingNodeFeedback);
  }
}

void BuildingNode::BuildUpgradeTower() {
  Play(onClickBuildingFeedack);
  if (UIManager::Instance && UIManager::Instance->IsInUI()) return;
  // The menu may not have been there when the node woke, so it is looked for again.
  if (!towerUI) towerUI = FindOfType<TowerUI>(Inactive::Include);
  if (!towerUI) {
    CustomDebug::Log("There is no tower menu for the node at {:.2f}, {:.2f}", position.x,
                     position.y);
    return;
  }
  if (isBuilt) {
    towerUI->InitialiseUpgradeTowerUI(buildingType, level, currentTowerId, Position());
  } else {
    towerUI->InitialiseBuildTowerUI(Position());
  }
}

// Building and selling

void BuildingNode::UpdateBuildingType(Ref<BuildingTypeSO> type) {
  Play(onBuildTowerFeedack);
  if (DamagePopupsSpawner::Instance && type) {
    // The cost is negated, so that a price of 100 appears as -100.
    DamagePopupsSpawner::Instance->SpawnResourcesSpent(Position(),
                                                       -static_cast<float>(type->GetCost()));
  }
  buildingType = type;
  isBuilt = static_cast<bool>(type);
  // A type without a prefab still marks the node as built, which is why other methods test
  // buildingSpawn as well as isBuilt.
  if (!type || !type->prefab) return;

  const Ref<SceneObject> slot = Owner().Parent();
  // The tower becomes a child of the node's parent, beside the node and not under it, and stands
  // at the parent's position. Without a parent it stands at the node's own.
  buildingSpawn = Instantiate(type->prefab, slot ? slot->Position() : Position(), slot, 0.0f);
  if (nodeSprite) nodeSprite->SetEnabled(false);
  highlightOutline = buildingSpawn->GetComponent<HighlightOutline2>();
  aoeIndicator = buildingSpawn->GetComponentInChildren<ShowRangeIndicator>(Inactive::Include);
}

void BuildingNode::ResetTower() {
  if (buildingSpawn) Destroy(buildingSpawn);
  if (nodeSprite) nodeSprite->SetEnabled(true);
  isBuilt = false;
  level = 0;
  buildingType = nullptr;
  currentTowerId.clear();
  buildingSpawn = nullptr;
  highlightOutline = nullptr;
  aoeIndicator = nullptr;
  // If this were kept, GetTowerProjectile would report the old tower's upgraded projectile for the
  // next tower built here.
  projectileUpgrade = nullptr;
  Play(onBuildTowerFeedack);
}

Ref<ProjectileSO> BuildingNode::GetTowerProjectile() const {
  if (!isBuilt || !buildingType) return nullptr;
  // The latest projectile upgrade wins over what the building type fires.
  if (projectileUpgrade) return projectileUpgrade->newProjectile;
  return buildingType->projectile;
}

void BuildingNode::ActivateRangeIndicatorUI() {
  if (isBuilt && aoeIndicator) aoeIndicator->StartEffectUI();
}

// Upgrading

void BuildingNode::UpgradeTower(Ref<TowerUpgradeSO> upgrade) {
  Play(onUpgradeTowerFeedack);
  if (DamagePopupsSpawner::Instance) {
    DamagePopupsSpawner::Instance->SpawnResourcesSpent(Position(),
                                                       -static_cast<float>(upgrade->GetCost()));
  }
  // An upgrade without an id leaves the tower with the id it had.
  if (!upgrade->towerId.empty()) currentTowerId = upgrade->towerId;
  level = upgrade->GetLevel();
  if (!buildingSpawn) {
    CustomDebug::Log("No tower stands at {:.2f}, {:.2f} to upgrade", position.x, position.y);
    return;
  }

  if (upgrade->ShouldModifyCurveHeight) {
    // Done before TryUpgradeTower, where a replacement shooter takes over the old one's shot
    // through CopyShotFrom.
    for (const auto& shooter : Shooters(*buildingSpawn)) {
      shooter->SetProjectileCurveHeight(upgrade->CurveHeight);
    }
  }
  TryUpgradeTower(*upgrade);
  TryUpgradeProjectile(upgrade);
  TryUpgradeNUnitsBerserker(*upgrade);
  if (const auto upgrades = buildingSpawn->GetComponent<TowerUpgradesCollection>()) {
    upgrades->AddUpgrade(upgrade);
  }
}

Ref<SceneObject> BuildingNode::FindAttackerUnit(const TowerUpgradeSO& upgrade) const {
  if (upgrade.attackerUnit.empty()) return nullptr;
  // Live direct children come first, because a replaced unit can still be among the children under
  // the same name. Find is the fallback when none of them matches.
  for (const Ref<SceneObject>& child : buildingSpawn->Children()) {
    if (child->Name() == upgrade.attackerUnit && !child->IsDoomed()) return child;
  }
  return buildingSpawn->Find(upgrade.attackerUnit);
}

void BuildingNode::TryUpgradeTower(const TowerUpgradeSO& upgrade) {
  const SceneObject& tower = *buildingSpawn;
  SetSprite(tower, "Tower", upgrade.towerSprite);
  SetSprite(tower, "Cover", upgrade.coverSprite);

  Ref<SceneObject> unit = FindAttackerUnit(upgrade);
  if (unit && upgrade.newShooterPrefab) {
    const Ref<TowerAttack> old = unit->GetComponent<TowerAttack>();
    // In the old one's place before it wakes, for what it shows as it wakes (a healer's ground).
    const Ref<SceneObject> replacement =
        Instantiate(upgrade.newShooterPrefab, unit->Position(), buildingSpawn);
    replacement->SetLocalPosition(unit->LocalPosition());
    // The next upgrade looks for its attacker by name, so the replacement has to answer to the old
    // one.
    replacement->SetName(unit->Name());
    if (const auto attack = replacement->GetComponent<TowerAttack>(); attack && old) {
      attack->CopyShotFrom(*old);
    }
    // Only now, after the position, name and shot have been read from the old unit. It may linger
    // as doomed, which Shooters and FindAttackerUnit allow for.
    Destroy(unit);
    RefreshOutline();
    unit = replacement;
  }
  if (unit) {
    if (const auto attack = unit->GetComponent<TowerAttack>())
      attack->UpdateProjectileSpawnPosition();
  }
  // The shift is relative, so the shifts of several upgrades add up. It comes before the check for
  // a unit, so the cover moves even when the upgrade names no attacker.
  if (upgrade.deltaCoverPositionY != 0) {
    if (const auto cover = tower.Find("Cover")) {
      cover->SetLocalPosition(cover->LocalPosition() + Vec2(0, upgrade.deltaCoverPositionY));
    }
  }
  if (!unit) return;
  // A given position wins over the shift. Without one, a unit at (0, 1) with a shift of (0, 0.3)
  // ends at (0, 1.3).
  if (IsSet(upgrade.unit1Pos)) {
    unit->SetLocalPosition(upgrade.unit1Pos);
  } else {
    unit->SetLocalPosition(unit->LocalPosition() +
                           Vec2(upgrade.deltaUnitPositionX, upgrade.deltaUnitPositionY));
  }
  // The unit has moved since the spawn position was last updated, so it is updated again.
  if (const auto attack = unit->GetComponent<TowerAttack>())
    attack->UpdateProjectileSpawnPosition();
}

void BuildingNode::TryUpgradeProjectile(Ref<TowerUpgradeSO> upgrade) {
  if (!upgrade->newProjectile) return;
  // Remembered for GetTowerProjectile. Upgrades without a projectile return above and leave the
  // earlier one in force.
  projectileUpgrade = upgrade;
  for (const auto& shooter : Shooters(*buildingSpawn)) {
    shooter->UpgradeProjectile(upgrade->newProjectile);
    if (!upgrade->newAnimatorController) continue;
    if (const auto animator = shooter->GetComponentInChildren<Animator>()) {
      animator->SetController(upgrade->newAnimatorController);
    }
  }
  if (const auto stone = buildingSpawn->Find("Stone")) {
    if (const auto renderer = stone->GetComponentInChildren<SpriteRenderer>()) {
      renderer->sprite = upgrade->newProjectile->sprite;
    }
  }
  if (upgrade->newProjectile->isHealer && aoeIndicator) aoeIndicator->ChangeAoEColorHeal();

  if (!upgrade->skinName.empty()) {
    for (const Ref<SkeletonView>& figure : buildingSpawn->GetComponentsInChildren<SkeletonView>()) {
      // A figure that does not take the skin is logged and passed over, and the others are still
      // dressed.
      if (!figure->SetInitialSkin(upgrade->skinName)) {
        CustomDebug::Log("Error setting skin: {} on {}", upgrade->skinName,
                         figure->GetObject()->Name());
        continue;
      }
      if (figure->GetObject()->GetComponentInParent<HighlightOutline2>()) {
        StartRoutine(RefreshOutlineNextFrame(figure->GetObject()));
      }
    }
    // The tower's outline is refreshed at once, and the routines started above refresh it again a
    // frame later.
    RefreshOutline();
  }
}

// Unit 1 is the original and the higher numbers are its copies. With no positions given, a unit at
// x = 0 and an offset of 0.5, unit 1 goes to -0.5, unit 2 to 0.5 and unit 3 to 1. Only units 1 and
// 2 can be given a position of their own.
Vec2 BuildingNode::GetNewUnitPosition(int n, const TowerUpgradeSO& upgrade, Vec2 currentPosition) {
  if (n == 1 && IsSet(upgrade.unit1Pos)) return upgrade.unit1Pos;
  if (n == 2 && IsSet(upgrade.unit2Pos)) return upgrade.unit2Pos;
  if (n == 1) return {currentPosition.x - upgrade.unitOffsetX, currentPosition.y};
  return {currentPosition.x + upgrade.unitOffsetX * static_cast<float>(n - 1), currentPosition.y};
}

void BuildingNode::TryUpgradeNUnitsBerserker(const TowerUpgradeSO& upgrade) {
  // Looked up afresh, because TryUpgradeTower may just have replaced the unit.
  const Ref<SceneObject> unit = FindAttackerUnit(upgrade);
  if (upgrade.NUnits > 0 && unit) {
    const Ref<TowerAttack> original = unit->GetComponent<TowerAttack>();
    float offset = 0;
    const Ref<SceneObject> projectileSprites = buildingSpawn->Find("ProjectileSprite");
    // NUnits counts the units to add, not the total: 2 makes copies number 2 and 3, so three units
    // stand in the end.
    for (int n = 2; n <= upgrade.NUnits + 1; ++n) {
      const Ref<SceneObject> copy = Instantiate(unit, buildingSpawn);
      copy->SetLocalPosition(GetNewUnitPosition(n, upgrade, unit->LocalPosition()));
      // A copy takes its shots from the unit, so that it fires what the tower fires now.
      if (const auto attack = copy->GetComponent<TowerAttack>()) {
        if (original) attack->CopyShotFrom(*original);
        attack->UpdateProjectileSpawnPosition();
      }
      // Grows with each copy, so the projectile pictures spread as the units do: with an offset of
      // 0.5 the first is shifted by 0.5 and the second by 1.
      offset += upgrade.unitOffsetX;
      if (projectileSpriteTransform && projectileSprites) {
        const Ref<SceneObject> picture = Instantiate(projectileSpriteTransform, projectileSprites);
        picture->SetLocalPosition(picture->LocalPosition() + Vec2(offset, 0));
      }
      if (copy->GetComponentInParent<HighlightOutline2>())
        StartRoutine(RefreshOutlineNextFrame(copy));
    }
    // The original moves last, since the copies' places are measured from where it stood.
    unit->SetLocalPosition(GetNewUnitPosition(1, upgrade, unit->LocalPosition()));
    if (original) original->UpdateProjectileSpawnPosition();
    if (projectileSpriteTransform) {
      // Also left until after the loop, because the copied pictures start from this one's
      // position.
      projectileSpriteTransform->SetLocalPosition(projectileSpriteTransform->LocalPosition() -
                                                  Vec2(upgrade.unitOffsetX, 0));
    }
    RefreshOutline();
  }

  // Either a change of size or a colour is enough to make this a berserker upgrade.
  const bool berserker = upgrade.berserkerPctScale != 0 || !upgrade.berserkerColour.empty();
  if (!berserker || upgrade.attackerUnit.empty()) return;
  if (unit) {
    // Comes after the copying, so copies made by this same upgrade keep the size the unit had. A
    // share of 0.3 makes the unit 1.3 times as large, and a second such upgrade multiplies that
    // again.
    unit->SetLocalScale(unit->LocalScale() * (1 + upgrade.berserkerPctScale));
    StartRoutine(SwitchOnAuraNextFrame(unit));
  }
  if (upgrade.berserkerProjectile) {
    for (const auto& shooter : Shooters(*buildingSpawn)) {
      shooter->OverrideProjectile(upgrade.berserkerPctScale, Color::White(), true);
    }
  }
  if (!upgrade.berserkerColour.empty()) {
    const Color colour = UtilsClass::GetColorFromString(upgrade.berserkerColour);
    // Tint passes over parts that a tower does not have, so one list serves towers with and
    // without a second cover.
    for (const std::string_view part : {"Tower", "Cover", "Cover2"})
      Tint(*buildingSpawn, part, colour);
  }
  if (projectileSpriteTransform) {
    projectileSpriteTransform->SetLocalScale(projectileSpriteTransform->LocalScale() *
                                             (1 + upgrade.berserkerPctScale));
    if (const auto aura = projectileSpriteTransform->Find("Aura")) aura->SetActive(true);
  }
  RefreshOutline();
}

void BuildingNode::RefreshOutline() {
  if (highlightOutline) highlightOutline->UpdateRenderer();
}

Routine BuildingNode::RefreshOutlineNextFrame(Ref<SceneObject> unit) {
  co_await NextFrame();
  // The unit may have been destroyed during the frame waited.
  if (!unit) co_return;
  if (const auto outline = unit->GetComponentInParent<HighlightOutline2>())
    outline->UpdateRenderer();
}

Routine BuildingNode::SwitchOnAuraNextFrame(Ref<SceneObject> unit) {
  co_await NextFrame();
  if (!unit) co_return;
  // The aura may sit under the unit's "CharacterGFX" child or directly under the unit, so both
  // places are tried, and a unit without one is left as it is.
  Ref<SceneObject> aura = unit->Find("CharacterGFX/Aura");
  if (!aura) aura = unit->Find("Aura");
  if (aura) aura->SetActive(true);
}

}  // namespace keepward
