/*
 * Cuts the number of draw calls by joining neighbouring batches of one texture, the cheapest join
 * first. The batches form a linked list, and a priority queue holds an offer for each pair that
 * could be joined. Offers are not taken out when a join outdates them but recognised and skipped
 * when they come up.
 */
#include "engine/graphics/gl/Batch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>
#include <tuple>

namespace keepward {
namespace {

// Indexed by tier. The costs must rise with the enumerators, as joining takes the larger tier for
// the costlier one.
constexpr std::array<float, kShaderTierCount> kCostPerPixel{1, 1.3f, 5};
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

float CostOf(ShaderTier tier) { return kCostPerPixel[static_cast<std::size_t>(tier)]; }

// The extra cost of painting both with the costlier shader: 1000 pixels at cost 1 joined with 10
// at cost 5 waste 1000 * 4 = 4000.
float WasteOfJoining(const Batch& a, const Batch& b) {
  const float cost = CostOf(std::max(a.tier, b.tier));
  return a.pixels * (cost - CostOf(a.tier)) + b.pixels * (cost - CostOf(b.tier));
}

/// A batch in a list that loses members. One that was swallowed has no quads.
struct Link {
  Batch batch;
  std::size_t previous = kNone;
  std::size_t next = kNone;
};

}  // namespace

std::vector<Batch> JoinBatches(std::span<const Batch> batches, std::size_t budget) {
  std::vector<Link> links;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    links.push_back({batches[i], i > 0 ? i - 1 : kNone, i + 1 < batches.size() ? i + 1 : kNone});
  }

  // An offer to join a batch with the next holds while the pair still has that many quads.
  using Offer = std::tuple<float, std::size_t, std::size_t>;
  std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
  const auto offer = [&](std::size_t first) {
    if (first == kNone || links[first].next == kNone) return;
    const Batch& a = links[first].batch;
    const Batch& b = links[links[first].next].batch;
    if (a.texture == b.texture)
      offers.emplace(WasteOfJoining(a, b), first, a.quadCount + b.quadCount);
  };
  for (std::size_t i = 0; i < links.size(); ++i) offer(i);

  // Counts the neighbours that share a texture, not the offers in the queue: a join removes one
  // such pair, while the new offers only reprice pairs that were counted before.
  for (std::size_t switches = offers.size(); switches > budget;) {
    const auto [waste, first, quadCount] = offers.top();
    offers.pop();
    Link& a = links[first];
    // No quads marks a batch as swallowed, so each batch passed in needs at least one.
    if (a.batch.quadCount == 0 || a.next == kNone) continue;
    Link& b = links[a.next];
    // Batches only grow, so after any join the pair's sum is larger than the offer says. The offer
    // with the right waste was queued at that join.
    if (a.batch.quadCount + b.batch.quadCount != quadCount) continue;

    a.batch.tier = std::max(a.batch.tier, b.batch.tier);
    a.batch.quadCount = quadCount;
    a.batch.pixels += b.batch.pixels;
    b.batch.quadCount = 0;
    a.next = b.next;
    if (a.next != kNone) links[a.next].previous = first;
    --switches;
    // The grown batch changes the waste of the pairs on both sides, so both need a new offer.
    offer(a.previous);
    offer(first);
  }

  std::vector<Batch> joined;
  // The links never change places, so the quads are still painted in their first order.
  for (const Link& link : links) {
    if (link.batch.quadCount > 0) joined.push_back(link.batch);
  }
  return joined;
}

}  // namespace keepward
