/*
 * Moves summon units between a waiting queue for their kind and the battlefield. InitializeScene
 * fills the queues, GetSummon takes from the front or makes a unit when none waits, and
 * ReturnSummonToPool puts units in at the back. Units that are out are in no list: they are found
 * among the manager's children by being active and not dead. Saving numbers them, and a restore
 * uses the same numbers to give each unit's parts their own values back.
 */
#include "defenders/summons/SummonPoolManager.h"

#include "core/contracts/ISaveableId.h"
#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/SummonHolder.h"
#include "engine/content/Template.h"
#include "engine/platform/Failure.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr std::string_view kActiveSummons = "activeSummons";

using SavedSummon = std::tuple<std::string, int, Vec2>;

// The number makes the key prefix, and a part adds its own ending: unit 3's lifetime is stored
// under "summon3_destroyDelay". Saving and loading must therefore pass the same number for the
// same unit.
void ForEachSaveablePart(SceneObject& unit, int n, void (ISaveableId::*call)(const std::string&)) {
  const std::string id = fmt::format("summon{}", n);
  for (const auto& part : unit.GetComponents<ISaveableId>()) ((*part).*call)(id);
}

// A unit without a HealthSystem counts as alive.
bool IsDead(const SceneObject& unit) {
  const auto health = unit.GetComponent<HealthSystem>();
  return health && health->IsDead();
}

}  // namespace

void SummonPoolManager::Awake() {
  Instance = this;
  summonPool.clear();
}

void SummonPoolManager::CheckContent() const {
  for (const auto& summon : summons) {
    if (!summon) throw Failure("SummonPoolManager lists an empty kind");
  }
  if (poolSize < 0) throw Failure("SummonPoolManager's poolSize is negative");
}

Routine SummonPoolManager::InitializeScene() {
  for (const auto& summon : summons) InitializePoolForSummon(summon);
  co_await NextFrame();
}

void SummonPoolManager::InitializePoolForSummon(const Ref<SummonSO>& summon) {
  std::deque<Ref<SceneObject>> queue;
  for (int i = 0; i < poolSize; ++i) {
    const auto made = InstantiateNewSummon(summon);
    Park(*made);
    queue.push_back(made);
  }
  summonPool[summon] = std::move(queue);
}

Ref<SceneObject> SummonPoolManager::InstantiateNewSummon(const Ref<SummonSO>& summon) {
  return Instantiate(summon->GetSummonPrefab(), poolParkingLocation, GetObject());
}

void SummonPoolManager::Park(SceneObject& summon) const {
  summon.SetActive(false);
  summon.SetPosition(poolParkingLocation);
}

Ref<SceneObject> SummonPoolManager::GetSummon(const Ref<SummonSO>& summon, Vec2 position) {
  CustomDebug::Log("A {} is summoned", summon->GetId());
  Ref<SceneObject> unit;
  auto pool = summonPool.find(summon);
  if (pool == summonPool.end()) {
    CustomDebug::Log("A new summon type: {} has no pool yet", summon->GetId());
    unit = InstantiateNewSummon(summon);
    // Indexing creates an empty queue for the kind. Without it ReturnSummonToPool would find no
    // pool for this unit and destroy it.
    summonPool[summon];
  } else if (!pool->second.empty()) {
    unit = pool->second.front();
    pool->second.pop_front();
  } else {
    CustomDebug::Log("Every {} is out, so one more is made", summon->GetId());
    unit = InstantiateNewSummon(summon);
  }
  // Hit points and stats are not reset here; that is the work of
  // SummonStatModifiers::InitializeSummon.
  unit->SetActive(true);
  unit->SetPosition(position);
  // Raised for restored units too, since LoadStateStart also comes through here.
  OnSummoned.Raise();
  return unit;
}

void SummonPoolManager::ReturnSummonToPool(const Ref<SceneObject>& summon) {
  const auto holder = summon->GetComponent<SummonHolder>();
  const auto kind = holder ? holder->GetSummon() : nullptr;
  CustomDebug::Log("A {} goes back to its pool", kind ? kind->GetId() : "summon");
  summon->SetActive(false);
  const auto pool = kind ? summonPool.find(kind) : summonPool.end();
  // A unit without a kind, or of a kind that has no queue, has nowhere to wait.
  if (pool == summonPool.end()) {
    Destroy(summon);
    return;
  }
  // A unit that is already waiting must not be handed out twice.
  if (std::ranges::count(pool->second, summon)) return;
  summon->SetPosition(poolParkingLocation);
  pool->second.push_back(summon);
}

std::vector<Ref<SceneObject>> SummonPoolManager::GetAllActiveSummons() const {
  std::vector<Ref<SceneObject>> active;
  for (const auto& child : Owner().Children()) {
    // A fallen summon stays active while its death clip plays, so being active is not enough.
    if (child->IsActiveSelf() && !IsDead(*child)) active.push_back(child);
  }
  return active;
}

Ref<SummonSO> SummonPoolManager::FindSummon(std::string_view summonId) const {
  const auto found = std::ranges::find_if(
      summons, [summonId](const Ref<SummonSO>& summon) { return summon->GetId() == summonId; });
  return found == summons.end() ? nullptr : *found;
}

int SummonPoolManager::GetCurrentPoolSize(const Ref<SummonSO>& summon) const {
  const auto pool = summonPool.find(summon);
  return pool == summonPool.end() ? 0 : static_cast<int>(pool->second.size());
}

void SummonPoolManager::SaveState() {
  std::vector<SavedSummon> activeSummons;
  for (const auto& child : GetAllActiveSummons()) {
    const auto holder = child->GetComponent<SummonHolder>();
    if (!holder || !holder->GetSummon()) continue;
    // Skipped units take no number: if the second of three has no kind, the other two are saved as
    // 1 and 2.
    const int n = static_cast<int>(activeSummons.size()) + 1;
    activeSummons.emplace_back(holder->GetSummon()->GetId(), n, child->Position());
    ForEachSaveablePart(*child, n, &ISaveableId::SaveState);
  }
  SaveStore::Save(kActiveSummons, activeSummons);
}

void SummonPoolManager::LoadStateStart() {
  const auto activeSummons = SaveStore::Load(kActiveSummons, std::vector<SavedSummon>());
  for (const auto& [summonId, n, position] : activeSummons) {
    const auto kind = FindSummon(summonId);
    // A kind that this scene does not know is left out, and the rest come back.
    if (!kind) {
      CustomDebug::Log("A saved summon of unknown kind '{}' is left out", summonId);
      continue;
    }
    const auto unit = GetSummon(kind, position);
    // The saved number is used, not the place in the loop, so leaving out unit 1 still lets unit 2
    // read the "summon2" keys.
    ForEachSaveablePart(*unit, n, &ISaveableId::LoadState);
    // A unit that is dead once its parts are loaded goes straight back to waiting.
    if (IsDead(*unit)) ReturnSummonToPool(unit);
  }
}

}  // namespace keepward
