/*
 * Keeps a list of active agents and a queue of path requests, and works through both in each run.
 * Agents enter them through `Enlist` and `RequestPath`, whose flags on the agent prevent double
 * entries. A change of graph makes agents queue again, so the searches come after it, and the
 * steps come last to use the paths just found.
 */
#include "engine/navigation/Navigator.h"

#include <utility>

#include "engine/platform/Guarded.h"

namespace keepward {
namespace {

// No further search is begun in a frame that has examined this many nodes: about a millisecond's
// work, counted rather than timed so that the game plays the same on every machine.
constexpr int64_t kNodesPerFrame = 8000;

}  // namespace

Ref<PathGraph> Navigator::ActiveGraph() const {
  return graph && graph->IsActiveAndEnabled() ? graph : nullptr;
}

void Navigator::Use(PathGraph& newGraph) { graph = &newGraph; }

void Navigator::Enlist(PathAgent& agent) {
  if (!std::exchange(agent.enlisted, true)) agents.emplace_back(&agent);
}

void Navigator::RequestPath(PathAgent& agent) {
  if (!std::exchange(agent.queued, true)) requests.emplace_back(&agent);
}

void Navigator::Run(Phase) {
  if (const auto active = ActiveGraph()) active->RunQueuedWork();
  DropAbsentAgents();
  FollowGraphChanges();
  for (const auto& agent : agents) agent->NoticeOutsideMove();
  SearchPaths();
  if (Time::Delta() > 0) MoveAgents();
}

void Navigator::DropAbsentAgents() {
  std::erase_if(agents, [](const Ref<PathAgent>& agent) {
    if (!agent) return true;
    // Still true for an agent switched off and on again between runs, so that one is not listed
    // twice. Clearing it lets a dropped agent enlist anew.
    agent->enlisted = agent->IsActiveAndEnabled();
    return !agent->enlisted;
  });
}

void Navigator::FollowGraphChanges() {
  const Ref<PathGraph> active = ActiveGraph();
  const bool edited = active && std::exchange(active->changed, false);
  if (!edited && active == graphInUse) return;
  graphInUse = active;
  search.Forget();
  for (const auto& agent : agents) agent->Replan();
}

void Navigator::SearchPaths() {
  // With the count at 50000, searches may begin until it reaches 58000. One begun just short of
  // that runs to its end, and the rest stay queued.
  const int64_t limit = search.NodesExamined() + kNodesPerFrame;
  while (!requests.empty() && search.NodesExamined() < limit) {
    const Ref<PathAgent> agent = requests.front();
    requests.pop_front();
    if (!agent) continue;
    agent->queued = false;
    // A cancelled request is not taken out of the queue but discarded here.
    if (agent->wantsPath && agent->IsActiveAndEnabled()) agent->Plan(search, CurrentGrid());
  }
}

void Navigator::MoveAgents() {
  crowd.Clear();
  for (const auto& agent : agents) {
    if (agent->avoidsOthers) crowd.Add(agent->GetFeetPosition(), agent->radius);
  }
  crowd.Arrange();

  // By index and count, because an arrival may switch more agents on.
  int member = 0;
  for (size_t i = 0, count = agents.size(); i < count; ++i) {
    PathAgent& agent = *agents[i];
    // Counted in the order of the loop above and before anyone is skipped, or the numbers would
    // not match the crowd's.
    const int number = agent.avoidsOthers ? member++ : -1;
    if (!agent.IsActiveAndEnabled() || !(agent.IsWalking() || agent.IsPulled())) continue;
    const Vec2 pressure =
        number >= 0 ? crowd.PressureOn(number, Normalized(agent.Stride())) : Vec2(0);
    Guarded([&] { agent.Move(CurrentGrid(), pressure, Time::Delta()); });
  }
}

}  // namespace keepward
