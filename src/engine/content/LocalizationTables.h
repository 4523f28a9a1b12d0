#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/AsyncResult.h"

namespace keepward {

/// A language of `strings/locales.yaml`. Its tables are `strings/CODE/TABLE.yaml`.
struct Locale {
  std::string code;
  std::string name;

  DESIGNER_FIELDS(Locale, code, name)
};

/// The game's texts in the chosen language. What that language lacks comes from the first, English.
class LocalizationTables {
 public:
  static std::optional<std::string> Find(std::string_view table, std::string_view key);
  /// For an entry that no language has, a text that says so.
  static std::string Get(std::string_view table, std::string_view key);

  static const std::vector<Locale>& Locales();
  static int SelectedLocale();
  /// Throws if there is no such locale.
  static void SelectLocale(int index);
  static Event<>& OnLocaleChanged();
  /// For code that waits for the tables. They are read on demand, so the wait is over at once.
  static AsyncResult<bool> Initialization();

  /// Reads the tables of every locale and tells, as "file:line: message", each entry that cannot be
  /// read. With `compare`, it also compares those of each language with the English ones and tells
  /// each key that only one of them has, each text whose placeholders or tags differ from the
  /// English, and each character that no font of the game installed here has. A language that has
  /// no tables at all is sound: it falls back. A folder laid over the game's that adds English
  /// texts need not translate them, but where it holds a language's tables, they must have what
  /// its English ones have.
  static std::vector<std::string> LoadEverything(bool compare = false);
};

}  // namespace keepward
