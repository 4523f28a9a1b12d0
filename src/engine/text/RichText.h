#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keepward {

/// A text with its tags taken out: `<b>`, `<color=#RRGGBB>` (or `#RRGGBBAA`) and their closing
/// tags, which may nest. Whatever else stands between angle brackets is ordinary text.
struct RichText {
  /// A stretch of one look. It lasts until the next run begins.
  struct Run {
    std::size_t begin = 0;  ///< A byte offset into `plain`.
    bool bold = false;
    std::optional<std::uint32_t> rgba;

    bool operator==(const Run&) const = default;
  };

  static RichText Parse(std::string_view markup);

  const Run& RunAt(std::size_t offset) const;

  std::string plain;
  std::vector<Run> runs;  ///< Never empty; the first begins at 0.
};

}  // namespace keepward
