/*
 * Brings a running scene into a state worth looking at and then opens one chosen screen. `Preview`
 * waits a moment, makes sure the level has begun, sets the hero's level and looks up the weapon,
 * and then a switch on `screen` prepares and opens the choice. Data always goes in before the
 * screen opens, with `FillHeroForBook` and `PrepareRunScore` doing the longer preparations. Most
 * targets are looked up and tested first, so a scene that lacks the screen shows nothing.
 */
#include "devtools/CardScreenPreview.h"

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/book/HeroStatsUI.h"
#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/choices/ChooseWeaponUI.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatsSystem.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "menus/ConfirmUI.h"
#include "run/EndlessModeManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunDamageTracker.h"
#include "run/scores/RunScoreTracker.h"

namespace keepward {
namespace {

// A hero some way into a run: what the book has to show.
void FillHeroForBook(const SceneObject& hero, const Ref<WeaponSO>& weapon) {
  const auto weapons = Content().Catalogue<WeaponListSO>();
  // An unknown `weaponId` gives no weapon, and then the hero's hands are left as they are.
  if (const auto manager = hero.GetComponent<WeaponManager>(); manager && weapon) {
    manager->UpdateMainWeapon(weapon);
    manager->UpdateSecondaryWeapon(weapons->GetWeaponById("Spear_2"));
  }
  const auto skills = hero.GetComponent<SkillsStore>();
  const auto relics = hero.GetComponent<RelicsCollection>();
  if (skills) {
    const auto heroSkills = Content().Catalogue<SkillsListSO>()->GetHeroSkills();
    // The second bound keeps it to two skills, and the first copes with a shorter catalogue.
    for (size_t i = 0; i < heroSkills.size() && i < 2; ++i) skills->AddSkill(heroSkills[i]);
  }
  if (relics) {
    int given = 0;
    for (const auto& upgrade :
         Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
      // Only accepted upgrades count towards the four, so refused ones are passed over and the
      // search goes on down the list.
      if (given < 4 && relics->CanAddToCollection(upgrade)) {
        relics->AddToCollection(upgrade);
        ++given;
      }
    }
    // Upgrades and relics go into the same `RelicsCollection`, but the count starts again so that
    // relics get six places of their own.
    given = 0;
    for (const auto& relic : Content().Catalogue<RelicsListSO>()->relicsList) {
      if (given < 6 && relics->CanAddToCollection(relic)) {
        relics->AddToCollection(relic);
        ++given;
      }
    }
  }
  if (const auto traits = hero.GetComponent<TraitsCollection>()) {
    const auto& list = Content().Catalogue<TraitsListSO>()->GetTraitList();
    for (size_t i = 0; i < list.size() && i < 5; ++i) {
      // Levels run 1, 2, 3, 1, 2 over the five traits, so the book shows different levels, each
      // with a gain of 0.05. The cap is not asked about here.
      traits->AddToCollection(list[i], static_cast<int>(i % 3) + 1, 0.05f);
    }
  }
}

}  // namespace

Routine CardScreenPreview::Preview() {
  co_await Seconds(0.2f);
  // The screens open only over a level that has begun.
  if (LevelInitializer::Instance && !LevelInitializer::Instance->IsInitialized) {
    // Skipped if the level has already begun by itself, so that it is not set up twice.
    LevelInitializer::Instance->Initialize();
  }
  const auto hero = FindWithTag("Player");
  if (const auto stats = hero ? hero->GetComponent<StatsSystem>() : nullptr) {
    // Set before the switch, so that whatever the screen draws from the hero's level uses this
    // one.
    stats->ManualSetUpCurrentLevel(heroLevel);
  }
  const auto weapons = Content().Catalogue<WeaponListSO>();
  // May be null for an unknown id; the cases that need a weapon test it.
  const Ref<WeaponSO> weapon = weapons->GetWeaponById(weaponId);
  switch (screen) {
    case Screen::WaveRewards:
      // `Inactive::Include` lets the search find a screen whose object is still switched off,
      // which the plain search is not asked to do.
      if (const auto ui = FindOfType<ChooseWaveRewardUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::Traits:
      if (const auto ui = FindOfType<ChooseTraitUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::ItemObtained:
      if (ShowDropObtainedUI::Instance && weapon) {
        ShowDropObtainedUI::Instance->ShowITooltipDisplayableUI(weapon, {}, false);
      }
      break;
    case Screen::Dismantle:
      if (const auto manager = hero ? hero->GetComponent<WeaponManager>() : nullptr) {
        // Both hands are filled before the new weapon arrives. This case opens no screen itself
        // and leaves that to `ObtainNewWeapon`.
        manager->UpdateMainWeapon(weapons->GetWeaponById("Axe_2"));
        manager->UpdateSecondaryWeapon(weapons->GetWeaponById("Spear_1"));
        if (weapon) manager->ObtainNewWeapon(weapon);
      }
      break;
    case Screen::Skills:
      if (const auto ui = FindOfType<ChooseSkillUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::SkillUpgrades:
      if (const auto skills = hero ? hero->GetComponent<SkillsStore>() : nullptr) {
        const auto heroSkills = Content().Catalogue<SkillsListSO>()->GetHeroSkills();
        // The hero needs skills before upgrades for them can be offered, so two are given ahead of
        // the screen.
        for (size_t i = 0; i < heroSkills.size() && i < 2; ++i) skills->AddSkill(heroSkills[i]);
      }
      if (const auto ui = FindOfType<ChooseSkillUpgradeUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::Relics:
      if (const auto ui = FindOfType<ChooseRelicUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::LevelWon:
      // The tally is written before `ShowBeatLevelUI`, so the screen has these numbers to work
      // with from the start.
      if (const auto score = LevelScoreTracker::Instance) {
        score->EnemiesKilled = 86;
        score->BossesKilled = 1;
        score->ResourcesSaved = 240;
        score->TimesDead = 2;
        score->CastleDamagePct = 0.25f;
      }
      if (BeatLevelUI::Instance) BeatLevelUI::Instance->ShowBeatLevelUI();
      break;
    case Screen::RunWon:
    case Screen::RunLost:
      if (const auto panel = FindOfType<AfterGameUI>(Inactive::Include)) {
        // Both outcomes share one panel, and the comparison turns the chosen screen into the won
        // flag. Unlike the run score cases, this one fills in no figures.
        panel->ShowAfterGameUI(screen == Screen::RunWon);
      }
      break;
    case Screen::EndlessOffer:
      if (EndlessModeManager::Instance) EndlessModeManager::Instance->ShowEndlessModeStartUI({});
      break;
    case Screen::CastleFallen:
      if (RetryLastWaveManager::Instance) RetryLastWaveManager::Instance->ShowRetryLastWaveUI({});
      break;
    case Screen::RunScoreWon:
    case Screen::RunScoreLost:
      // Has to precede the screen, which would otherwise open over the scene's own scores.
      PrepareRunScore(screen == Screen::RunScoreWon);
      if (GameOverScoreUI::Instance) {
        GameOverScoreUI::Instance->ShowGameOverUI(screen == Screen::RunScoreWon, false);
      }
      break;
    case Screen::MasteryGrant:
      if (GrantXPDeleteFire::Instance) GrantXPDeleteFire::Instance->GrantXP(450, {});
      break;
    case Screen::Weapons:
      if (const auto ui = FindOfType<ChooseWeaponUI>(Inactive::Include)) {
        ui->InitialiseChooseUI(std::nullopt);
      }
      break;
    case Screen::RunBook:
    case Screen::RunBookSpecial:
      if (hero) FillHeroForBook(*hero, weapon);
      // This call toggles, so it counts on the book being closed; the hero is filled first so that
      // the book opens on the finished state.
      if (const auto book = FindOfType<RunMenuUI>(Inactive::Include)) book->OpenCloseUI();
      // Looked up after the book is toggled and without `Inactive::Include`, because the stats
      // page belongs to what the book has just shown.
      if (const auto stats = FindOfType<HeroStatsUI>(); stats && screen == Screen::RunBookSpecial) {
        stats->ShowSecondaryStats();
      }
      break;
    case Screen::Confirm:
      if (const auto dialog = FindOfType<ConfirmUI>(Inactive::Include); dialog && weapon) {
        // The callback is empty, so accepting in the dialog buys nothing.
        dialog->ShowShopConfirmUI(*weapon, weapon->GetCost(), [] {});
      }
      break;
  }
}

void CardScreenPreview::PrepareRunScore(bool won) {
  // The levels beaten below are one fewer than this map number: 4 on map 5 for a won run, 2 on map
  // 3 for a lost one.
  if (const auto run = RunManager::Instance) run->MapN = won ? 5 : 3;
  if (const auto decisions = StartRunDecisions::Instance) decisions->SetDifficultyScore(2);
  if (const auto score = RunScoreTracker::Instance) {
    score->LevelsBeaten = won ? 4 : 2;
    score->WavesDefended = won ? 22 : 9;
    score->EnemiesKilled = won ? 640 : 230;
    score->EnemyDifficultyScore = won ? 2900 : 980;
    score->BossesKilled = won ? 2 : 0;
    score->TimesDead = 3;
  }
  if (const auto level = LevelScoreTracker::Instance) {
    // The last level has a tally of its own, apart from the run's, and both are filled so that
    // neither shows values left by the scene.
    level->EnemiesKilled = won ? 150 : 40;
    level->EnemyDifficultyScore = won ? 800 : 200;
    level->BossesKilled = won ? 1 : 0;
  }
  if (const auto damage = RunDamageTracker::Instance) {
    // The same damage serves both outcomes. The sources run from largest to smallest and add up to
    // 157135, of which the archer towers' 48210 is about 31 percent.
    OrderedMap<DamageSource, int> dealt;
    dealt[DamageSource::ArcherTowers] = 48210;
    dealt[DamageSource::HeroBaseAttack] = 31975;
    dealt[DamageSource::MageTowers] = 27740;
    dealt[DamageSource::HeroCriticalAttack] = 12480;
    dealt[DamageSource::Mortars] = 9650;
    dealt[DamageSource::SwordBeam] = 8120;
    dealt[DamageSource::Poison] = 6330;
    dealt[DamageSource::SummonValks] = 4410;
    dealt[DamageSource::Burn] = 3090;
    dealt[DamageSource::BarbarianHuts] = 2870;
    dealt[DamageSource::Taunt] = 1500;
    dealt[DamageSource::DamageReflection] = 760;
    // The tracker gets its figures by the restore path: they are saved under this key and then
    // loaded back. This replaces whatever the store held under the key, so the order of the two
    // calls matters.
    SaveStore::Save("DamageBySource", dealt);
    damage->LoadStateAwake();
  }
}

}  // namespace keepward
