#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/master_data/AbilityKinds.h"
#include "core/stats/Stat.h"
#include "core/types/DropType.h"
#include "core/types/Rarity.h"
#include "core/types/StatusEffect.h"
#include "core/types/Target.h"
#include "core/util/TargetList.h"
#include "engine/content/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"

namespace keepward {

class Animator;
class AnimatorController;
class Collider;
class IDisplayable;
class ITargeter;
class SceneObject;
class Template;
class TooltipStyle;

/// The game's shared helpers. Each topic is defined in a source file of its own.
class UtilsClass {
 public:
  // Ground geometry (UtilsClassGeometry.cpp)

  /// The field is seen at a slant, so a step up the screen covers this much more ground than one
  /// across it. Every range and area is measured on the ground.
  static constexpr float yScaleFactor = 1.414f;

  static float DistanceScaled2D(Vec2 a, Vec2 b) {
    return Length({b.x - a.x, (b.y - a.y) * yScaleFactor});
  }
  /// The step from `a` towards `b` that covers one unit of ground; zero if they coincide.
  static Vec2 NormalizeScaled2D(Vec2 a, Vec2 b);
  static Vec2 GetDeltaMoveScaled(Vec2 direction, float amount);
  static Vec2 GetRandomPositionWithinDistance(Vec2 origin, float maxDistance);
  /// Evenly around the origin, anticlockwise from its right.
  static std::vector<Vec2> GetPointsAtScaledDistance(Vec2 origin, float distance, int n);
  /// In degrees.
  static float GetAngleFromVector(Vec2 vector) { return AngleOf(vector); }
  static Vec2 GetRandomDir();
  static Vec2 GetMouseWorldPosition();

  /// `existing` followed by `numberToAdd` candidates, each as far as can be from all before it.
  /// With too few candidates none is added; it stops early when no new point is left.
  static std::vector<Vec2> SelectVectorsWithMaxDistanceToList(std::vector<Vec2> candidates,
                                                              std::vector<Vec2> existing,
                                                              int numberToAdd,
                                                              bool duplicatesAllowed);
  /// The same from nothing. With too few candidates, all of them.
  static std::vector<Vec2> SelectVectorsWithMaxDistance(std::vector<Vec2> candidates, int m);
  /// Nothing if every candidate is already selected.
  static std::optional<Vec2> GetNextVectorWithMaxDistance(std::span<const Vec2> candidates,
                                                          std::span<const Vec2> selected);
  /// A plain distance, not a ground distance.
  static float GetMinDistance(Vec2 point, std::span<const Vec2> selected);

  // Area queries (UtilsClassQueries.cpp)

  /// Every query overwrites it, and so may anything that a hit sets off. Code that deals damage
  /// uses `GetTargetsInArea` instead.
  static inline std::array<Ref<Collider>, TargetList::kCapacity> _colliderBuffer;

  /// Packs the triggers that reach strictly inside the ground circle into the front of the buffer,
  /// and returns their count.
  static int OverlapCircleAllScaled(Vec2 center, float radius, std::span<Ref<Collider>> buffer);
  /// All colliders that do, solid ones too, nearest first. It allocates.
  static std::vector<Ref<Collider>> OverlapCircleAllScaledSorted(Vec2 center, float radius);
  /// The units, living or dead, whose triggers `OverlapCircleAllScaled` finds, as a copy that no
  /// later query disturbs.
  static TargetList GetTargetsInArea(Vec2 center, float radius);

  /// The nearest living unit with its feet in the circle that the searcher may target.
  static Ref<ITargetable> GetCloserTargetInArea(Vec2 groundPosition, float radius,
                                                const ITargeter& searcher);
  /// The same, but units with room for more stacks of the effect come first.
  static Ref<ITargetable> GetCloserTargetInAreaPrioNoSE(Vec2 groundPosition, float radius,
                                                        const ITargeter& searcher,
                                                        StatusEffect effect);
  /// The same, among those that are targeting `me`.
  static Ref<ITargetable> GetCloserTargetingMe(Vec2 groundPosition, float radius,
                                               const ITargeter& searcher, Ref<ITargetable> me);

  // Offers (UtilsClassOffers.cpp)

  /// How much the drawing aid favours what suits the player's build, by kind of offer.
  static constexpr float _wAidRelics = 60;
  static constexpr float _wAidTraits = 4;
  static constexpr float _wAidSkills = 1;
  static constexpr float _wAidWeapons = 2;
  static constexpr float _wAidSkillUpgrade = 2;
  /// The share of its weight that a relic keeps when the hero has no use for it.
  static constexpr float _wRequirementPenaltyMin = 0.05f;

  /// Draws offers, favouring the cheap, those that suit the player's build, and relics that the
  /// hero can make use of.
  static std::vector<Ref<IDisplayable>> DrawDropTypesWeights(
      const std::vector<Ref<IDisplayable>>& candidates, int nDraws, DropType dropType,
      float aidMultiplier, bool withReplacement);
  /// The play styles that the hero's skills and relics support.
  static std::vector<RelicRequirement> CheckRelicRequirements();
  static float GetAidMultiplier(DropType dropType);
  /// The id under which the archetype table lists the item.
  static std::string GetDropId(DropType dropType, Ref<IDisplayable> item);
  static float CalculateDrawnWeight(float w_cost, float w_affinity, float w_aid, float w_req);

  // Random draws (UtilsClassDraws.cpp). A roulette may return fewer than `n`.

  /// Without replacement, `pairs` loses what is drawn.
  template <class T>
  static std::vector<T> DrawObjectsWithWeightsTuple(std::vector<std::pair<T, float>>& pairs, int n,
                                                    bool withReplacement) {
    float total = 0;
    for (const auto& pair : pairs) total += pair.second;
    std::vector<T> drawn;
    for (int i = 0; i < n && !pairs.empty(); ++i) {
      const float roll = Random::Range(0.0f, total);
      float sum = 0;
      const auto pair = std::ranges::find_if(
          pairs, [&](const auto& each) { return (sum += each.second) >= roll; });
      if (pair == pairs.end()) continue;
      drawn.push_back(pair->first);
      if (withReplacement) continue;
      total -= pair->second;
      pairs.erase(pair);
    }
    return drawn;
  }
  template <class T>
  static std::vector<T> DrawObjectsWithoutReplacementWithWeights(const std::vector<T>& items,
                                                                 std::vector<float> weights,
                                                                 int n) {
    return Pick(items, SpinRoulette(items.size(), std::move(weights), n, false));
  }
  template <class T>
  static std::vector<T> DrawObjectsWithWeights(const std::vector<T>& items,
                                               std::vector<float> weights, int n) {
    return Pick(items, SpinRoulette(items.size(), std::move(weights), n, true));
  }
  /// `n` different elements, or all if there are fewer, in random order.
  template <class T>
  static std::vector<T> DrawValuesWithoutReplacement(const std::vector<T>& values, int n) {
    return Pick(values, DrawPositions(values.size(), n));
  }
  /// The same, each as the index of the first element equal to it.
  template <class T>
  static std::vector<int> DrawIndexesWithoutReplacement(const std::vector<T>& values, int n) {
    std::vector<int> indexes = DrawPositions(values.size(), n);
    for (int& index : indexes) index = std::ranges::find(values, values[index]) - values.begin();
    return indexes;
  }
  /// "U", "R", "D" and "L" in a random order in which the heavier tend to come first.
  static std::vector<std::string> ShuffleDirectionsProbabilities(
      const std::array<float, 4>& weights);
  static std::vector<int> ShuffleArrayProbabilities(std::vector<int> values,
                                                    std::vector<float> weights);
  static std::vector<int> ShuffleArray(std::vector<int> values);

  // Texts and colours (UtilsClassText.cpp)

  static constexpr std::string_view ColorStats = "#000000";
  static constexpr std::string_view ColorStatsNegative = "#FD0000";
  static constexpr std::string_view ColorStatsPositive = "#528E36";
  static constexpr std::string_view ColorStatusEffects = "#0F521F";
  static constexpr std::string_view ColorSkills = "#573105";
  static constexpr std::string_view ColorTargets = "#573105";
  static constexpr std::string_view ColorRarityCommon = "#333333";
  static constexpr std::string_view ColorRarityRare = "#2727AE";
  static constexpr std::string_view ColorRarityEpic = "#660066";
  static constexpr std::string_view ColorRarityLegendary = "#664C00";
  static constexpr std::string_view ColorDisabled = "#545151";

  /// Each a placeholder, braces and all, and its value.
  using Replacements = std::vector<std::pair<std::string, std::string>>;

  /// Fills in the placeholders, and then turns each "{key}" into that keyword in its colour.
  static std::string GetLocalizedSentenceKeywords(std::string text,
                                                  const Replacements& replacements = {});
  static std::string ReplacePlaceholders(std::string text, const Replacements& replacements);
  /// What stands between each pair of braces, in order.
  static std::vector<std::string> FindBracedKeys(std::string_view text);
  /// The text in bold and in the colour of that kind of key, if it has one.
  static std::string AddColourKeyWords(std::string_view text, std::string_view key);
  static std::string LocalizeStat(Stat stat);
  static std::string LocalizeTarget(Target target);
  static std::string GetLocalizedRarityName(Rarity rarity);
  static std::string GetLocalizedStatDescription(Stat stat);
  static std::string GetLocalizedStatDisplayName(Stat stat);

  static Color GetRarityColor(Rarity rarity);
  /// White if it does not parse.
  static Color GetColorFromString(std::string_view text);
  static Ref<TooltipStyle> GetTooltipStyleRarity(Rarity rarity, bool withTitle);
  static int GetLevelFromRarity(Rarity rarity);
  static Rarity GetRarityFromLevel(int level);

  /// Nothing for 0, and digits beyond 10.
  static std::string ConvertIntToRoman(int number);
  /// "950", "1.25K", "3M", "2.1B".
  static std::string FormatNumber(double number);
  static std::string ConvertCamelCaseToSpace(std::string_view text);

  // Lengths of animation clips, 0 where there is none (UtilsClassClips.cpp)

  static float GetAnimationClipDuration(const Animator& animator, std::string_view clipName);
  static float GetAnimationClipDuration(const AnimatorController& controller,
                                        std::string_view clipName);
  static float GetAnimationClipDurationContainingKeyword(const AnimatorController& controller,
                                                         std::string_view keyword);
  static float GetStateDuration(const Animator& animator, std::string_view name);
  static float GetCurrentAnimationDuration(Ref<Animator> animator);

  // Numbers and objects (UtilsClass.cpp)

  /// The listed field of that name, if there is one and it is exactly a `T`.
  template <class T, class Record>
  static std::optional<T> TryGetFieldValue(const Record& record, std::string_view fieldName) {
    std::optional<T> value;
    ForEachField<Record>([&](std::string_view name, auto field) {
      if constexpr (std::same_as<std::decay_t<decltype(record.*field)>, T>) {
        if (name == fieldName) value = record.*field;
      }
    });
    return value;
  }
  template <class T, class Record>
  static T GetFieldValue(const Record& record, std::string_view fieldName) {
    if (auto value = TryGetFieldValue<T>(record, fieldName)) return *value;
    throw Failure("Field not found or type mismatch.");
  }

  /// Halves go away from zero.
  static int NormalIntRounding(float value) { return static_cast<int>(std::lround(value)); }
  /// A copy under `parent` that keeps its own size whatever the parent's scale.
  static Ref<SceneObject> InstantiateWithGlobalScale(const Template& original,
                                                     Ref<SceneObject> parent);
  static Ref<SceneObject> InstantiateWithGlobalScale(Ref<SceneObject> original,
                                                     Ref<SceneObject> parent);

 private:
  static std::vector<int> SpinRoulette(size_t nItems, std::vector<float> weights, int n,
                                       bool withReplacement);
  static std::vector<int> DrawPositions(size_t count, int n);

  template <class T>
  static std::vector<T> Pick(const std::vector<T>& items, const std::vector<int>& positions) {
    std::vector<T> picked;
    picked.reserve(positions.size());
    for (int position : positions) picked.push_back(items[position]);
    return picked;
  }
};

}  // namespace keepward
