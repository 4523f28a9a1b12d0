#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "run/scores/ScoreItem.h"

namespace keepward {

/// One row of a score table: which counter it weighs, its label, and what each unit of the
/// counter is worth, which may be negative.
struct ScoreItemLocalization {
  ScoreItem scoreItem = ScoreItem::EnemyDifficultyScore;
  LocalizedString textLocalizedString;
  float weight = 0;

  DESIGNER_FIELDS(ScoreItemLocalization, scoreItem, textLocalizedString, weight)
};

/// A row as the score screens draw it.
struct ScoreRowData {
  std::string label;
  std::string value;
  int points = 0;
  Color colour;
};

/// A whole number with its thousands grouped, as "12,345" or "-1,200".
std::string FormatGroupedThousands(int number);

class SceneObject;
class Text;

/// The text found at `path` under `parent`, if any.
Ref<Text> TextAt(const Ref<SceneObject>& parent, std::string_view path);

/// Writes a score row's label, its value in its colour and its points into a row made from a
/// score screen's row template (children "ItemName", "ItemValue", "ItemScore").
void FillScoreRow(const Ref<SceneObject>& row, const ScoreRowData& data);

/// A rolling counter's text part way, `t` from 0 to 1, from one amount to another.
std::string RolledAmount(int from, int to, float t);

/// Green for a value above 0, red otherwise; pure green or red should a colour not parse.
Color ScoreValueColour(float value);

}  // namespace keepward
