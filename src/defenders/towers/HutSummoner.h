#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;
class StatsSystem;
class SummonSO;
class TowerUpgradesCollection;

/// Sends a barbarian hut's warriors onto the road. While its keeper has an enemy in reach, the hut
/// keeps as many of them out as its NTargets, taken from the summons' pools: the first kind of
/// `summons`, or the one whose id its branch names (a Valkyrie branch sends Valkyries). They stand
/// guard at a post on the nearest road within reach and fight what comes near, with their kind's
/// numbers grown by the hut's level, and bigger when a berserker option grew the hut's keeper. A
/// warrior lives until it is killed or its time is up; then it falls with its death clip and goes
/// back to its pool, and the hut sends another once it has rested. Selling the hut ends them all.
class HutSummoner final : public Component {
 public:
  /// Those out now and alive, in the order they were sent.
  std::vector<Ref<SceneObject>> GetUnits() const;
  /// Where they stand guard: the nearest point of its map's road within the hut's reach that is not
  /// right at the hut.
  Vec2 GetPost();
  /// The kind that the hut's branch sends.
  Ref<SummonSO> GetSummonKind() const;
  /// The highest level of the options applied to the hut, 1 without any.
  int GetHutLevel() const;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  struct Unit {
    Ref<SceneObject> object;
    Ref<HealthSystem> health;
  };

  void ForgetFallenUnits();
  bool HasEnemyInReach() const;
  void SendUnit();
  void SetUpUnit(SceneObject& unit, const SummonSO& kind) const;
  void SendIdleUnitsToTheirPlaces();
  Vec2 PlaceOf(int index) const;
  Vec2 NodePosition() const;
  float BerserkerScale() const;

  /// The kinds it can send; the first unless the branch names another.
  std::vector<Ref<SummonSO>> summons;
  /// Seconds that a warrior stays out.
  float lifetime = 20;
  /// Seconds before a fallen warrior is replaced, at an AttackSpeed of 1; faster huts rest less.
  float restTime = 4;
  /// Sideways distance between the warriors at their post.
  float postSpacing = 0.5f;
  /// A post is no nearer its plot than this, so that its warriors do not hide the hut.
  float minPostDistance = 1.2f;
  /// The post of a hut that finds no road in reach, from its plot.
  Vec2 postOffset{0, -0.9f};
  /// How far in front of the hut a warrior comes out.
  Vec2 doorOffset{0, -0.6f};

  Ref<StatsSystem> stats;
  Ref<TowerUpgradesCollection> upgrades;
  std::vector<Unit> units;
  float restTimer = 0;
  std::optional<Vec2> post;

  DESIGNER_FIELDS(HutSummoner, summons, lifetime, restTime, postSpacing, minPostDistance,
                  postOffset, doorOffset)
};

}  // namespace keepward
