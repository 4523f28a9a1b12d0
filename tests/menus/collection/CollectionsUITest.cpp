/*
 * Runs the collection book on the game's own content and checks what a player sees in it: which
 * items are listed, in what order, how met, unmet and locked ones look, and how keys, pad, tabs
 * and pointer move through them. The book starts hidden, so a test can first mark items as met and
 * then call OpenBook(). After that two views of a category are compared: book->Items(type), the
 * data, and Items(), the objects in the grid, which match index by index. Expected totals come
 * from the catalogues or the grid, not from constants.
 */
#include <gmock/gmock.h>

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "input/navigation/CollectionUINavigation.h"
#include "menus/collection/CollectionsUI.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/TrackCollectionables.h"
#include "run/scores/MasteryManager.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

/// The game's own book on the main menu's hubs, with the memory of what was met and mastery at
/// level 1; the book opens when the test says.
class CollectionsUITest : public InterfaceTest {
 protected:
  CollectionsUITest() {
    Screen::SetSize({1920, 1080});
    Open(R"(
      components: {GameInput: }
      children:
        Hub: {components: {MenuUIMaster: }}
        Keep: {components: {MasteryManager: , TrackCollectionables: }}
        Tooltips: {extends: ui/Tooltips}
        Collection: {extends: menus/CollectionBook, children: {Book: {active: false}}}
    )");
    seen = At<TrackCollectionables>("Keep");
    mastery = At<MasteryManager>("Keep");
  }
  // The member book is empty until this has run, so tests call it before they use book. Marks on
  // seen are made earlier still, so that the counts and the order are formed with them.
  void OpenBook() {
    At("Collection/Book")->SetActive(true);
    RunFrames(3);
    book = At<CollectionsUI>("Collection/Book");
  }
  // Gives the grid's children as they are now, in shown order. The vector is a snapshot, so it has
  // to be fetched again after the category changes; a list held from before still refers to the
  // earlier objects.
  std::vector<Ref<SceneObject>> Items() const {
    return At("Collection/Book/Panel/Grid/Viewport/Content")->Children();
  }
  std::string CountLine() const { return At<Text>("Collection/Book/Panel/Count")->GetText(); }
  // The child must exist, as the result of Find is used unchecked. Hidden ancestors count:
  // "Locked/UnlockLvlTxt" is not shown while "Locked" is off.
  static bool Shows(const Ref<SceneObject>& item, std::string_view child) {
    return item->Find(child)->IsActiveInHierarchy();
  }
  static Ref<Image> ImageOf(const Ref<SceneObject>& item, std::string_view child = "Image") {
    return item->Find(child)->GetComponent<Image>();
  }
  static std::string SelectedName() {
    const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
    return selected ? selected->Name() : "nothing";
  }
  void Step(Key key) {
    hand.Press(key);
    RunFrames(2);
  }
  void Step(GamepadButton button) {
    hand.Press(button);
    RunFrames(2);
  }

  Ref<TrackCollectionables> seen;
  Ref<MasteryManager> mastery;
  Ref<CollectionsUI> book;
};

TEST_F(CollectionsUITest, APlayerWhoMetNothingSeesEveryItemVeiledAndCountsNone) {
  OpenBook();
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Weapons);
  const auto weapons = Content().Catalogue<WeaponListSO>()->GetWeaponListSorted().size();
  EXPECT_EQ(CountLine(), fmt::format("0 / {} weapons found", weapons));

  const std::vector<std::pair<CollectionablesType, std::string>> labels{
      {CollectionablesType::Weapons, "weapons found"},
      {CollectionablesType::Traits, "traits found"},
      {CollectionablesType::Skills, "skills found"},
      {CollectionablesType::SkillUpgrades, "skill upgrades found"},
      {CollectionablesType::Relics, "relics found"},
      {CollectionablesType::Enemies, "enemies met"}};
  for (const auto& [type, label] : labels) {
    book->SelectFilter(type);
    RunFrames();
    const std::vector<Ref<SceneObject>> items = Items();
    ASSERT_FALSE(items.empty()) << EnumName(type);
    EXPECT_EQ(book->Counts(type), std::pair(0, int(items.size()))) << EnumName(type);
    EXPECT_EQ(CountLine(), fmt::format("0 / {} {}", items.size(), label));
    for (const Ref<SceneObject>& item : items) {
      EXPECT_TRUE(Shows(item, "BlurNotFound")) << EnumName(type) << " " << item->Name();
      EXPECT_EQ(ImageOf(item)->GetColor(), (Color{0.3f, 0.3f, 0.3f, 0.7f}));
      EXPECT_TRUE(static_cast<bool>(ImageOf(item)->GetSprite())) << "every item has its picture";
    }
  }
}

TEST_F(CollectionsUITest, MetItemsAreCountedUnveiledAndOrderedByTheirCategorysRule) {
  const auto& weapons = Content().Catalogue<WeaponListSO>()->GetWeaponListSorted();
  const auto& traits = Content().Catalogue<TraitsListSO>()->GetTraitList();
  const auto& relics = Content().Catalogue<RelicsListSO>()->relicsList;
  // With three traits or more, the last, the first and the second are different items, so the
  // three places read from shownTraits below can tell the order.
  ASSERT_GE(traits.size(), 3u);
  // The last weapon and trait, and an unlocked relic late in the list.
  seen->MarkAsSeen(CollectionablesType::Weapons, weapons.back()->GetId());
  seen->MarkAsSeen(CollectionablesType::Traits, traits.back()->GetId());
  Ref<RelicSO> lateRelic;
  for (const Ref<RelicSO>& relic : relics) {
    // Each unlocked relic overwrites the one before, so the loop ends with the last unlocked one
    // in the catalogue. What is locked depends on the mastery level, here 1.
    if (!relic->IsLockedContent()) lateRelic = relic;
  }
  ASSERT_TRUE(lateRelic);
  seen->MarkAsSeen(CollectionablesType::Relics, lateRelic->GetId());
  // The skill last by id, which meeting does not bring forward.
  const auto& skills = Content().Catalogue<SkillsListSO>()->GetHeroSkills();
  ASSERT_GE(skills.size(), 2u);
  // The skill with the highest id is the telling one: if met skills were moved forward it would
  // lead the list, while by id it stays last.
  const Ref<SkillSO> lastSkill = *std::ranges::max_element(
      skills, {}, [](const Ref<SkillSO>& skill) { return skill->GetId(); });
  seen->MarkAsSeen(CollectionablesType::Skills, lastSkill->GetId());
  OpenBook();

  // Weapons keep their kind-and-level order, met or not.
  const auto& shownWeapons = book->Items(CollectionablesType::Weapons);
  ASSERT_EQ(shownWeapons.size(), weapons.size());
  EXPECT_TRUE(shownWeapons.back() == weapons.back());
  EXPECT_EQ(book->Counts(CollectionablesType::Weapons), std::pair(1, int(weapons.size())));
  // Items() can be read here because the book opens on Weapons; the other categories below are
  // read from the book's data without being shown.
  const Ref<SceneObject> lastWeapon = Items().back();
  EXPECT_FALSE(Shows(lastWeapon, "BlurNotFound"));
  EXPECT_EQ(ImageOf(lastWeapon)->GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(Shows(Items().front(), "BlurNotFound"));

  // Traits: the met one first, the others in catalogue order.
  const auto& shownTraits = book->Items(CollectionablesType::Traits);
  EXPECT_TRUE(shownTraits[0] == traits.back());
  EXPECT_TRUE(shownTraits[1] == traits[0]);
  EXPECT_TRUE(shownTraits[2] == traits[1]);

  // Skills by id, whatever was met.
  std::vector<std::string> skillIds;
  for (const Ref<IDisplayable>& skill : book->Items(CollectionablesType::Skills)) {
    skillIds.push_back(skill->GetId());
  }
  EXPECT_TRUE(std::ranges::is_sorted(skillIds));
  EXPECT_EQ(skillIds.back(), lastSkill->GetId());
  EXPECT_EQ(book->Counts(CollectionablesType::Skills).first, 1);
  EXPECT_EQ(skillIds.size(), Content().Catalogue<SkillsListSO>()->GetHeroSkills().size());

  // Relics: unlocked before locked, met first among the unlocked, then by unlock level.
  const auto& shownRelics = book->Items(CollectionablesType::Relics);
  ASSERT_EQ(shownRelics.size(), relics.size());
  EXPECT_TRUE(shownRelics.front() == lateRelic);
  EXPECT_FALSE(shownRelics[1]->IsLockedContent());
  EXPECT_TRUE(shownRelics.back()->IsLockedContent()) << "mastery level 1 locks some relics";
  // Tuples compare field by field and false comes before true, so the flags are phrased to be
  // false for what goes first. A met unlocked relic gives {false, false, level}, an unmet one
  // {false, true, level}, and a locked one starts with true. Relics with equal keys may stand in
  // either order.
  const auto key = [](const Ref<IDisplayable>& item) {
    const auto relic = item.As<RelicSO>();
    return std::tuple{relic->IsLockedContent(), !relic->HasBeenEncountered(), relic->UnlockLevel()};
  };
  EXPECT_TRUE(std::ranges::is_sorted(shownRelics, {}, key));
}

TEST_F(CollectionsUITest, ALockedRelicShowsItsUnlockLevelUntilEverythingIsUnlocked) {
  OpenBook();
  book->SelectFilter(CollectionablesType::Relics);
  RunFrames();
  const auto& relics = book->Items(CollectionablesType::Relics);
  const auto firstLocked =
      std::ranges::find_if(relics, [](const auto& relic) { return relic->IsLockedContent(); });
  ASSERT_NE(firstLocked, relics.end());
  // The distance from the start of the data list is also the place in the grid. The check above
  // comes first because end() would give an index past the last item.
  const Ref<SceneObject> item = Items()[std::size_t(firstLocked - relics.begin())];
  EXPECT_TRUE(Shows(item, "Locked"));
  EXPECT_TRUE(Shows(item, "Locked/UnlockLvlTxt"));
  EXPECT_EQ(item->Find("Locked/UnlockLvlTxt")->GetComponent<Text>()->GetText(),
            fmt::format("Unlocks at level {}", firstLocked->As<RelicSO>()->UnlockLevel()));
  EXPECT_FALSE(Shows(Items().front(), "Locked"));

  // The book is open and showing relics, so it has to refresh itself in place and stay on that
  // category.
  mastery->SetAllUnlocked(true);
  RunFrames();
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Relics);
  ASSERT_EQ(Items().size(), relics.size());
  for (const Ref<SceneObject>& each : Items()) EXPECT_FALSE(Shows(each, "Locked"));
}

TEST_F(CollectionsUITest, RarityGivesTheOutlineAndOnlyLegendaryGlows) {
  OpenBook();
  book->SelectFilter(CollectionablesType::Relics);
  RunFrames();
  std::map<Rarity, int> checked;
  const auto& relics = book->Items(CollectionablesType::Relics);
  for (std::size_t k = 0; k < relics.size(); ++k) {
    const Rarity rarity = relics[k].As<RelicSO>()->GetRarity();
    const MaterialProperties drawn = ImageOf(Items()[k])->EffectiveProperties();
    EXPECT_EQ(drawn.Get(MaterialColor::Outline), UtilsClass::GetRarityColor(rarity));
    EXPECT_EQ(drawn.Get(MaterialFloat::OutlineAlpha), 1) << "an outline is drawn";
    EXPECT_EQ(drawn.Get(MaterialFloat::ShineGlow), rarity == Rarity::Legendary ? 1.6f : 0);
    ++checked[rarity];
  }
  // The catalogue must supply a legendary relic and one of another rarity, or one side of the glow
  // check above was not tried. A rarity that did not turn up reads as 0, since operator[] adds it.
  EXPECT_GT(checked[Rarity::Legendary], 0);
  EXPECT_GT(checked[Rarity::Common] + checked[Rarity::Rare] + checked[Rarity::Epic], 0);

  for (const CollectionablesType type :
       {CollectionablesType::Traits, CollectionablesType::Skills, CollectionablesType::Enemies}) {
    book->SelectFilter(type);
    RunFrames();
    const Ref<Image> image = ImageOf(Items().front());
    EXPECT_FALSE(image->material) << EnumName(type);
    EXPECT_EQ(image->EffectiveProperties().Get(MaterialFloat::OutlineAlpha), 0);
  }
}

TEST_F(CollectionsUITest, ASkillUpgradeShowsItsSkillWithItsOwnBadgeAndEveryItemItsTooltip) {
  OpenBook();
  book->SelectFilter(CollectionablesType::SkillUpgrades);
  RunFrames();
  const auto upgrade = book->Items(CollectionablesType::SkillUpgrades).front().As<RelicSO>();
  ASSERT_TRUE(upgrade && upgrade->IsSkillUpgrade());
  const Ref<SceneObject> item = Items().front();
  EXPECT_TRUE(Shows(item, "Icon"));
  // Two pictures make up the item: the badge in Icon is the upgrade's own, and the main Image is
  // that of the skill whose id the upgrade requires.
  EXPECT_EQ(ImageOf(item, "Icon")->GetSprite(), upgrade->GetImage());
  const auto skill =
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(upgrade->GetRequiredSkill());
  EXPECT_EQ(ImageOf(item)->GetSprite(), skill->GetImage());
  EXPECT_EQ(item->GetComponent<TooltipTrigger>()->GetText("TitleText"), upgrade->GetTitleLevel(1));

  book->SelectFilter(CollectionablesType::Weapons);
  RunFrames();
  const auto weapon = book->Items(CollectionablesType::Weapons)[1].As<WeaponSO>();
  const Ref<TooltipTrigger> tooltip = Items()[1]->GetComponent<TooltipTrigger>();
  EXPECT_EQ(tooltip->GetText("TitleText"), weapon->GetTitleLevel(weapon->level));
  EXPECT_FALSE(Shows(Items()[1], "Icon"));

  // The pointer on an item opens its tooltip.
  hand.MoveTo(Items()[1]);
  RunSeconds(1);
  EXPECT_TRUE(tooltip->IsShownHere());
}

TEST_F(CollectionsUITest, TheTabKeysAndButtonsCycleTheCategoriesOnlyWhileTheBookIsOpen) {
  // Each row is the start, whether to go forward, and the result. Weapons and Enemies are the two
  // ends, and turning past one arrives at the other. TraitRarities has no place in that ring; its
  // results fit a start at place -1 of six: forward gives 0, Weapons, and back gives -2, which
  // wraps to 4, Relics.
  const std::vector<std::tuple<CollectionablesType, bool, CollectionablesType>> cycle{
      {CollectionablesType::Enemies, true, CollectionablesType::Weapons},
      {CollectionablesType::Weapons, false, CollectionablesType::Enemies},
      {CollectionablesType::Skills, true, CollectionablesType::SkillUpgrades},
      {CollectionablesType::Relics, false, CollectionablesType::SkillUpgrades},
      {CollectionablesType::TraitRarities, true, CollectionablesType::Weapons},
      {CollectionablesType::TraitRarities, false, CollectionablesType::Relics}};
  for (const auto& [from, forward, expected] : cycle) {
    EXPECT_EQ(CollectionsUI::CycleFrom(from, forward), expected) << EnumName(from) << forward;
  }

  OpenBook();
  int changes = 0;
  // Subscribed after the book has opened, so the category it opens with is not counted and the two
  // turns below give exactly 2.
  book->OnCollectionTabChanged.Subscribe(&listener, [&] { ++changes; });
  Step(Key::Z);  // The previous page.
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Enemies);
  Step(GamepadButton::RightShoulder);
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Weapons);
  EXPECT_EQ(changes, 2);

  const auto tab = [&](std::string_view name) {
    return At<Button>(fmt::format("Collection/Book/Panel/Tabs/{}", name));
  };
  EXPECT_FALSE(tab("Weapons")->IsInteractable()) << "the tab shown cannot be pressed";
  EXPECT_TRUE(tab("Relics")->IsInteractable());
  hand.Click(tab("Relics")->GetObject());
  RunFrames();
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Relics);
  EXPECT_FALSE(tab("Relics")->IsInteractable());
  EXPECT_TRUE(tab("Weapons")->IsInteractable());

  At("Collection/Book")->SetActive(false);
  RunFrames();
  // Key X turns a page forward while the book is open; with the book hidden the category must stay
  // at Relics instead of going on to Enemies.
  Step(Key::X);
  EXPECT_EQ(book->GetCurrentCollectionableType(), CollectionablesType::Relics);
}

TEST_F(CollectionsUITest, KeysAndAPadWalkTheTabsAndTheGridOfTheRealBook) {
  OpenBook();
  const auto& navigation = *At<CollectionUINavigation>("Collection/Book");
  // These stay the objects on screen as long as the category does not change, so the steps below
  // can compare the selection with them by index.
  const std::vector<Ref<SceneObject>> items = Items();
  EXPECT_EQ(navigation.Grid().size(), items.size());
  EXPECT_TRUE(World::Get<EventSystem>().Selected() == items[0]) << "the first item first";
  // Half a second is well past the hover delay, so a tooltip that was going to open would be up by
  // now.
  RunSeconds(0.5f);
  EXPECT_FALSE(items[0]->GetComponent<TooltipTrigger>()->IsShownHere())
      << "the book's own first selection shows nothing to a mouse player";
  Step(Key::RightArrow);
  EXPECT_TRUE(World::Get<EventSystem>().Selected() == items[1]);
  RunSeconds(0.5f);
  EXPECT_TRUE(items[1]->GetComponent<TooltipTrigger>()->IsShownHere())
      << "the menu keys' selection reads the tooltip";
  Step(GamepadButton::DpadDown);
  // The grid is six wide here: down from item 1 lands on 1 + 6 = 7.
  EXPECT_TRUE(World::Get<EventSystem>().Selected() == items[7]);
  RunSeconds(0.5f);
  EXPECT_TRUE(items[7]->GetComponent<TooltipTrigger>()->IsShownHere())
      << "a gamepad's selection reads the tooltip";
  // From item 7 the first step left reaches item 6, the start of the second row, and the next one
  // leaves the grid for the tabs.
  Step(Key::LeftArrow);
  Step(Key::LeftArrow);
  // Which tab is nearest is left open, so its name is kept and the next step down need only arrive
  // at a different one.
  const std::string tab = SelectedName();
  EXPECT_TRUE(World::Get<EventSystem>().Selected()->Parent() == At("Collection/Book/Panel/Tabs"))
      << "out of the grid to the nearest tab, not " << tab;
  Step(GamepadButton::DpadDown);
  EXPECT_NE(SelectedName(), tab);
  Step(Key::RightArrow);
  // Which item is reached on the way back is left open too; sharing a parent with item 0 shows
  // that it lies in the grid.
  EXPECT_EQ(World::Get<EventSystem>().Selected()->Parent(), items[0]->Parent())
      << "back into the grid";

  // A new category starts again at its first item.
  Step(Key::X);
  // The grid now holds another category, so the list is fetched again, and the navigation's own
  // list must have followed it.
  const std::vector<Ref<SceneObject>> traits = Items();
  EXPECT_EQ(navigation.Grid().size(), traits.size());
  EXPECT_TRUE(World::Get<EventSystem>().Selected() == traits[0]);
}

}  // namespace
}  // namespace keepward
