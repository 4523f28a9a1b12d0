/*
 * Checks how the game's CSV tables are read, by laying altered copies over the real ones. The
 * helpers take the header, and where needed the rows, from the real files, so a test's table keeps
 * the current columns. One test looks at the rows that come out, the other at the problems
 * reported for broken text.
 */
#include <fstream>

#include "app/BuildInfo.h"
#include "core/master_data/DataContainer.h"
#include "defenders/data/WeaponSO.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MasterDataTest : public WorldTest {
 protected:
  /// The header line of one of the game's tables.
  static std::string Header(const std::string& table) {
    std::ifstream file(BuildInfo::ContentDir() / "tables" / (table + ".csv"));
    std::string line;
    std::getline(file, line);
    return line;
  }
  /// The rows of one of the game's tables, after its header.
  static std::string Rows(const std::string& table) {
    std::ifstream file(BuildInfo::ContentDir() / "tables" / (table + ".csv"));
    std::string line;
    std::getline(file, line);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  /// The row with empty cells added up to the width of the table.
  static std::string Row(const std::string& table, std::string cells) {
    // Counts commas, not cells: "1,Goblin,,40" has three and gets as many more as the header has
    // beyond that. The cells must not hold more commas than the header, since the difference is
    // used as a length to append.
    const auto width = std::ranges::count(Header(table), ',');
    cells.append(width - std::ranges::count(cells, ','), ',');
    return cells + "\n";
  }
};

TEST_F(MasterDataTest, EveryTableIsReadAndEachReaderTakesTheRowItsRuleSays) {
  Content().AddFile("tables/EnemyDB.csv",
                    Header("EnemyDB") + "\n" + Row("EnemyDB", "1,Goblin,,40") +
                        Row("EnemyDB", "2,Orc,,90") + Row("EnemyDB", "3,Goblin,,55"));
  Content().AddFile("tables/WeaponsDB.csv", Header("WeaponsDB") +
                                                "\nRusty,1,Warrior,Sword,,2,,,,,10\n"
                                                "Rusty,2,Warrior,Axe,,5,,,,,20\n");
  Content().AddFile("definitions/Rusty.yaml", "{type: WeaponSO, weaponId: Rusty}");
  const DataContainer& data = DataContainer::Get();

  // The name is in the table twice, with 40 and 55, so the two lookups must differ. A name that is
  // not there gives an empty result, not a default row.
  EXPECT_EQ(FirstRow(data.enemiesData, &EnemyDB::EnemyId, "Goblin")->HP, 40);
  EXPECT_EQ(LastRow(data.enemiesData, &EnemyDB::EnemyId, "Goblin")->HP, 55);
  EXPECT_FALSE(FirstRow(data.enemiesData, &EnemyDB::EnemyId, "Dodo"));
  EXPECT_EQ(Content().Find<WeaponSO>("Rusty")->GetWeaponType(), WeaponType::Axe)
      << "the later row counts";

  // This table is not replaced above, so the count is that of the game's own rows: 30 levels and
  // the first.
  EXPECT_EQ(data.heroesData.size(), 31u) << "one row for each level of a run and the first";
  for (const HeroLevels& level : data.heroesData) EXPECT_EQ(level.HeroId, "Warrior");
  EXPECT_EQ(data.statusEffectsData.size(), 4u);
}

TEST_F(MasterDataTest, AWrongHeaderOrCellIsNamedByFileAndLine) {
  const std::string weapons = Header("WeaponsDB");
  const struct {
    std::string table, text, problem;
  } cases[] = {
      {"WeaponsDB", weapons.substr(0, weapons.rfind(',')),
       "WeaponsDB.csv:1: column 'Cost' is missing"},
      {"SquadDB", Header("SquadDB") + ",Map1_5", "SquadDB.csv:1: unknown column 'Map1_5'"},
      {"WeaponsDB", weapons + "\nRusty,1,Knight,Sword,,,,,,,10", "WeaponsDB.csv:2: Hero"},
      {"HeroLevels", Header("HeroLevels") + "\n\nWarrior,one", "HeroLevels.csv:3: expected 16"},
      {"HeroLevels", Header("HeroLevels") + "\nWarrior,one,,,,,,,,,,,,,,",
       "HeroLevels.csv:2: Level"},
      // The game's own rows follow, for the relics that name them.
      {"RelicsDB", Header("RelicsDB") + "\nFree" + std::string(26, ',') + "\n" + Rows("RelicsDB"),
       "RelicsDB.csv:2: Cost must be above 0"},
  };
  for (const auto& [table, text, problem] : cases) {
    SCOPED_TRACE(problem);
    // A new start for each case, so that the broken table of the case before is not reported
    // again.
    Restart();
    Content().AddFile("tables/" + table + ".csv", text);
    EXPECT_THAT(Content().LoadEverything(), Contains(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace keepward
