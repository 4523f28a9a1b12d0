/*
 * Parses YAML and CSV text into `ContentNode` trees that know their lines. For YAML, `YamlBuilder`
 * receives the parser's events and keeps a stack of the maps and lists still open; each finished
 * node goes through `Add`, which hands it to the innermost one or makes it the result. For CSV,
 * lines are fed to the reader one at a time, and its callbacks collect cells into rows. Both turn
 * a syntax error into a `ContentError` with a place.
 */
#include <csv.h>
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "engine/content/ContentNode.h"

namespace keepward {
namespace {

using Kind = ContentNode::Kind;

/// Builds nodes straight from the parser's events, which skips yaml-cpp's own slow tree.
class YamlBuilder final : public YAML::EventHandler {
 public:
  // A source without any content sends no node, so the result remains nothing, placed at the
  // file's start.
  explicit YamlBuilder(ContentLocation start) : file(start.file) { result.location = start; }

  ContentNode result;

 private:
  /// A map or list that is still being read, with the keys it has seen.
  struct Open {
    ContentNode node;
    // Kept until the end, as the node can be stored under its anchor only when it is complete.
    YAML::anchor_t anchor;
    // The key that waits for its value. While it is empty, the next node in a map is taken as a
    // key.
    std::optional<ContentNode> key;
    std::set<std::string> keys;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Kind::Null, mark), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is stored when its node is finished, so one still unknown here belongs to a map or
    // list that is being read. Copying it would never end.
    if (!anchors.contains(anchor)) Make(Kind::Null, mark).Fail("an alias inside its own anchor");
    Add(anchors[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    Add(Make(Kind::Scalar, mark, value), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({Make(Kind::List, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({Make(Kind::Map, mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  ContentNode Make(Kind kind, const YAML::Mark& mark, std::string text = {}) const {
    // yaml-cpp counts lines from 0.
    return {kind, {}, std::move(text), {}, {file, mark.line + 1}};
  }

  void Close() {
    Open closed = std::move(open.back());
    // Taken off the stack before `Add`, which would otherwise put the node into itself instead of
    // its parent.
    open.pop_back();
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(ContentNode node, YAML::anchor_t anchor) {
    // Stored before the node gets a key, so an alias can take the key of the place where it is
    // used.
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) {
      result = std::move(node);
      return;
    }
    Open& outer = open.back();
    // In `hp: 5` the scalar "hp" arrives first and is held as the key; then "5" arrives, takes
    // that key and joins the items. A key that is itself a list, a map or nothing fails in
    // `AsText`.
    if (outer.node.IsMap() && !outer.key) {
      if (!outer.keys.insert(node.AsText()).second) {
        node.Fail(fmt::format("'{}' appears twice", node.text));
      }
      outer.key = std::move(node);
      return;
    }
    if (auto key = std::exchange(outer.key, std::nullopt)) {
      node.key = std::move(key->text);
      // An entry is placed at its key, so a complaint about a nested map points to the line that
      // names it, not to its first entry.
      node.location = key->location;
    }
    outer.node.items.push_back(std::move(node));
  }

  std::string_view file;
  std::vector<Open> open;
  std::map<YAML::anchor_t, ContentNode> anchors;
};

/// Gathers the cells that the CSV reader hands over into rows of nodes.
struct CsvBuilder {
  static void OnCell(void* text, size_t size, void* self) {
    auto& builder = *static_cast<CsvBuilder*>(self);
    std::string cell = size ? std::string(static_cast<char*>(text), size) : "";
    builder.cells.push_back({Kind::Scalar, {}, std::move(cell), {}, builder.where});
  }
  static void OnRow(int, void* self) {
    auto& builder = *static_cast<CsvBuilder*>(self);
    // Taking the cells leaves an empty list for the next row.
    builder.rows.push_back({Kind::List, {}, {}, std::exchange(builder.cells, {}), builder.where});
  }

  ContentLocation where;
  std::vector<ContentNode> cells;
  std::vector<ContentNode> rows;
};

}  // namespace

ContentNode ContentNode::ParseYaml(const std::string& source, const std::filesystem::path& file) {
  const auto start = ContentLocation::StartOf(file);
  YamlBuilder builder(start);
  std::istringstream stream(source);
  try {
    // Reads the first document of the source. A `ContentError` from the builder is no
    // `YAML::Exception` and passes through with its own place.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError({start.file, error.mark.line + 1}, error.msg);
  }
  return std::move(builder.result);
}

ContentNode ContentNode::ParseCsv(const std::string& source, const std::filesystem::path& file) {
  const auto start = ContentLocation::StartOf(file);
  CsvBuilder builder{{start.file, 0}};
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);

  // Spreadsheets like to begin with a byte order mark.
  std::istringstream stream(source.substr(source.starts_with("\xEF\xBB\xBF") ? 3 : 0));
  bool sound = true;
  for (std::string line; sound && std::getline(stream, line);) {
    ++builder.where.line;
    // `getline` removed the line's end, which the reader needs to close the row. Feeding whole
    // lines keeps `where` right even after a quoted cell that spans several; such a cell gets the
    // line on which it ends.
    line += '\n';
    sound = csv_parse(&parser, line.data(), line.size(), CsvBuilder::OnCell, CsvBuilder::OnRow,
                      &builder) == line.size();
  }
  // In strict mode this fails if a quotation is still open at the end. The parser is freed before
  // any throw, so both outcomes release it.
  sound = sound && csv_fini(&parser, CsvBuilder::OnCell, CsvBuilder::OnRow, &builder) == 0;
  csv_free(&parser);
  if (!sound) throw ContentError(builder.where, "a quotation mark is out of place");
  return {Kind::List, {}, {}, std::move(builder.rows), start};
}

}  // namespace keepward
