// The game's own content, without the fixtures: every item that a card, the shop or the book shows
// has a picture of its own, so that the player can tell two offers apart at a glance. Two items
// that share a drawing, or whose drawings differ in hardly a pixel once shrunk to a card's slot,
// fail.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "abilities/data/WaveRewardsSO.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/data/WeaponSO.h"
#include "engine/content/DefinitionStore.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// The size of a picture in a card's or a book's slot, small enough that a near-copy shows as one.
constexpr int kSlot = 48;

struct Picture {
  std::string id;
  Sprite sprite;
};

/// The share of the slot's pixels in which the two pictures differ to the eye.
float Difference(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (int y = 0; y < kSlot; ++y) {
    for (int x = 0; x < kSlot; ++x) {
      const Pixel& p = a.At(x, y);
      const Pixel& q = b.At(x, y);
      const int most = std::max(
          {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      if (most > 40) ++differing;
    }
  }
  return static_cast<float>(differing) / (kSlot * kSlot);
}

class ItemPicturesTest : public WorldTest {
 protected:
  ItemPicturesTest() { RestartOnShippedContent(); }

  /// Compares every two pictures of one list. A badge of its own tells a variant apart (a twentieth
  /// of the slot or more); a shared or copied drawing differs in next to none.
  static void ExpectEachOfItsOwn(const std::vector<Picture>& pictures) {
    std::vector<Bitmap> drawn;
    for (const Picture& picture : pictures) {
      ASSERT_TRUE(picture.sprite) << picture.id;
      drawn.push_back(picture.sprite.Pixels(kSlot, kSlot));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_NE(pictures[i].sprite.Name(), pictures[j].sprite.Name())
            << pictures[i].id << " and " << pictures[j].id << " share a picture";
        EXPECT_GT(Difference(drawn[i], drawn[j]), 0.01f)
            << pictures[i].id << " and " << pictures[j].id << " are drawn alike";
      }
    }
  }
};

TEST_F(ItemPicturesTest, EveryRelicSkillUpgradeSkillTraitAndRewardHasAPictureOfItsOwn) {
  std::vector<Picture> relics;
  for (const Ref<RelicSO>& relic : Content().Catalogue<RelicsListSO>()->relicsList) {
    relics.push_back({relic->relicId, relic->GetImage()});
  }
  std::vector<Picture> upgrades;
  for (const Ref<RelicSO>& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    upgrades.push_back({upgrade->relicId, upgrade->GetImage()});
  }
  std::vector<Picture> skills;
  for (const Ref<SkillSO>& skill : Content().Catalogue<SkillsListSO>()->list) {
    skills.push_back({skill->skillId, skill->GetImage()});
  }
  std::vector<Picture> traits;
  for (const Ref<TraitSO>& trait : Content().Catalogue<TraitsListSO>()->GetTraitList()) {
    traits.push_back({trait->GetId(), trait->GetImage()});
  }
  std::vector<Picture> rewards;
  for (const Ref<WaveRewardsSO>& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
    rewards.push_back({reward->GetId(), reward->GetImage()});
  }
  for (const auto* list : {&relics, &upgrades, &skills, &traits, &rewards}) {
    ASSERT_GE(list->size(), 2u);
    ExpectEachOfItsOwn(*list);
  }
}

// The levels of one kind are meant to look alike; two kinds at one level must not, or the shop and
// the forge offer two weapons that the player cannot tell apart.
TEST_F(ItemPicturesTest, WeaponsOfTwoKindsLookApartAtEveryLevel) {
  std::map<int, std::vector<Picture>> byLevel;
  for (const Ref<WeaponSO>& weapon : Content().Catalogue<WeaponListSO>()->GetWeaponListSorted()) {
    byLevel[weapon->level].push_back({weapon->weaponId, weapon->GetImage()});
  }
  ASSERT_GE(byLevel.size(), 4u);
  for (const auto& [level, weapons] : byLevel) {
    SCOPED_TRACE(level);
    ASSERT_GE(weapons.size(), 12u) << "every kind at every level";
    ExpectEachOfItsOwn(weapons);
  }
}

}  // namespace
}  // namespace keepward
