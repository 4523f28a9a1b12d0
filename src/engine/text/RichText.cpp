/*
 * Splits marked-up text into plain characters and runs of one look. Parsing feeds each bracketed
 * piece to the set of open tags; one it accepts starts a new run at the current end of the plain
 * text, and one it refuses stays as text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace keepward {
namespace {

constexpr std::string_view kColorTag = "color=#";

// Packs the colour as RRGGBBAA: `color=#FF8000` gives 0xFF8000FF, opaque because six digits carry
// no alpha.
std::optional<std::uint32_t> ParseColorTag(std::string_view tag) {
  if (!tag.starts_with(kColorTag)) return std::nullopt;
  const std::string_view digits = tag.substr(kColorTag.size());
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  return digits.size() == 6 ? value << 8 | 0xFF : value;
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  /// False when `tag` is none of ours. A closing tag with nothing to close is swallowed.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      boldDepth = std::max(0, boldDepth - 1);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const auto color = ParseColorTag(tag)) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  RichText::Run RunFrom(std::size_t begin) const {
    RichText::Run run;
    run.begin = begin;
    run.bold = boldDepth > 0;
    if (!colors.empty()) run.rgba = colors.back();
    return run;
  }

 private:
  int boldDepth = 0;
  std::vector<std::uint32_t> colors;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText text;
  text.runs.emplace_back();
  OpenTags tags;
  for (std::size_t at = 0; at < markup.size(); ++at) {
    const std::size_t close = markup[at] == '<' ? markup.find('>', at) : std::string_view::npos;
    // A refused tag gives up just its `<`, and scanning goes on right behind it, so `<<b>` yields
    // a literal `<` and then bold.
    if (close == std::string_view::npos || !tags.Apply(markup.substr(at + 1, close - at - 1))) {
      text.plain += markup[at];
      continue;
    }
    // Tags with no text between them would leave an empty run, so the newer one replaces it and no
    // two runs begin at the same offset.
    if (text.runs.back().begin == text.plain.size()) text.runs.pop_back();
    text.runs.push_back(tags.RunFrom(text.plain.size()));
    at = close;
  }
  return text;
}

// Steps back from the first run that begins after `offset`; the run at 0 guarantees there is one
// to step back to.
const RichText::Run& RichText::RunAt(std::size_t offset) const {
  return *std::prev(std::ranges::upper_bound(runs, offset, {}, &Run::begin));
}

}  // namespace keepward
