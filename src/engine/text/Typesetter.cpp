/*
 * Answers a shaping request from two generations of earlier results, and has the fonts shape the
 * text only when neither holds it.
 */
#include "engine/text/Typesetter.h"

#include <utility>

namespace keepward {
namespace {

constexpr std::size_t kGenerationSize = 1024;

}  // namespace

std::size_t Typesetter::RequestHash::operator()(const ShapingRequest& request) const {
  return std::hash<std::string>()(request.markup) ^
         std::hash<std::optional<float>>()(request.wrapWidth);
}

std::shared_ptr<const ShapedText> Typesetter::Shape(const ShapingRequest& request) {
  if (const auto known = recent.find(request); known != recent.end()) return known->second;
  if (recent.size() >= kGenerationSize) older = std::exchange(recent, {});
  // A hit among the older texts moves its node to the recent ones, so it outlives the next
  // turnover.
  if (auto known = older.extract(request)) return recent.insert(std::move(known)).position->second;
  ++shapingCount;
  return recent.emplace(request, std::make_shared<ShapedText>(fonts.Shape(request))).first->second;
}

}  // namespace keepward
