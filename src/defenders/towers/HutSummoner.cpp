/*
 * Keeps a small squad out on the road. Update first drops the units that have fallen, then counts
 * down the rest, sends at most one new unit and walks the idle ones to their places, so the later
 * steps work on a list of living units. The guard post is worked out once and shared by the code
 * that places them. The hut's upgrade options settle a unit's kind, level and size when it is
 * sent; units already out are not set up again.
 */
#include "defenders/towers/HutSummoner.h"

#include <algorithm>
#include <cmath>

#include "core/health/HealthSystem.h"
#include "core/movement/Mover.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/SummonSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/summons/SummonerVFXManager.h"
#include "defenders/towers/TowerAttack.h"
#include "defenders/towers/TowerUpgradesCollection.h"
#include "engine/scene/Time.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

namespace {

/// How finely the road is searched for a post.
constexpr float kPostSampling = 0.25f;

/// The point of the segment from `a` to `b` nearest to `point`.
Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float lengthSquared = glm::dot(along, along);
  // Two equal ends leave no length to divide by below.
  if (lengthSquared <= 0) return a;
  // The clamp keeps the result on the segment: from (0, 0) to (4, 0), the point (6, 3) gives t =
  // 24 / 16 = 1.5, cut to 1, which is the end (4, 0).
  const float t = std::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f);
  return a + along * t;
}

}  // namespace

void HutSummoner::Awake() {
  stats = GetComponent<StatsSystem>();
  upgrades = GetComponent<TowerUpgradesCollection>();
}

std::vector<Ref<SceneObject>> HutSummoner::GetUnits() const {
  std::vector<Ref<SceneObject>> out;
  for (const Unit& unit : units) {
    if (unit.object && unit.object->IsActiveInHierarchy() && unit.health &&
        !unit.health->IsDead()) {
      out.push_back(unit.object);
    }
  }
  return out;
}

// Starts from the first listed kind. Nothing breaks out of the loops, so a later matching option
// replaces an earlier one.
Ref<SummonSO> HutSummoner::GetSummonKind() const {
  if (summons.empty()) return nullptr;
  Ref<SummonSO> kind = summons.front();
  if (!upgrades) return kind;
  // The latest branch decides: an option whose branch id holds a kind's id sends that kind.
  for (const Ref<TowerUpgradeSO>& option : upgrades->GetTowerUpgrades()) {
    if (!option || option->towerId.empty()) continue;
    for (const Ref<SummonSO>& candidate : summons) {
      if (candidate && option->towerId.find(candidate->GetId()) != std::string::npos) {
        kind = candidate;
      }
    }
  }
  return kind;
}

// Takes the highest level, not the sum or the last: options of levels 2 and 3 give 3.
int HutSummoner::GetHutLevel() const {
  int level = 1;
  if (upgrades) {
    for (const Ref<TowerUpgradeSO>& option : upgrades->GetTowerUpgrades()) {
      if (option) level = std::max(level, option->GetLevel());
    }
  }
  return level;
}

// The scales do not add up: options with 0.2 and 0.3 give 0.3, and none gives 0.
float HutSummoner::BerserkerScale() const {
  float scale = 0;
  if (upgrades) {
    for (const Ref<TowerUpgradeSO>& option : upgrades->GetTowerUpgrades()) {
      if (option) scale = std::max(scale, option->berserkerPctScale);
    }
  }
  return scale;
}

Vec2 HutSummoner::NodePosition() const {
  // The plot lies beside the hut, under the same slot.
  if (const auto slot = Owner().Parent()) {
    if (const auto node = slot->Find("BuildNode")) return node->Position();
  }
  return Position();
}

// The first call decides. Later calls return the same point, even when the hut's range has changed
// since.
Vec2 HutSummoner::GetPost() {
  if (post) return *post;
  const Vec2 node = NodePosition();
  // A tenth of the range is held back: a range of 3 gives a reach of 2.7. Without stats the reach
  // is 0.
  const float reach = stats ? stats->GetStat(Stat::AttackRangeRadius) * 0.9f : 0;
  // The nearest point of the road that leaves the hut itself in sight, within reach.
  std::optional<Vec2> best;
  // Drops points that are too close or out of reach and keeps the nearest of the others; between
  // equal distances the first one found stays.
  const auto consider = [&](Vec2 candidate) {
    const float distance = Distance(node, candidate);
    if (distance < minPostDistance || distance > reach) return;
    if (!best || distance < Distance(node, *best)) best = candidate;
  };
  const auto map = Owner().GetComponentInParent<ProceduralMapsGenerator>();
  const auto paths = map ? map->GetWaypointsPathsList() : std::nullopt;
  if (paths) {
    for (const auto& path : *paths) {
      for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1];
        const Vec2 to = path[i];
        // The exact nearest point may be refused for lying within minPostDistance; the samples
        // below then offer points farther along the same segment.
        consider(NearestOnSegment(node, from, to));
        // Rounding up keeps the gaps at 0.25 or less: a segment of length 1.1 is walked in 5 steps
        // of 0.22.
        const int steps = static_cast<int>(std::ceil(Distance(from, to) / kPostSampling));
        for (int step = 0; step <= steps; ++step) {
          consider(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
      }
    }
  }
  post = best ? *best : node + postOffset;
  CustomDebug::Log("A hut at {:.2f}, {:.2f} guards the road at {:.2f}, {:.2f}", node.x, node.y,
                   post->x, post->y);
  return *post;
}

// Lines the units up in a row centred on the post. With a spacing of 0.5, three units stand at
// -0.5, 0 and 0.5; once one falls, the other two close up to -0.25 and 0.25. Reads `post`
// directly, so it must be set before.
Vec2 HutSummoner::PlaceOf(int index) const {
  const int count = std::max(1, static_cast<int>(units.size()));
  const float shift = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * postSpacing;
  return *post + Vec2(shift, 0);
}

void HutSummoner::Update() {
  ForgetFallenUnits();
  if (restTimer > 0) restTimer -= Time::Delta();
  const int wanted = stats ? static_cast<int>(stats->GetStat(Stat::NTargets)) : 0;
  // Sending starts no rest, so a new hut with an NTargets of 3 and an enemy in reach fills up over
  // three updates.
  if (static_cast<int>(units.size()) < wanted && restTimer <= 0 && HasEnemyInReach()) SendUnit();
  SendIdleUnitsToTheirPlaces();
}

// A loss sets the rest anew, even when one is already running.
void HutSummoner::ForgetFallenUnits() {
  const size_t fallen = std::erase_if(units, [](const Unit& unit) {
    return !unit.object || !unit.object->IsActiveInHierarchy() || !unit.health ||
           unit.health->IsDead();
  });
  if (fallen == 0) return;
  // A faster hut is quicker to send the next one.
  const float speed = stats ? stats->GetStat(Stat::AttackSpeed) : 1;
  // With a restTime of 4, a speed of 2 rests 2 seconds. The floor of 0.1 rules out a division by
  // zero and limits the rest to 40 seconds.
  restTimer = restTime / std::max(speed, 0.1f);
}

// The hut does no search of its own; it goes by the targets that the TowerAttack components below
// it hold.
bool HutSummoner::HasEnemyInReach() const {
  for (const Ref<TowerAttack>& keeper : Owner().GetComponentsInChildren<TowerAttack>()) {
    if (keeper->IsTargetAlive()) return true;
  }
  return false;
}

void HutSummoner::SendUnit() {
  const auto pool = SummonPoolManager::Instance;
  const auto kind = GetSummonKind();
  if (!pool || !kind) return;
  // Called to fill `post`, which PlaceOf needs once the unit is listed; the returned point is not
  // used here.
  GetPost();
  const auto unit = pool->GetSummon(kind, NodePosition() + doorOffset);
  SetUpUnit(*unit, *kind);
  units.push_back({unit, unit->GetComponent<HealthSystem>()});
  CustomDebug::Log("A hut sends a {} to the road", kind->GetId());
}

// The order counts: InitializeSummon comes before the amounts, UpdateStats after the last of them,
// and Revive once the new HP is in.
void HutSummoner::SetUpUnit(SceneObject& unit, const SummonSO& kind) const {
  const int levelsAbove = GetHutLevel() - 1;
  if (const auto mods = unit.GetComponent<SummonStatModifiers>()) {
    mods->InitializeSummon();
    // Only these three grow with the hut: at level 3, a base of 50 with 10 per level gives 50 + 2
    // * 10 = 70. The stats in the next loop stay at the kind's base.
    for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::Armor}) {
      mods->ApplyAdditiveStatsSummons(
          stat,
          kind.GetBaseStat(stat) + static_cast<float>(levelsAbove) * kind.GetPerLevelStat(stat));
    }
    for (const Stat stat : {Stat::AttackSpeed, Stat::MovementSpeed, Stat::AttackRangeRadius}) {
      mods->ApplyAdditiveStatsSummons(stat, kind.GetBaseStat(stat));
    }
    // They notice what the hut reaches.
    mods->ApplyAdditiveStatsSummons(Stat::SetTargetRadius,
                                    stats ? stats->GetStat(Stat::AttackRangeRadius) : 0);
    mods->UpdateStats();
  }
  if (const auto health = unit.GetComponent<HealthSystem>()) health->Revive();
  if (const auto timer = unit.GetComponent<AutoDestroyInTime>()) timer->SetDestroyDelay(lifetime);
  // A pooled unit may come from a skill that made it bigger: first its own size again.
  if (const auto looks = unit.GetComponent<SummonerVFXManager>()) looks->RemoveEffects();
  // Multiplies the scale the unit has now: a berserker scale of 0.2 makes it 1.2 times as big. On
  // a unit still enlarged from an earlier use this would compound to 1.44.
  unit.SetLocalScale(unit.LocalScale() * (1 + BerserkerScale()));
}

// Uses each unit's object unchecked, so it has to follow ForgetFallenUnits within the same Update.
void HutSummoner::SendIdleUnitsToTheirPlaces() {
  if (!post) return;
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& unit = units[i];
    const auto attack = unit.object->GetComponent<HeroAttack>();
    // A unit that fights or chases is left alone, since an order to move would call it away from
    // its enemy.
    if (attack && (attack->IsTargetAlive() || attack->IsChasing())) continue;
    const auto mover = unit.object->GetComponent<Mover>();
    if (!mover || mover->IsMoving()) continue;
    const Vec2 place = PlaceOf(static_cast<int>(i));
    // The tolerance spares a unit that stopped just short of its place a new order on every
    // update.
    if (Distance(unit.object->Position(), place) > 0.15f) mover->MoveTo(place);
  }
}

void HutSummoner::OnDestroy() {
  // A sold hut's warriors fall where they stand. Those already back in their pool, and all of them
  // when the level is torn down with the hut, are out of play and have nothing left to fall.
  for (const Unit& unit : units) {
    if (unit.object && !unit.object->IsDoomed() && unit.object->IsActiveInHierarchy() &&
        unit.health && !unit.health->IsDead()) {
      unit.health->KillRaise();
    }
  }
  units.clear();
}

}  // namespace keepward
