/*
 * Turns game values into the text and colours shown to the player. Sentences are built in two
 * steps: placeholders are filled in first, then the braced keys found in the result are replaced
 * by localized keywords, coloured by their kind. The other methods stand alone and format names,
 * rarities and numbers.
 */
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/ui/tooltips/TooltipStyle.h"

namespace keepward {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches everywhere, so the loop below would never end.
  if (from.empty()) return;
  // Moving past the inserted text keeps it from being searched again, so the loop ends even if
  // `to` contains `from`.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

template <class Value>
std::string KeyWord(std::string_view prefix, Value value) {
  return LocalizationTables::Get("KeyWords", fmt::format("{}.{}", prefix, value));
}

}  // namespace

// Lists the keys in order of appearance, repeats included: "{A} or {}" gives just "A", as empty
// braces are skipped. An opening brace that is never closed ends the search.
std::vector<std::string> UtilsClass::FindBracedKeys(std::string_view text) {
  std::vector<std::string> keys;
  for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    if (close > open + 1) keys.emplace_back(text.substr(open + 1, close - open - 1));
    open = close;
  }
  return keys;
}

std::string UtilsClass::GetLocalizedSentenceKeywords(std::string text,
                                                     const Replacements& replacements) {
  // This must come first, since a filled-in value may itself bring a braced key.
  text = ReplacePlaceholders(std::move(text), replacements);
  // The keys are collected once, before any is replaced. A repeated key is fully replaced on its
  // first turn, and its later turns find nothing.
  for (const std::string& key : FindBracedKeys(text)) {
    const std::string keyword = AddColourKeyWords(LocalizationTables::Get("KeyWords", key), key);
    if (!keyword.empty()) ReplaceAll(text, "{" + key + "}", keyword);
  }
  return text;
}

std::string UtilsClass::ReplacePlaceholders(std::string text, const Replacements& replacements) {
  // The replacements run one after another over the whole text, so a later placeholder is also
  // replaced inside a value inserted earlier.
  for (const auto& [placeholder, value] : replacements) {
    CustomDebug::Log("Replacing {} with {}", placeholder, value);
    ReplaceAll(text, placeholder, value);
  }
  return text;
}

std::string UtilsClass::AddColourKeyWords(std::string_view text, std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kColours[] = {
      {"Stat.", ColorStats},
      {"SE.", ColorStatusEffects},
      {"Effect.", ColorStatusEffects},
      {"Target.", ColorTargets},
      {"Skill.", ColorSkills}};
  for (const auto& [kind, colour] : kColours) {
    // The kind may stand anywhere in the key, and the first match in the table decides: a key
    // holding both "Skill." and "Effect." takes the status effect colour.
    if (key.find(kind) != key.npos) return fmt::format("<b><color={}>{}</color></b>", colour, text);
  }
  return std::string(text);
}

std::string UtilsClass::LocalizeStat(Stat stat) { return KeyWord("Stat", stat); }
std::string UtilsClass::LocalizeTarget(Target target) { return KeyWord("Target", target); }
std::string UtilsClass::GetLocalizedRarityName(Rarity rarity) { return KeyWord("Rarity", rarity); }

std::string UtilsClass::GetLocalizedStatDescription(Stat stat) {
  return GetLocalizedSentenceKeywords(
      LocalizationTables::Get("Descriptions", fmt::format("Stat.{}.Description", stat)));
}

std::string UtilsClass::GetLocalizedStatDisplayName(Stat stat) {
  return fmt::format("<color={}>{}</color>", ColorStats, LocalizeStat(stat));
}

Color UtilsClass::GetRarityColor(Rarity rarity) {
  static constexpr std::string_view kByLevel[] = {"", ColorRarityCommon, ColorRarityRare,
                                                  ColorRarityEpic, ColorRarityLegendary};
  // The index relies on Common to Legendary being numbered 1 to 4, as does GetRarityFromLevel.
  return GetColorFromString(kByLevel[GetLevelFromRarity(rarity)]);
}

Color UtilsClass::GetColorFromString(std::string_view text) {
  // Text that cannot be parsed as a colour gives white.
  return Color::Parse(text).value_or(Color::White());
}

Ref<TooltipStyle> UtilsClass::GetTooltipStyleRarity(Rarity rarity, bool withTitle) {
  // Below Rare there is a single style, and withTitle makes no difference.
  const std::string path =
      GetLevelFromRarity(rarity) >= GetLevelFromRarity(Rarity::Rare)
          ? fmt::format("RaritiesVariants/{}Displayable{}", rarity, withTitle ? "" : "BodyOnly")
          : "TraitsRelicsSkillsDescription";
  CustomDebug::Log("Tooltip style {}", path);
  return Content().Find<TooltipStyle>(path);
}

int UtilsClass::GetLevelFromRarity(Rarity rarity) {
  return rarity >= Rarity::Common && rarity <= Rarity::Legendary ? static_cast<int>(rarity) : 0;
}

Rarity UtilsClass::GetRarityFromLevel(int level) {
  return level >= 1 && level <= 4 ? static_cast<Rarity>(level) : Rarity::None;
}

std::string UtilsClass::ConvertIntToRoman(int number) {
  static constexpr const char* kNumerals[] = {"",   "I",   "II",   "III", "IV", "V",
                                              "VI", "VII", "VIII", "IX",  "X"};
  // 4 becomes "IV", while 11 and -1 stay in plain digits.
  return number >= 0 && number <= 10 ? kNumerals[number] : std::to_string(number);
}

std::string UtilsClass::FormatNumber(double number) {
  // Goes from the largest size down, so the first that fits is used: 1234567 becomes "1.23M".
  // Negative numbers fit none and are written out, as in "-1,234,567".
  for (const auto& [size, letter] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
    if (number >= size) return fmt::format("{}{}", std::round(number * 100 / size) / 100, letter);
  }
  std::string digits = fmt::format("{:.0f}", std::abs(std::round(number)));
  // The position is signed because short numbers make it negative, as 2 - 3 does for "12". Working
  // from the right keeps the positions still to come valid.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  // The sign is taken from the rounded number, so -0.4 gives "0" and not "-0".
  return (std::round(number) < 0 ? "-" : "") + digits;
}

std::string UtilsClass::ConvertCamelCaseToSpace(std::string_view text) {
  std::string spaced;
  for (char letter : text) {
    // "GoldBonus" becomes "Gold Bonus"; capitals in a row are split as well, so "HPBonus" becomes
    // "H P Bonus".
    if (!spaced.empty() && letter >= 'A' && letter <= 'Z') spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

}  // namespace keepward
