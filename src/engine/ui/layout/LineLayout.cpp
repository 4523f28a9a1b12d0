#include "engine/ui/layout/LineLayout.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

std::vector<SizeRequest> LineLayout::RequestsOf(const std::vector<Ref<UiRect>>& members,
                                                LayoutAxis axis) const {
  const bool expand = axis == kHorizontal ? expandWidth : expandHeight;
  std::vector<SizeRequest> requests;
  for (const Ref<UiRect>& member : members) {
    SizeRequest& request = requests.emplace_back(Layout::MeasureAsChild(member, axis));
    if (expand && request.flexible <= 0) request.flexible = 1;
  }
  return requests;
}

SizeRequest LineLayout::Combine(const std::vector<SizeRequest>& requests, LayoutAxis axis) const {
  if (requests.empty()) return {};
  const bool along = axis == direction;
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  const float gaps = along ? spacing * static_cast<float>(requests.size() - 1) : 0;
  SizeRequest total{gaps, gaps, 0};
  for (const SizeRequest& request : requests) {
    total = {join(total.min, request.min), join(total.preferred, request.preferred),
             join(total.flexible, request.flexible)};
  }
  return total;
}

SizeRequest LineLayout::Measure(LayoutAxis axis) const {
  const SizeRequest total = Combine(RequestsOf(Members(), axis), axis);
  const float edges = Padding().Total()[axis];
  return {total.min + edges, total.preferred + edges, total.flexible};
}

void LineLayout::Arrange(LayoutAxis axis) {
  const std::vector<Ref<UiRect>> members = Members();
  const std::vector<SizeRequest> requests = RequestsOf(members, axis);
  const float room = InnerSize(axis);

  if (axis != direction) {
    for (std::size_t i = 0; i < members.size(); ++i) {
      const auto [min, preferred, flexible] = requests[i];
      const float length = std::max(min, flexible > 0 ? room : std::min(room, preferred));
      members[i]->PlaceInParent(axis, AlignedInset(axis, length), length);
    }
    return;
  }

  const SizeRequest total = Combine(requests, axis);
  const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
  const float surplus = total.flexible > 0 ? std::max(0.0f, room - total.preferred) : 0;
  float inset = AlignedInset(axis, Lerp(total.min, total.preferred, towardsPreferred) + surplus);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto [min, preferred, flexible] = requests[i];
    const float share = surplus > 0 ? surplus * flexible / total.flexible : 0;
    const float length = Lerp(min, preferred, towardsPreferred) + share;
    members[i]->PlaceInParent(axis, inset, length);
    inset += length + spacing;
  }
}

}  // namespace keepward
