// The run book: its opening and closing, and each of its pages drawn from the hero.

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/book/HeroStatsUI.h"
#include "battle_ui/book/RelicsCollectionUI.h"
#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/book/TraitsCollectionUI.h"
#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

/// A level with the hero, the input hub, the panel counter and the book, played at 1280 x 720.
class RunBookTest : public DeviceTest {
 protected:
  // Builds the scene and runs a frame before anything is looked up. The book and its stats page
  // are searched for among inactive objects too, since the book's panel starts hidden.
  RunBookTest() {
    Screen::SetSize({1280, 720});
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Run: {components: {LevelInitializer: }}
  Hero: {extends: heroes/Hero}
  Tooltips: {extends: ui/Tooltips}
  RunBook: {extends: screens/RunBook}
)");
    RunFrames();
    hero = FindWithTag("Player");
    book = FindOfType<RunMenuUI>(Inactive::Include);
    stats = FindOfType<HeroStatsUI>(Inactive::Include);
    weapons = hero->GetComponent<WeaponManager>();
  }

  void Open() {
    LevelInitializer::Instance->Initialize();
    // This call is a toggle, so Open() must be used while the book is closed; on an open book it
    // would close it.
    book->OpenCloseUI();
    RunFrames();
  }
  Ref<SceneObject> Book() const { return book->GetObject()->Find("Panel/Book"); }
  static std::string TextOf(const Ref<SceneObject>& object, std::string_view path) {
    return object->Find(path)->GetComponent<Text>()->GetText();
  }
  /// The rows on show, by stat name.
  std::vector<Ref<SceneObject>> ShownRows() const {
    std::vector<Ref<SceneObject>> rows;
    for (const auto& row : stats->GetObject()->Children()) {
      // The page keeps spare rows as hidden children, and a doomed row may still be listed, so
      // both are passed over.
      if (row->IsActiveSelf() && !row->IsDoomed()) rows.push_back(row);
    }
    return rows;
  }
  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }

  Ref<SceneObject> hero;
  Ref<RunMenuUI> book;
  Ref<HeroStatsUI> stats;
  Ref<WeaponManager> weapons;
  Hand hand;
};

TEST_F(RunBookTest, OpensByItsKeyOnlyOnceTheLevelHasBegunPausesAndClosesByCancelOrButton) {
  const auto panel = book->GetObject()->Find("Panel");
  EXPECT_FALSE(panel->IsActiveSelf());

  // Pressed before Initialize, so the key must be ignored without being remembered for later.
  hand.Press(Key::Tab);
  EXPECT_FALSE(book->IsOpen()) << "the level has not begun";

  LevelInitializer::Instance->Initialize();
  hand.Press(Key::Tab);
  EXPECT_TRUE(book->IsOpen());
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(UIManager::Instance->IsInUI());

  hand.Press(Key::Escape);
  EXPECT_FALSE(book->IsOpen());
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  EXPECT_EQ(Time::Scale(), 1) << "set again by the panel counter";

  // A cancel with the book closed leaves it closed; the key toggles it; its button closes it.
  hand.Press(Key::Escape);
  EXPECT_FALSE(book->IsOpen());
  hand.Press(Key::Tab);
  // The first of these two presses opens the book and the second closes it; the third, below,
  // opens it again for the close button.
  hand.Press(Key::Tab);
  EXPECT_FALSE(book->IsOpen());
  hand.Press(Key::Tab);
  RunFrames();
  hand.Click(book->GetObject()->Find("Panel/CloseButton"));
  EXPECT_FALSE(book->IsOpen());
  // The book was opened three times in this test and closed by cancel, key and button in turn. A
  // way of closing that forgot to count down would leave the counter above zero.
  EXPECT_EQ(UIManager::Instance->NUIsOpen(), 0);
}

TEST_F(RunBookTest, ItsButtonOpensItOnlyWhenNoOtherPanelIsOpenButAlwaysClosesIt) {
  book->OnOpenRunMenu();
  EXPECT_FALSE(book->IsOpen()) << "the level has not begun";
  LevelInitializer::Instance->Initialize();

  UIManager::Instance->nUIsOpen = 1;  // another panel
  book->OnOpenRunMenu();
  EXPECT_FALSE(book->IsOpen());
  // Put back by hand, because no real panel was opened that could count itself down.
  UIManager::Instance->nUIsOpen = 0;

  book->OnOpenRunMenu();
  EXPECT_TRUE(book->IsOpen());
  // The counter is 1 again, this time from the book. The handler must therefore ask whether the
  // book is open before it lets the counter refuse the press.
  book->OnOpenRunMenu();
  EXPECT_FALSE(book->IsOpen()) << "the book counts itself as the open panel";
}

TEST_F(RunBookTest, StatPagesShowOnlyWhatTheHeroHasWithTheWeaponInTheMainBase) {
  // Equipped before the book opens, so that Attack Power has a part that comes from the weapon;
  // the ASSERT on the additive stat below makes sure of it.
  weapons->UpdateMainWeapon(Weapon("Sword_3"));
  Open();
  const auto heroStats = hero->GetComponent<StatsSystem>();

  // The main page: one row for each stat the hero has, in the page's order.
  std::vector<Stat> expected;
  // Filters the page's own list in its own order, so that row i on screen can be held against
  // expected[i].
  for (const Stat stat : HeroStatsUI::mainStats) {
    if (heroStats->GetStat(stat) != 0) expected.push_back(stat);
  }
  auto rows = ShownRows();
  // Both lists are indexed together from here on, so a difference in length has to end the test.
  ASSERT_EQ(rows.size(), expected.size());
  ASSERT_GE(rows.size(), 5u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(TextOf(rows[i], "StatName"), UtilsClass::LocalizeStat(expected[i])) << i;
  }
  // A position in expected that also serves as the row number, since the two lists run in
  // parallel.
  const auto damage = std::ranges::find(expected, Stat::AttackPower) - expected.begin();
  ASSERT_GT(heroStats->GetAdditiveWeaponStats(Stat::AttackPower), 0);
  // On the main page the base includes what the weapon adds: a base of 10 with 5 from the sword
  // would read 15. Total shows the finished stat instead.
  EXPECT_EQ(TextOf(rows[damage], "Base"),
            UtilsStats::GetValueStatRoundedString(
                Stat::AttackPower, heroStats->GetBaseStat(Stat::AttackPower) +
                                       heroStats->GetAdditiveWeaponStats(Stat::AttackPower)));
  EXPECT_EQ(TextOf(rows[damage], "Total"),
            UtilsStats::GetValueStatRoundedString(Stat::AttackPower,
                                                  heroStats->GetStat(Stat::AttackPower)));
  // The icon's tint tells where a value comes from: one colour for the level, one for the weapon,
  // and one for the whole second page.
  const auto tint = [](const Ref<SceneObject>& row) {
    return row->Find("Icon")->GetComponent<Image>()->properties.Get(MaterialColor::Tint);
  };
  EXPECT_EQ(tint(rows[0]), stats->colorIconStatLevel) << "Health comes with the level";
  EXPECT_EQ(tint(rows[damage]), stats->colorIconStatWeapon);
  EXPECT_EQ(rows[0]->Find("Icon")->GetComponent<Image>()->GetSprite().Name(),
            "StatIcons/NoOutline/HP");
  EXPECT_NE(rows[0]->GetComponent<TooltipTrigger>()->GetText("BodyText"), "");

  // The second page reuses the rows, hides what is left over, and its base is the level's alone.
  const size_t mainRows = rows.size();
  // Raises the button's event directly, so the page changes without the hand having to hit the
  // button.
  stats->secondaryStatsBtn->OnClick.Raise();
  EXPECT_FALSE(stats->secondaryStatsBtn->IsInteractable());
  EXPECT_TRUE(stats->mainStatsBtn->IsInteractable());
  rows = ShownRows();
  EXPECT_LT(rows.size(), mainRows) << "a fresh hero has few of these";
  // ChildCount also counts hidden rows. It stays at the number the main page needed, while
  // ShownRows gives the smaller number now in use.
  EXPECT_EQ(stats->GetObject()->ChildCount(), static_cast<int>(mainRows)) << "pooled, not made";
  // The hero must lack Thorns, or the missing row checked below would prove nothing.
  ASSERT_EQ(heroStats->GetStat(Stat::Thorns), 0);
  for (const auto& row : rows) {
    EXPECT_NE(TextOf(row, "StatName"), UtilsClass::LocalizeStat(Stat::Thorns));
    EXPECT_EQ(tint(row), stats->colorIconStatSecondary);
  }
  const auto respawn = std::ranges::find_if(rows, [](const auto& row) {
    return TextOf(row, "StatName") == UtilsClass::LocalizeStat(Stat::RespawnTime);
  });
  // Checked before the iterator is read, as the end of the list holds no row.
  ASSERT_NE(respawn, rows.end());
  // Here the base is GetBaseStat alone, without the additive weapon part that the main page puts
  // in.
  EXPECT_EQ(TextOf(*respawn, "Base"),
            UtilsStats::GetValueStatRoundedString(Stat::RespawnTime,
                                                  heroStats->GetBaseStat(Stat::RespawnTime)));
}

TEST_F(RunBookTest, WeaponsPageShowsBothWeaponsInTheirRarityAndHidesAMissingOne) {
  // A legendary main weapon and no secondary one: the first must glow, and the place of the second
  // must be hidden.
  weapons->UpdateMainWeapon(Weapon("Sword_4"));
  Open();
  const auto main = Book()->Find("Hero/Weapons/MainWeapon");
  const auto secondary = Book()->Find("Hero/Weapons/SecondaryWeapon");
  const auto picture = main->Find("WeaponImg")->GetComponent<Image>();
  EXPECT_EQ(picture->GetSprite(), Weapon("Sword_4")->sprite);
  EXPECT_EQ(picture->properties.Get(MaterialColor::Outline),
            UtilsClass::GetRarityColor(Weapon("Sword_4")->GetRarity()));
  EXPECT_EQ(picture->properties.Get(MaterialFloat::ShineGlow), 1.8f) << "a legendary one";
  EXPECT_FALSE(secondary->IsActiveSelf());
  EXPECT_FALSE(main->Find("Stats")->IsActiveSelf());

  // Redrawn at once when a weapon changes, whether the book is open or not.
  book->OpenCloseUI();
  // The book has just been toggled shut. No frame runs between this call and the checks, so the
  // page has to be redrawn within the update itself.
  weapons->UpdateSecondaryWeapon(Weapon("Spear_1"));
  EXPECT_TRUE(secondary->IsActiveSelf());
  EXPECT_EQ(secondary->Find("WeaponImg")->GetComponent<Image>()->GetSprite(),
            Weapon("Spear_1")->sprite);
  EXPECT_EQ(
      secondary->Find("WeaponImg")->GetComponent<Image>()->properties.Get(MaterialFloat::ShineGlow),
      0);
}

TEST_F(RunBookTest, SkillRowsWaitForTheirSkillAndListOnlyItsUpgrades) {
  // Rows are numbered from 1 and the skills list from 0, so row n belongs to heroSkills[n - 1].
  const auto row = [this](int n) {
    return Book()->Find(fmt::format("Collection/Skills/Skill{}", n));
  };
  EXPECT_FALSE(row(1)->IsActiveSelf());
  const auto heroSkills = Content().Catalogue<SkillsListSO>()->GetHeroSkills();
  ASSERT_GE(heroSkills.size(), 2u);
  const auto skills = hero->GetComponent<SkillsStore>();
  // The book has not been opened in this test yet, so the row must appear from the change in the
  // store alone.
  skills->AddSkill(heroSkills[0]);
  EXPECT_TRUE(row(1)->IsActiveSelf());
  EXPECT_FALSE(row(2)->IsActiveSelf()) << "slot 2 has no skill yet";
  EXPECT_EQ(row(1)->Find("Skill/Icon")->GetComponent<Image>()->GetSprite(), heroSkills[0]->sprite);

  // One upgrade of each of the two skills: each row lists its own.
  skills->AddSkill(heroSkills[1]);
  const auto relics = hero->GetComponent<RelicsCollection>();
  // The upgrades are taken in the reverse order of the skills. A row that simply took the next
  // upgrade in the collection would show the other skill's picture.
  for (const auto& skill : {heroSkills[1], heroSkills[0]}) {
    for (const auto& upgrade :
         Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
      if (upgrade->GetRequiredSkill() == skill->skillId) {
        relics->AddToCollection(upgrade);
        // One upgrade for each skill is enough here; the rest follow further down.
        break;
      }
    }
  }
  RunFrames();
  for (int n : {1, 2}) {
    const auto upgrades = row(n)->Find("Shelf/Upgrades");
    ASSERT_EQ(upgrades->ChildCount(), 1) << n;
    const auto shown = upgrades->Child(0)->Find("Icon")->GetComponent<Image>()->GetSprite();
    // Compares pictures, since the cell on the shelf is reached through its icon and not through
    // the upgrade it stands for.
    EXPECT_EQ(shown, relics->GetObtainedSkillUpgradesList(heroSkills[n - 1]->skillId)[0]->sprite);
  }
  EXPECT_EQ(Book()->Find("Collection/RelicsArea/Relics")->ChildCount(), 0)
      << "skill upgrades are not relics";

  // Every upgrade of the first skill: too many for the page, so that row shrinks to stay on it.
  int count = 0;
  for (const auto& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    if (upgrade->GetRequiredSkill() != heroSkills[0]->skillId) continue;
    // Counts the upgrade taken earlier as well, though it is not added again. With five upgrades
    // in all, four would be added here and the shelf would hold five.
    ++count;
    if (relics->CanAddToCollection(upgrade)) relics->AddToCollection(upgrade);
  }
  Open();
  RunFrames();  // The shelf measures the row laid out in the frame before.
  const auto full = row(1)->Find("Shelf/Upgrades");
  ASSERT_EQ(full->ChildCount(), count);
  // The scale must drop below 1, and the right edge of the last cell must lie within the page,
  // give or take 0.01 for rounding.
  EXPECT_LT(full->LocalScale().x, 1);
  EXPECT_LE(UiRect::Of(full->Child(count - 1))->WorldBounds().max.x,
            UiRect::Of(Book()->Find("Collection"))->WorldBounds().max.x + 0.01f);
  // The second row still has its single upgrade, so the shrinking has to be worked out for each
  // row by itself.
  EXPECT_EQ(row(2)->Find("Shelf/Upgrades")->LocalScale(), Vec2(1));
}

TEST_F(RunBookTest, TraitsShowTheirLevelInRomanNumeralsUpToTenAndDigitsBeyond) {
  const auto& list = Content().Catalogue<TraitsListSO>()->GetTraitList();
  ASSERT_GE(list.size(), 2u);
  const auto traits = hero->GetComponent<TraitsCollection>();
  // Levels 4 and 12 lie on either side of the limit of ten: the first reads IV, the second keeps
  // its digits.
  traits->AddToCollection(list[0], 4, 0.01f);
  traits->AddToCollection(list[1], 12, 0.01f);
  RunFrames();
  const auto page = Book()->Find("Collection/Traits");
  ASSERT_EQ(page->ChildCount(), 2);
  EXPECT_EQ(TextOf(page->Child(0), "Level"), "IV");
  EXPECT_EQ(TextOf(page->Child(1), "Level"), "12");
  EXPECT_EQ(page->Child(1)->Find("Image")->GetComponent<Image>()->GetSprite(), list[1]->sprite);
}

TEST_F(RunBookTest, RelicCellsShrinkToFitOneRowAndNeverGrowBack) {
  const auto relics = FindOfType<RelicsCollectionUI>(Inactive::Include);
  const auto grid = relics->GetComponent<GridLayout>();
  const float initial = grid->CellSize().x;
  const float width = UiRect::Of(relics->GetObject()->Parent())->Width();
  // The number of whole cells that fit at full size, rounded down. A width of 450 and cells of 100
  // would give 4.
  const int room = static_cast<int>(width / initial);
  ASSERT_GE(room, 4);

  relics->AdjustItemSizes(room);
  EXPECT_EQ(grid->CellSize().x, initial);
  // Two more than fit: in the same example six cells share 450, so each becomes 75 wide, and as
  // high.
  relics->AdjustItemSizes(room + 2);
  EXPECT_FLOAT_EQ(grid->CellSize().x, width / static_cast<float>(room + 2));
  EXPECT_EQ(grid->CellSize().x, grid->CellSize().y);
  // A single relic would have room at full size, yet the cells keep the smaller size they were
  // given before.
  relics->AdjustItemSizes(1);
  EXPECT_FLOAT_EQ(grid->CellSize().x, width / static_cast<float>(room + 2));
}

}  // namespace
}  // namespace keepward
