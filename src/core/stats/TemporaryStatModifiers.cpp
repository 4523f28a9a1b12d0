/*
 * Keeps timed gains in two lists, additive and percentage, and sums the matching entries whenever
 * StatsSystem asks. Adding or shortening entries changes the lists and raises anyChangeFrame;
 * Update then counts the entries down, drops those that ran out and tells StatsSystem once if
 * anything changed. So a sum is right at once, while listeners hear of it at the next Update.
 */
#include "core/stats/TemporaryStatModifiers.h"

namespace keepward {
namespace {

using TimedStatModifier = TemporaryStatModifiers::TimedStatModifier;
using List = std::vector<TimedStatModifier>;

// How near to the asked time an entry must be to count as the one meant.
constexpr float kAdditiveTolerance = 0.5f;
constexpr float kPercentageTolerance = 0.2f;

float Sum(const List& list, Stat stat) {
  float sum = 0;
  for (const auto& entry : list) {
    if (entry.stat == stat) sum += entry.value;
  }
  return sum;
}

/// True if any entry ran out.
bool CountDown(List& list, float seconds) {
  for (auto& entry : list) entry.timeRemaining -= seconds;
  return std::erase_if(list, [](const auto& entry) { return entry.timeRemaining <= 0; }) > 0;
}

// Can erase the entry, which shifts the later ones: callers must not go on using an index after
// it.
void Shorten(List& list, int index, float seconds) {
  list[index].timeRemaining -= seconds;
  if (list[index].timeRemaining <= 0) list.erase(list.begin() + index);
}

// Values are compared exactly, so the caller must pass the very number it added. Without a match
// the list stays as it is.
void ShortenNewest(List& list, Stat stat, float value, float seconds) {
  for (int i = std::ssize(list) - 1; i >= 0; --i) {
    if (list[i].stat == stat && list[i].value == value) return Shorten(list, i, seconds);
  }
}

// Goes from newest to oldest: the first match within the tolerance is erased, even if an older one
// is closer. With entries at 10 and 4 seconds, a tolerance of 0.5 and 3 asked, none is near
// enough, so the closer one drops from 4 to 1.
void RemoveClosest(List& list, Stat stat, float value, float seconds, float tolerance) {
  std::optional<int> closest;
  float smallestGap = 0;
  for (int i = std::ssize(list) - 1; i >= 0; --i) {
    if (list[i].stat != stat || list[i].value != value) continue;
    const float gap = std::abs(list[i].timeRemaining - seconds);
    if (gap < tolerance) {
      list.erase(list.begin() + i);
      return;
    }
    if (!closest || gap < smallestGap) {
      closest = i;
      smallestGap = gap;
    }
  }
  if (closest) Shorten(list, *closest, seconds);
}

}  // namespace

void TemporaryStatModifiers::Update() {
  anyChangeFrame |= CountDown(timedAdditiveMods, Time::Delta());
  anyChangeFrame |= CountDown(timedPercentageMods, Time::Delta());
  // The flag is lowered before the call, so a modifier added by a listener raises it again for the
  // next frame.
  if (std::exchange(anyChangeFrame, false)) statsSystem->UpdateStats();
}

void TemporaryStatModifiers::AddTimedMod(Stat stat, float value, float timer, bool isAdditive) {
  ListOf(isAdditive).push_back({timer, stat, value});
  anyChangeFrame = true;
}

void TemporaryStatModifiers::AddTimedStatModifiers(Modifiers additive, Modifiers percentage) {
  timedAdditiveMods.insert(timedAdditiveMods.end(), additive.begin(), additive.end());
  timedPercentageMods.insert(timedPercentageMods.end(), percentage.begin(), percentage.end());
  anyChangeFrame = true;
}

void TemporaryStatModifiers::RemoveAllTimedMods() {
  timedAdditiveMods.clear();
  timedPercentageMods.clear();
  anyChangeFrame = false;
}

void TemporaryStatModifiers::RemoveTimedMod(Stat stat, float value, float timer, bool isAdditive) {
  ShortenNewest(ListOf(isAdditive), stat, value, timer);
  anyChangeFrame = true;
}

void TemporaryStatModifiers::RemoveTimedMods(Modifiers additive, Modifiers percentage,
                                             float removeTime) {
  // Only stat and value identify an entry here; the given timeRemaining is not read.
  for (const auto& each : additive)
    ShortenNewest(timedAdditiveMods, each.stat, each.value, removeTime);
  for (const auto& each : percentage)
    ShortenNewest(timedPercentageMods, each.stat, each.value, removeTime);
  anyChangeFrame = true;
}

void TemporaryStatModifiers::RemoveCloserTimedMod(Stat stat, float value, float timer,
                                                  bool isAdditive) {
  RemoveClosest(ListOf(isAdditive), stat, value, timer,
                isAdditive ? kAdditiveTolerance : kPercentageTolerance);
  anyChangeFrame = true;
}

float TemporaryStatModifiers::GetAdditiveModifiers(Stat stat) const {
  return Sum(timedAdditiveMods, stat);
}

float TemporaryStatModifiers::GetPercentageModifiers(Stat stat) const {
  return Sum(timedPercentageMods, stat);
}

}  // namespace keepward
