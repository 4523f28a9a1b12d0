/*
 * Reads typed values out of a parsed tree and merges one tree over another for inheritance. The
 * accessors check the node's kind and hand any mismatch to `Fail` or `FailExpecting`, which throw
 * with the node's own file and line. `Overlay` walks two maps together and asks `Replaces`, entry
 * by entry, whether to merge or to swap. Because locations travel with the nodes, a complaint
 * about a merged tree still names the file that wrote the value.
 */
#include "engine/content/ContentNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

namespace keepward {
namespace {

// The whole text has to be the number: "12px" stops early, "1.5" stops at the point when a whole
// number is wanted, and an empty or overflowing text sets `error`. `from_chars` accepts "nan",
// hence the last test.
template <class Number>
Number ParseNumber(const ContentNode& node, std::string_view wanted) {
  Number value{};
  const char* end = node.text.data() + node.text.size();
  const auto [stop, error] = std::from_chars(node.text.data(), end, value);
  if (!node.IsScalar() || error != std::errc() || stop != end || std::isnan(value)) {
    node.FailExpecting(wanted);
  }
  return value;
}

// Over the base {type: Sword, damage: 5}, {damage: 7} merges and keeps the type, while {type: Bow}
// replaces the whole map, so that no Sword field is left in a Bow. An overlay with nothing in it
// leaves a base map as it was.
bool Replaces(const ContentNode& overlay, const ContentNode& base) {
  if (!base.IsMap()) return true;
  if (!overlay.IsMap()) return !overlay.IsNull();
  const ContentNode* type = overlay.Find("type");
  const ContentNode* baseType = base.Find("type");
  // A component's own field may be called "type" too, but components have capitalised keys.
  const bool isField = !overlay.key.empty() && !std::isupper(overlay.key.front());
  return overlay.Find("extends") || (isField && type && baseType && type->text != baseType->text);
}

}  // namespace

ContentLocation ContentLocation::StartOf(const std::filesystem::path& file) {
  static std::set<std::string> names;
  // The set owns one copy of each name and never moves or drops it, which is what keeps every
  // `file` view valid.
  return {*names.insert(file.string()).first};
}

ContentError::ContentError(const ContentLocation& where, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, message)) {}

const std::string& ContentNode::AsText() const {
  if (!IsScalar()) FailExpecting("text");
  return text;
}

bool ContentNode::AsBool() const {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  FailExpecting("true or false");
}

// Both bounds are allowed: with 0 to 255, "255" passes and "256" fails.
long long ContentNode::AsInteger(long long min, long long max) const {
  const auto value = ParseNumber<long long>(*this, "a whole number");
  if (value < min || value > max) FailExpecting(fmt::format("a number from {} to {}", min, max));
  return value;
}

float ContentNode::AsFloat() const { return ParseNumber<float>(*this, "a number"); }
double ContentNode::AsDouble() const { return ParseNumber<double>(*this, "a number"); }

const std::vector<ContentNode>& ContentNode::AsList() const {
  if (!IsList() && !IsNull()) FailExpecting("a list");
  return items;
}

const std::vector<ContentNode>& ContentNode::AsMap() const {
  if (!IsMap() && !IsNull()) FailExpecting("a map");
  return items;
}

const ContentNode* ContentNode::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &ContentNode::key);
  // The items of a list have empty keys, so without the test for a map an empty name would find
  // the first of them. The pointer leads into `items` and is lost when that grows.
  return IsMap() && found != items.end() ? &*found : nullptr;
}

ContentNode* ContentNode::Find(std::string_view name) {
  return const_cast<ContentNode*>(std::as_const(*this).Find(name));
}

const ContentNode& ContentNode::At(std::string_view name) const {
  // Makes a scalar or list fail as "expected a map" rather than as a missing key.
  AsMap();
  const ContentNode* found = Find(name);
  if (!found) Fail(fmt::format("'{}' is missing", name));
  return *found;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const ContentNode& entry : AsMap()) {
    if (std::ranges::find(keys, entry.key) != keys.end()) continue;
    entry.Fail(fmt::format("unknown key '{}'; known: {}", entry.key, fmt::join(keys, ", ")));
  }
}

// {a: 1, b: 2} under {b: 3, c: 4} becomes {a: 1, b: 3, c: 4}: the base's order stays and new keys
// follow. The node takes the overlay's location but collects the tops of both, since paths written
// in either file are looked up from here.
void ContentNode::Overlay(const ContentNode& overlay) {
  kind = Kind::Map;
  location = overlay.location;
  topOf.insert(topOf.end(), overlay.topOf.begin(), overlay.topOf.end());
  for (const ContentNode& entry : overlay.AsMap()) {
    ContentNode* mine = Find(entry.key);
    if (!mine) {
      items.push_back(entry);
    } else if (Replaces(entry, *mine)) {
      *mine = entry;
    } else {
      mine->Overlay(entry);
    }
  }
}

void ContentNode::Fail(std::string_view message) const { throw ContentError(location, message); }

void ContentNode::FailExpecting(std::string_view wanted) const {
  const std::string found = IsScalar() ? fmt::format("'{}'", text)
                            : IsList() ? fmt::format("a list of {}", items.size())
                            : IsMap()  ? "a map"
                                       : "nothing";
  Fail(fmt::format("{}{}expected {}, found {}", key, key.empty() ? "" : ": ", wanted, found));
}

}  // namespace keepward
