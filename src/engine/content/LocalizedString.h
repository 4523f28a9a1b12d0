#pragma once

#include "engine/content/ContentNode.h"
#include "engine/content/LocalizationTables.h"

namespace keepward {

class ContentReader;

/// Names one entry of the localisation tables. As a designer field: "Table/Key".
struct LocalizedString {
  /// Each replaces its "{name}" in the text.
  using Arguments = std::vector<std::pair<std::string, std::string>>;

  std::string table;
  std::string key;

  static LocalizedString FromContent(const ContentNode& node, const ContentReader&);

  explicit operator bool() const { return !key.empty(); }
  /// The text in the chosen language; empty if no entry is named.
  std::string Get(const Arguments& arguments = {}) const;

  /// Hands the text to `receive` now and after every change of language, until the listener is
  /// destroyed or unsubscribes from `LocalizationTables::OnLocaleChanged()`.
  void Follow(const Object* listener, std::function<void(const std::string&)> receive) const;

  bool operator==(const LocalizedString&) const = default;
};

}  // namespace keepward
