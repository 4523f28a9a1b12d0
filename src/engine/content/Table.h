#pragma once

#include "engine/content/FieldCodec.h"

namespace keepward {

/// The rows of `tables/NAME.csv` as maps from column to cell, without the empty cells. The header
/// must name exactly `columns`, in any order.
std::vector<ContentNode> ReadTableRows(std::string_view name,
                                       const std::vector<std::string_view>& columns);

/// The rows of `tables/NAME.csv`, whose columns are the fields of `Row`. An empty cell leaves its
/// field's default. A row with a member `ContentLocation definedAt` is told its line.
template <class Row>
std::vector<Row> ReadTable(std::string_view name) {
  std::vector<Row> rows;
  for (const ContentNode& node : ReadTableRows(name, FieldNames<Row>())) {
    Row& row = rows.emplace_back();
    ReadFields(row, node, {});
    if constexpr (requires { row.definedAt; }) row.definedAt = node.location;
  }
  return rows;
}

}  // namespace keepward
