/*
 * Turns a CSV file into map nodes by using the header's cells as keys, so that a row can be read
 * field by field like any other content map.
 */
#include "engine/content/Table.h"

#include "engine/content/ContentLibrary.h"

namespace keepward {
namespace {

void CheckHeader(const ContentNode& header, const std::vector<std::string_view>& columns) {
  for (const ContentNode& cell : header.items) {
    if (!std::ranges::count(columns, cell.text)) {
      cell.Fail(fmt::format("unknown column '{}'", cell.text));
    }
  }
  // The first loop rejects unknown names; this one requires each column exactly once, so the
  // header and `columns` have equal length.
  for (std::string_view column : columns) {
    const auto count = std::ranges::count(header.items, column, &ContentNode::text);
    if (count == 1) continue;
    header.Fail(fmt::format("column '{}' {}", column, count ? "appears twice" : "is missing"));
  }
}

}  // namespace

std::vector<ContentNode> ReadTableRows(std::string_view name,
                                       const std::vector<std::string_view>& columns) {
  ContentNode table = Content().Files().Parse(fmt::format("tables/{}.csv", name));
  if (table.items.empty()) table.Fail("the header line is missing");
  const ContentNode header = std::move(table.items.front());
  table.items.erase(table.items.begin());
  CheckHeader(header, columns);

  for (ContentNode& row : table.items) {
    if (row.items.size() != columns.size()) {
      row.Fail(fmt::format("expected {} cells, found {}", columns.size(), row.items.size()));
    }
    row.kind = ContentNode::Kind::Map;
    // Keys go by position, so they must be set before the empty cells are erased. Under "id,cost",
    // the row "axe," keeps only id.
    for (size_t i = 0; i < columns.size(); ++i) row.items[i].key = header.items[i].text;
    std::erase_if(row.items, [](const ContentNode& cell) { return cell.text.empty(); });
  }
  return std::move(table.items);
}

}  // namespace keepward
