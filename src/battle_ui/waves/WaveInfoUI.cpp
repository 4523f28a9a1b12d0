/*
 * Follows the wave manager through a cycle: `OnNextWaveSet` loads the countdown and spawn paths,
 * shows the box and redraws the slots, and `OnWaveStarted` clears the countdown and hides box and
 * arrows. In between, `Update` counts `nextWaveSpawnTimer` down, writes the text and, while
 * `isPreparingWave` is set, places the arrows. `StartMap` makes one arrow per path, which later
 * waves of the map reuse. The boss slot functions are static and ask `BossManager` for weapon and
 * skills, so other panels can use them too.
 */
#include "battle_ui/waves/WaveInfoUI.h"

#include <cmath>

#include "abilities/data/SkillSO.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/BossManager.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizedString.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "input/UIManager.h"
#include "menus/layout/DynamicPanelManager.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/RunManager.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr std::string_view kFinalBossId = "LichKing";

void ShowPicture(SceneObject& slot, std::string_view path, const Sprite& sprite) {
  const auto picture = slot.Find(path);
  if (!picture) return;
  if (const auto image = picture->GetComponent<Image>()) image->SetSprite(sprite);
}

void ShowNewBadge(SceneObject& slot, const EnemyTypeSO& enemy) {
  const auto badge = slot.Find("New");
  if (!badge) return;
  const auto seen = TrackCollectionables::Instance;
  // Without a tracker every kind counts as new.
  badge->SetActive(!seen || !seen->HasSeen(CollectionablesType::Enemies, enemy.enemyId));
}

/// The "Skill{k}" children of a boss slot's "Skills" that the skills fill, the others hidden.
std::vector<Ref<SceneObject>> SkillSlots(SceneObject& slot, size_t count) {
  std::vector<Ref<SceneObject>> used;
  const auto skills = slot.Find("Skills");
  if (!skills) return used;
  // Children are numbered from 1 without gaps, as the first missing number ends the search. With
  // Skill1 to Skill3 and a count of 2, the first two are returned and Skill3 is hidden; with a
  // count of 5 only three come back, so callers must loop over the result and not over their
  // skills.
  for (int k = 1;; ++k) {
    const auto child = skills->Find(fmt::format("Skill{}", k));
    if (!child) break;
    const bool isUsed = static_cast<size_t>(k) <= count;
    child->SetActive(isUsed);
    if (isUsed) used.push_back(child);
  }
  skills->SetActive(count > 0);
  return used;
}

}  // namespace

void WaveInfoUI::Awake() {
  if (!box) box = GetObject();
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnWaveStarted.Subscribe(this, [this] {
      // At 0 `HandleNextWaveMessage` returns at once, so the text is not rewritten until a new
      // time is set.
      nextWaveSpawnTimer = 0;
      SetCurrenWaveUI();
    });
    waveManager->OnNextWaveSet.Subscribe(this, &WaveInfoUI::HandleNextWaveSet);
  }
  nextWaveSpawnTimer = 1;
  waveWord.clear();
  nextWaveWords.clear();
}

void WaveInfoUI::Start() {
  if (const auto won = BeatLevelUI::Instance) {
    won->OnOpenUI.Subscribe(this, [this] { ShowBox(false); });
  }
  if (const auto run = RunManager::Instance) {
    run->OnStartLevelPhase.Subscribe(this, [this] {
      // The last countdown of the map before stays out of the new one.
      if (waveInfoText && !isPreparingWave) waveInfoText->SetText("");
      ShowBox(true);
    });
  }
  // The callbacks only store the words. `SetNextWaveTimeText` writes nothing until both are there,
  // and picks up a changed word at its next writing.
  LocalizedString{"KeyWords", "Wave"}.Follow(this,
                                             [this](const std::string& text) { waveWord = text; });
  LocalizedString{"UIElements", "NextWaveIn"}.Follow(
      this, [this](const std::string& text) { nextWaveWords = text; });
  enemyWaveSpawnPositionIndicatorTemplate = GetObject()->Find("enemyWaveSpawnPositionIndicator");
  if (enemyWaveSpawnPositionIndicatorTemplate) {
    // The template is itself a child of this object, so it is hidden and only its copies are
    // shown.
    enemyWaveSpawnPositionIndicatorTemplate->SetActive(false);
  }
  ShowBox(false);
}

void WaveInfoUI::ShowBox(bool show) {
  if (box) box->SetActive(show);
}

Ref<SceneObject> WaveInfoUI::GetArrow(int pathIndex) const {
  // Indices follow the order of `GetPathsList`. The result is null for an index out of range, and
  // so for any index before `StartMap` has made arrows.
  if (pathIndex < 0 || pathIndex >= ArrowCount()) return nullptr;
  return arrows[static_cast<size_t>(pathIndex)].second;
}

// Announcements

void WaveInfoUI::HandleNextWaveSet() {
  // Wave number 0 marks a new map, whose paths need new arrows. The empty list covers a first
  // announcement that comes with a higher number, when no arrows have been made yet.
  if (waveManager->WaveNumber == 0 || arrows.empty()) StartMap();
  ActivateNextWaveUI();
}

void WaveInfoUI::StartMap() {
  nWaves = waveManager->totalWavesNumber;
  nextWaveSpawnPositions = waveManager->GetWaveLocationsList();
  nextWaveSpawnTimer = waveManager->GetNextWaveSpawnTimer();
  for (const auto& [path, arrow] : arrows) {
    if (arrow) Destroy(arrow);
  }
  arrows.clear();
  // Without a template the wave total, spawn paths and countdown are still set; there are just no
  // arrows.
  if (!enemyWaveSpawnPositionIndicatorTemplate) return;
  for (const WaypointPath& path : waveManager->GetPathsList()) {
    const auto arrow = Instantiate(enemyWaveSpawnPositionIndicatorTemplate, GetObject());
    // Behind the panels of the HUD, which an arrow at the border would cover otherwise.
    arrow->SetSiblingIndex(0);
    arrow->SetActive(false);
    arrows.emplace_back(path, arrow);
  }
}

void WaveInfoUI::ActivateNextWaveUI() {
  ShowBox(true);
  isPreparingWave = true;
  // Read at each announcement, since `StartMap` does not run for each wave.
  nextWaveSpawnTimer = waveManager->GetNextWaveSpawnTimer();
  nextWaveSpawnPositions = waveManager->GetWaveLocationsList();
  RedrawWaveEnemiesPanel();
}

void WaveInfoUI::SetCurrenWaveUI() {
  isPreparingWave = false;
  // The arrows are children of this object and not of `box`, which may be another object, so
  // hiding the box need not hide them. `Update` stops once the box is hidden, so they must be
  // switched off here.
  for (const auto& [path, arrow] : arrows) {
    if (arrow) arrow->SetActive(false);
  }
  ShowBox(false);
}

// The slots

void WaveInfoUI::RedrawWaveEnemiesPanel() {
  if (!enemiesPanel || !waveManager) return;
  Helpers::DeleteChildren(enemiesPanel);
  for (const auto& [enemy, count] : waveManager->GetWaveEnemiesQuantityDict()) {
    if (!enemy) continue;
    if (!enemy->IsBoss()) {
      const auto slot = Instantiate(enemySlotTemplate, enemiesPanel);
      WaveLocationEnemiesUI::SetupEnemySlot(*slot, enemy, count);
      continue;
    }
    SetupBossSlot(*Instantiate(bossSlotTemplate, enemiesPanel), enemy);
  }
  // Comes after the loop, so that the new slots are there when the width is set.
  if (const auto width = enemiesPanel->GetComponent<DynamicPanelManager>()) {
    width->UpdatePanelWidth();
  }
}

void WaveInfoUI::SetupBossSlot(SceneObject& slot, const Ref<EnemyTypeSO>& boss) {
  if (boss->enemyId == kFinalBossId) {
    SetupM5Boss(slot, boss);
  } else {
    SetupM3Boss(slot, boss);
  }
}

void WaveInfoUI::SetupM3Boss(SceneObject& slot, const Ref<EnemyTypeSO>& boss) {
  ShowPicture(slot, "Image", boss->sprite);
  ShowNewBadge(slot, *boss);
  const auto bosses = BossManager::Instance;
  const auto weapon = bosses ? bosses->GetBossWeapon(3) : nullptr;
  if (const auto picture = slot.Find("Weapon")) {
    picture->SetActive(bool(weapon));
    if (weapon) ShowPicture(slot, "Weapon", weapon->sprite);
  }
  const auto skills = bosses ? bosses->GetBossHeroSkills(3) : std::vector<Ref<SkillSO>>{};
  const auto skillSlots = SkillSlots(slot, skills.size());
  // `SkillSlots` returns at most as many slots as there are skills, so `skills[i]` is in range.
  for (size_t i = 0; i < skillSlots.size(); ++i) {
    ShowPicture(*skillSlots[i], "Image", skills[i]->GetImage());
    if (const auto tooltip = skillSlots[i]->GetComponent<TooltipFiller>()) {
      tooltip->SetDisplayable(skills[i].As<ITooltipDisplayable>(), 0, Rarity::None, true);
    }
  }

  std::string body = boss->GetBossDescription();
  if (weapon) {
    const std::string named =
        fmt::format("<b><color={}>{}</color></b>", UtilsClass::ColorRarityEpic, weapon->GetTitle());
    // The search goes on behind the inserted text, so a weapon title that itself held the
    // placeholder could not be replaced over and over. With a match at 7 and a `named` of 40
    // characters, the next search starts at 47.
    for (size_t at = body.find("{weapon}"); at != std::string::npos;
         at = body.find("{weapon}", at + named.size())) {
      body.replace(at, std::string_view("{weapon}").size(), named);
    }
    body += " " + weapon->GetDescription();
  }
  body += " " + boss->GetBossDescription2();
  if (const auto tooltip = slot.GetComponent<TooltipTrigger>()) {
    tooltip->SetText("TitleText", "???");
    tooltip->SetText("BodyText", body);
  }
}

void WaveInfoUI::SetupM5Boss(SceneObject& slot, const Ref<EnemyTypeSO>& boss) {
  ShowPicture(slot, "Image", boss->sprite);
  ShowNewBadge(slot, *boss);
  if (const auto weapon = slot.Find("Weapon")) weapon->SetActive(false);

  std::string body = boss->GetDescription() + ":";
  const auto bosses = BossManager::Instance;
  // The skills depend on the map being played; 5 stands in when there is no run manager.
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 5;
  const auto skills = bosses ? bosses->GetBossSkills(mapN) : std::vector<Ref<SkillSO>>{};
  const auto skillSlots = SkillSlots(slot, skills.size());
  for (size_t i = 0; i < skillSlots.size(); ++i) {
    ShowPicture(*skillSlots[i], "Image", skills[i]->GetImage());
    const std::string description = skills[i]->GetDescriptionLichKing();
    if (const auto tooltip = skillSlots[i]->GetComponent<TooltipTrigger>()) {
      tooltip->SetText("TitleText", " ");
      tooltip->SetText("BodyText", description);
    }
    // Each shown skill adds a line, so "Ruler" with skills "A" and "B" gives "Ruler:", "- A" and
    // "- B" on three lines. A skill without a slot is left out of this list too.
    body += "\n- " + description;
  }
  if (const auto tooltip = slot.GetComponent<TooltipTrigger>()) {
    tooltip->SetText("TitleText", "???");
    tooltip->SetText("BodyText", body);
  }
}

// Every frame

void WaveInfoUI::Update() {
  if (!box || !box->IsActiveInHierarchy()) return;
  HandleNextWaveMessage();
  if (isPreparingWave) HandleWaveSpawnPositionIndicators();
}

void WaveInfoUI::HandleNextWaveMessage() {
  // Runs only while time is left, so the step that reaches 0 or passes it still writes the text
  // once more.
  if (nextWaveSpawnTimer <= 0) return;
  nextWaveSpawnTimer -= Time::Delta();
  SetNextWaveTimeText();
}

void WaveInfoUI::SetNextWaveTimeText() {
  if (!waveInfoText || waveWord.empty() || nextWaveWords.empty()) return;
  // The box shows as the level begins, a few frames before its first wave is known: until then
  // there is no number to give, and "Wave 0/0" would only puzzle.
  if (waveManager->WaveNumber <= 0 || nWaves <= 0) return;
  // The cast drops the fraction: 7.9 shows as 7s. A last step of 0.02 from 0.01 leaves -0.01,
  // which shows as 0s and not as a negative number.
  waveInfoText->SetText(fmt::format("{0} {1}/{2} {3} {4}s", waveWord, waveManager->WaveNumber,
                                    nWaves, nextWaveWords, static_cast<int>(nextWaveSpawnTimer)));
}

bool WaveInfoUI::IsActiveLocation(const WaypointPath& path) const {
  // Paths are matched by comparing them with `==`, not by index, as the wave's list holds only
  // some of the map's paths.
  return std::ranges::find(nextWaveSpawnPositions, path) != nextWaveSpawnPositions.end();
}

bool WaveInfoUI::IsTargetOnCamera(Vec2 point) {
  const auto camera = Camera::Main();
  if (!camera) return false;
  // The view spans 0 to 1 on both axes: (1, 0.5) is in sight, (1.2, 0.5) is not.
  const Vec2 viewport = camera->WorldToViewport(point);
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void WaveInfoUI::HandleWaveSpawnPositionIndicators() {
  const auto camera = Camera::Main();
  const auto ui = UIManager::Instance;
  const Ref<SceneObject> safeArea = ui && ui->GetSafeArea() ? ui->GetSafeArea() : GetObject();
  const auto panel = UiRect::Of(safeArea);
  for (const auto& [path, arrow] : arrows) {
    if (!arrow || path.empty()) continue;
    if (!IsActiveLocation(path)) {
      arrow->SetActive(false);
      continue;
    }
    const Vec2 spawn = path.front();
    if (IsTargetOnCamera(spawn) || !camera || !panel) {
      // Without a camera the arrow is hidden as well, but nothing can be said to be in sight, so
      // the event is not raised.
      if (camera) OnSpawnIndicatorDisappear.Raise();
      arrow->SetActive(false);
      continue;
    }
    arrow->SetActive(true);
    const Vec2 screen = camera->ViewportToScreen(camera->WorldToViewport(spawn));
    const Vec2 local = panel->ScreenToLocal(screen);
    const float w = panel->Width();
    const float h = panel->Height();
    const auto margin = static_cast<float>(cursorSize);
    // Positions count from the panel's centre. With a width of 800 and a margin of 50, x is held
    // within -350 and 350, so 900 becomes 350. In a panel narrower than two margins the upper
    // bound would fall below the lower, which `std::clamp` does not allow; `std::max` lifts it,
    // and a width of 80 puts the arrow at 10.
    const Vec2 placed{
        std::clamp(local.x, margin - w / 2, std::max(margin - w / 2, w / 2 - margin)),
        std::clamp(local.y, margin - h / 2, std::max(margin - h / 2, h / 2 - margin))};
    // The arrows stand in the safe area's own units, under an object that covers it.
    arrow->SetPosition(safeArea->WorldTransform().Point(placed));
    // Taken from the unclamped point, so the angle is that of the line from the centre to the
    // spawn; 0 degrees is straight right. A spawn at (900, 900) gives 45 degrees, where its
    // clamped place (350, 250) would give about 36.
    arrow->SetLocalRotation(std::atan2(local.y, local.x) * kDegreesPerRadian);
  }
}

// Saving

void WaveInfoUI::SaveState() {
  if (currentWaveEnemyList.empty()) return;
  // Kinds are stored by id, in list order and with duplicates kept, and `LoadStateStart` looks
  // them up again in the catalogue.
  std::vector<std::string> ids;
  for (const Ref<EnemyTypeSO>& enemy : currentWaveEnemyList) {
    if (enemy) ids.push_back(enemy->enemyId);
  }
  SaveStore::Save("currentWaveEnemyListSave", ids);
}

void WaveInfoUI::LoadStateStart() {
  const auto run = RunManager::Instance;
  // Outside a level phase the box is hidden and the rest of the state is left alone. Without a run
  // manager loading goes on as in a level.
  if (run && run->Phase != PhaseType::Level) {
    ShowBox(false);
    return;
  }
  if (SaveStore::Load("waveNumber", 0) > 0) {
    currentWaveEnemyList.clear();
    const auto catalogue = Content().Catalogue<EnemyTypeListSO>();
    for (const std::string& id :
         SaveStore::Load("currentWaveEnemyListSave", std::vector<std::string>{})) {
      // An id that the catalogue does not know is dropped.
      if (const auto enemy = catalogue->GetEnemyTypeSOById(id))
        currentWaveEnemyList.push_back(enemy);
    }
  }
  // Otherwise only `StartMap` sets the total, and the text is held back while it is 0.
  if (waveManager) nWaves = waveManager->totalWavesNumber;
  RedrawWaveEnemiesPanel();
  isPreparingWave = true;
}

}  // namespace keepward
