/*
 * Splits experience into pick-ups and recycles them through one queue per denomination, keyed by
 * the denomination's maximum. Awake prepares the queues and templates, InitializeScene fills the
 * queues, and spawning or loading takes from them. Pick-ups come back through ReturnToPool,
 * switched off and moved to the parking place.
 */
#include "enemies/pickups/XPDropsPoolManager.h"

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "enemies/pickups/XPDrop.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr std::string_view kActiveXPDrops = "activeXPDrops";

std::string PrefixOf(int n) { return fmt::format("xpDrop{}", n); }

}  // namespace

void XPDropsPoolManager::Awake() {
  Instance = this;
  for (const XPDropData& data : xpDropTypeList) {
    // The bare lookup creates an empty queue for the denomination.
    xpDropPool[data.maxXPProvided];
    xpDropTemplates[data.maxXPProvided] = data.xpDropTemplate;
  }
  // AssignRightDropsAndExp walks this list as it stands and relies on the largest maximum coming
  // first.
  std::ranges::stable_sort(xpDropTypeList, std::greater{}, &XPDropData::maxXPProvided);
}

void XPDropsPoolManager::CheckContent() const {
  std::vector<int> ids;
  for (const XPDropData& data : xpDropTypeList) {
    // A minimum of at least 1 lets the splitting loop end: with 0 it would still run when nothing
    // is left.
    if (data.minXPProvided < 1) throw Failure("a pick-up must be worth at least 1");
    if (data.maxXPProvided < data.minXPProvided)
      throw Failure("a pick-up's maximum is below its minimum");
    // The maximum is the key of both maps, so two kinds sharing one would also share a queue and a
    // template.
    if (std::ranges::count(ids, data.maxXPProvided)) {
      throw Failure(fmt::format("two kinds of pick-up have the maximum {}", data.maxXPProvided));
    }
    if (!data.xpDropTemplate) throw Failure("a kind of pick-up has no template");
    ids.push_back(data.maxXPProvided);
  }
}

Routine XPDropsPoolManager::InitializeScene() {
  InitializePool();
  co_return;
}

void XPDropsPoolManager::InitializePool() {
  for (const XPDropData& data : xpDropTypeList) {
    for (int i = 0; i < data.xpDropPoolSize; ++i) {
      const auto drop = MakeDrop(data.maxXPProvided);
      Park(*drop);
      xpDropPool[data.maxXPProvided].push_back(drop);
    }
  }
}

Ref<XPDrop> XPDropsPoolManager::MakeDrop(int xpMaxDropId) {
  // New pick-ups become children of this object, which is where SaveState looks for them.
  const auto made = Instantiate(xpDropTemplates[xpMaxDropId], poolParkingLocation, GetObject());
  return made->GetComponent<XPDrop>();
}

void XPDropsPoolManager::Park(XPDrop& drop) const {
  drop.GetObject()->SetActive(false);
  drop.GetObject()->SetPosition(poolParkingLocation);
}

std::vector<XPDropsPoolManager::Drop> XPDropsPoolManager::AssignRightDropsAndExp(
    int expProvided) const {
  std::vector<Drop> drops;
  int left = expProvided;
  // One of the largest denomination that fits, at its full worth.
  for (const XPDropData& data : xpDropTypeList) {
    if (data.maxXPProvided > left) continue;
    drops.push_back({data.maxXPProvided, data.maxXPProvided});
    left -= data.maxXPProvided;
    break;
  }
  for (const XPDropData& data : xpDropTypeList) {
    // With kinds of 6 to 20 and 1 to 5, an amount of 47 gives 20 from the first loop, then 20 and
    // 7 of the large kind here. An amount of 15 gives a 5 first, and the remaining 10 becomes one
    // pick-up of the large kind.
    while (left >= data.minXPProvided) {
      const int worth = std::min(data.maxXPProvided, left);
      drops.push_back({data.maxXPProvided, worth});
      left -= worth;
    }
  }
  return drops;
}

void XPDropsPoolManager::SpawnXPDrop(Vec2 position, int expProvided) {
  PositionSetUpXPDrops(position, AssignRightDropsAndExp(expProvided));
}

void XPDropsPoolManager::PositionSetUpXPDrops(Vec2 position, const std::vector<Drop>& drops) {
  for (const Drop& drop : drops) {
    const Vec2 scatter = Random::InsideUnitCircle() * spawnRadius;
    GetDropXPType(drop.xpMaxDropId)->SetUp(position + scatter, drop.xpMaxDropId, drop.expProvided);
  }
}

Ref<XPDrop> XPDropsPoolManager::GetDropXPType(int xpMaxDropId) {
  auto& pool = xpDropPool[xpMaxDropId];
  if (pool.empty()) {
    CustomDebug::Log("No pick-up worth up to {} is waiting, so one is made", xpMaxDropId);
    // The new pick-up joins the queue when it is returned, so the pool grows to the highest
    // demand.
    return MakeDrop(xpMaxDropId);
  }
  const auto drop = pool.front();
  pool.pop_front();
  drop->GetObject()->SetActive(true);
  return drop;
}

void XPDropsPoolManager::ReturnToPool(Ref<XPDrop> drop, int xpMaxDropId) {
  auto& pool = xpDropPool[xpMaxDropId];
  // A second return of the same pick-up is ignored; queued twice, it would be handed out for two
  // drops at once.
  if (std::ranges::count(pool, drop)) return;
  Park(*drop);
  pool.push_back(drop);
}

int XPDropsPoolManager::GetPoolSize(int xpMaxDropId) const {
  // Uses find because an index lookup would add a queue for an unknown id.
  const auto pool = xpDropPool.find(xpMaxDropId);
  return pool == xpDropPool.end() ? 0 : static_cast<int>(pool->second.size());
}

void XPDropsPoolManager::SaveState() {
  std::vector<int> active;
  for (const auto& child : Owner().Children()) {
    const auto drop = child->GetComponent<XPDrop>();
    // Parked pick-ups are children too, but they are switched off and so left out.
    if (!child->IsActiveSelf() || !drop) continue;
    // The size before the push is this pick-up's index in the list, which ties its saved values to
    // its denomination.
    drop->SaveState(PrefixOf(static_cast<int>(active.size())));
    active.push_back(drop->GetXpMaxDropId());
  }
  SaveStore::Save(kActiveXPDrops, active);
}

void XPDropsPoolManager::LoadStateStart() {
  const auto active = SaveStore::Load(kActiveXPDrops, std::vector<int>());
  for (int n = 0; n < static_cast<int>(active.size()); ++n) {
    if (!xpDropTemplates.contains(active[n])) {
      Log::Warning("A saved pick-up worth up to {} is of no known kind", active[n]);
      // Skipping still advances n, so later entries keep matching their prefixes.
      continue;
    }
    GetDropXPType(active[n])->LoadState(PrefixOf(n));
  }
}

}  // namespace keepward
