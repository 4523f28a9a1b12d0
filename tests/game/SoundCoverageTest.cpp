// The game's own content is heard: every weapon, tower, summon, projectile, skill and enemy names a
// sound for what it does, and every sound in content/audio is named by something.

#include <set>

#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/skills/effects/PresentationEffects.h"
#include "core/data/ProjectileSO.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/SummonSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/DefinitionStore.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::IsEmpty;

// Checks the link between content and sounds from both ends. The first test loads all definitions
// and follows prefabs to the feedback chains and audio sources at agreed object paths, requiring
// clips whose files exist. The second goes the other way: it gathers the texts of the content's
// YAML files and looks up each sound file's clip name among them. Renaming one of those objects in
// a prefab therefore fails the first test even if its sound is intact.
class SoundCoverageTest : public WorldTest {
 protected:
  SoundCoverageTest() { RestartOnShippedContent(); }
};

/// The clips of the chain on the object at that path under the root, or none without one.
std::vector<AudioClip> ChainClips(const Ref<SceneObject>& root, std::string_view path) {
  // An empty path means the root itself. A missing object and an object without a player both end
  // as an empty list, which AllHeard reports as silence.
  const Ref<SceneObject> object = path.empty() ? root : root->Find(path);
  const Ref<FeedbackPlayer> chain = object ? object->GetComponent<FeedbackPlayer>() : nullptr;
  return chain ? chain->Clips() : std::vector<AudioClip>{};
}

/// Whether every clip is a baked sound; false for none at all.
bool AllHeard(const std::vector<AudioClip>& clips) {
  // The emptiness check is needed because all_of is true for an empty range. Each clip is tested
  // before its file is asked for.
  return !clips.empty() && std::ranges::all_of(clips, [](const AudioClip& clip) {
    return clip && std::filesystem::exists(clip.File());
  });
}

// Walks the node tree depth first, keeping non-empty texts; the set folds repeats into one entry.
void CollectTexts(const ContentNode& node, std::set<std::string>& texts) {
  if (!node.text.empty()) texts.insert(node.text);
  for (const ContentNode& entry : node.items) CollectTexts(entry, texts);
}

TEST_F(SoundCoverageTest, EveryWeaponTowerProjectileSkillAndEnemyIsHeard) {
  // Has to come first: the summons below are picked out of the definitions already loaded.
  ASSERT_THAT(Content().LoadEverything(), IsEmpty());

  const auto& weapons = Content().Catalogue<WeaponListSO>()->list;
  ASSERT_FALSE(weapons.empty());
  for (const Ref<WeaponSO>& weapon : weapons) {
    EXPECT_TRUE(AllHeard(ChainClips(weapon->onHitFeedbacks.Root(), "")))
        << weapon->weaponId << " strikes in silence";
  }

  for (const Ref<BuildingTypeSO>& tower : Content().Catalogue<BuildingTypeListSO>()->list) {
    const Ref<SceneObject> root = tower->prefab.Root();
    // The mortar's barrel sounds as it recoils; the others' shooters sound by their clips' events.
    const bool barrel = static_cast<bool>(root->Find("Barrel"));
    EXPECT_TRUE(AllHeard(ChainClips(root, barrel ? "Barrel/Recoil" : "Events/Shot")))
        << tower->towerId << " shoots in silence";
  }

  // Summons are found by type among the loaded definitions, not through a list, so they are
  // counted to keep the loop from passing on none.
  int summons = 0;
  for (const Ref<Definition>& definition : Content().Definitions().Loaded()) {
    if (const auto summon = definition.As<SummonSO>()) {
      ++summons;
      EXPECT_TRUE(AllHeard(ChainClips(summon->GetSummonPrefab().Root(), "Events/Hit")))
          << summon->GetId() << " strikes in silence";
    }
  }
  EXPECT_GT(summons, 0);

  const auto& projectiles = Content().Catalogue<ProjectileListSO>()->list;
  ASSERT_FALSE(projectiles.empty());
  for (const Ref<ProjectileSO>& projectile : projectiles) {
    EXPECT_TRUE(AllHeard(ChainClips(projectile->projectileTemplate.Root(), "Effects/Impact")))
        << projectile->projectileName << " lands in silence";
  }

  for (const Ref<SkillSO>& skill : Content().Catalogue<SkillsListSO>()->list) {
    // Clips from all of a skill's feedback effects are pooled. A skill without such an effect
    // leaves the list empty and fails, and so does one with a single missing file among several.
    std::vector<AudioClip> clips;
    for (const Ref<EffectStrategy>& effect : skill->GetEffectStrategies()) {
      if (const auto sound = effect.As<PlayFeedbacksEffect>()) {
        std::ranges::copy(ChainClips(sound->Feedbacks().Root(), ""), std::back_inserter(clips));
      }
    }
    EXPECT_TRUE(AllHeard(clips)) << skill->skillId << " is cast in silence";
  }

  const auto& enemies = Content().Catalogue<EnemyTypeListSO>()->enemySOlist;
  ASSERT_FALSE(enemies.empty());
  for (const Ref<EnemyTypeSO>& enemy : enemies) {
    const Ref<SceneObject> root = enemy->enemyTemplate.Root();
    // One that blows itself up is heard by its blast.
    const bool explodes = static_cast<bool>(root->Find("Explosion"));
    // The blast is looked for on the "Explosion" object itself, and an enemy with one is not
    // checked for a hit sound.
    EXPECT_TRUE(AllHeard(ChainClips(root, explodes ? "Explosion" : "Events/Hit")))
        << enemy->enemyId << " attacks in silence";
    const Ref<SceneObject> die = root->Find("Sounds/DieSound");
    // The death sound is a plain audio source with one clip, not a feedback chain, so it is
    // wrapped in a list for the same check.
    const Ref<AudioSource> source = die ? die->GetComponent<AudioSource>() : nullptr;
    EXPECT_TRUE(source && AllHeard({source->Clip()})) << enemy->enemyId << " dies in silence";
  }
}

TEST_F(SoundCoverageTest, EverySoundIsNamedBySomething) {
  std::set<std::string> texts;
  for (const char* folder : {"templates", "definitions", "scenes", "animations"}) {
    for (const std::string& file : Content().Files().List(folder, ".yaml")) {
      CollectTexts(Content().Files().Parse(file), texts);
    }
  }
  const std::vector<std::string> sounds = Content().Files().List("audio", ".sfx");
  // Guards against a wrong folder or extension, where an empty listing would let the loop pass
  // unnoticed.
  ASSERT_GE(sounds.size(), 50u);
  // The cut drops 6 characters for "audio/" and 4 for ".sfx": the 26 characters of
  // "audio/combat/sword_hit.sfx" leave 16.
  for (const std::string& file : sounds) {
    // "audio/combat/sword_hit.sfx" is the clip "combat/sword_hit".
    const std::string clip = file.substr(6, file.size() - 6 - 4);
    // The match is on a whole text, so a clip name that appears only inside a longer string does
    // not count.
    EXPECT_TRUE(texts.contains(clip)) << "nothing plays " << clip;
  }
}

}  // namespace
}  // namespace keepward
