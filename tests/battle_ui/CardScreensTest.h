#pragma once

#include "battle_ui/ChooseUI.h"
#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatsSystem.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "enemies/WaveManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "run/RunManager.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {

/// The hero of a level that has begun, with the wallet, the coins, the input hub, the panel counter
/// and every card screen and popup of the game's level scene, played by hand at 1280 x 720.
/// `extra` adds children to the scene, which are there when the panel counter wakes.
class CardScreensTest : public DeviceTest {
 protected:
  explicit CardScreensTest(int act = 1, std::string_view extra = {}) {
    Screen::SetSize({1280, 720});
    scene = Make(fmt::format(R"(
children:
  Camera: {{tag: MainCamera, components: {{Camera: {{orthographicSize: 5}}}}}}
  Input: {{extends: input/Hub, components: {{UIManager: }}}}
  Run:
    components:
      RunManager: {{Act: {}, MapN: 1}}
      LevelInitializer:
      CurrenciesManager: {{goldInitialAmount: 0}}
      WaveManager:
      DifficultyManager:
      ArchetypeAffinityCalculator: {{relicWeight: 2, traitWeight: 1}}
  Hero: {{extends: heroes/Hero}}
  Effects: {{extends: feedback/EffectPool}}
  Projectiles: {{components: {{ProjectilePoolManager: }}}}
  Confirm: {{extends: menus/ConfirmDialog}}
  WaveRewards: {{extends: screens/WaveRewardChoice}}
  Traits: {{extends: screens/TraitChoice}}
  ItemObtained: {{extends: screens/ItemObtained}}
  DismantleWeapon: {{extends: screens/DismantleWeapon}}
  CompareWeapon: {{extends: screens/CompareWeapon}}
  WeaponChoice: {{extends: screens/WeaponChoice}}
  SkillCards: {{extends: screens/SkillCards}}
  SkillUpgradeCards: {{extends: screens/SkillUpgradeCards}}
  RelicCards: {{extends: screens/RelicCards}}
  Coins: {{extends: hud/Coins}}
  Tooltips: {{extends: ui/Tooltips}}
{})",
                             act, extra));
    RunFrames();
    LevelInitializer::Instance->Initialize();
    hero = FindWithTag("Player");
    weapons = hero->GetComponent<WeaponManager>();
  }

  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }
  static int Gold() { return CurrenciesManager::Instance->GetCurrencyAmount(Currency::Gold); }
  static std::string TextOf(const Ref<SceneObject>& object, std::string_view path) {
    const auto found = object->Find(path);
    return found ? found->GetComponent<Text>()->GetText() : "(none)";
  }
  /// Clicks a card once its buttons wake.
  void Choose(const Ref<SceneObject>& card) {
    RunSeconds(1);
    hand.Click(card->Find("Button"));
    RunFrames();
  }
  static UIManager& Manager() { return *UIManager::Instance; }

  Ref<SceneObject> scene;
  Ref<SceneObject> hero;
  Ref<WeaponManager> weapons;
  Hand hand;
};

}  // namespace keepward
