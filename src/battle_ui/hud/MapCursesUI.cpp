/*
 * Fills a panel with one slot per curse, either for the level being played or for a map on offer.
 * Both drawing methods empty the panel first and then add slots for curses with a nonzero unit
 * count. Each slot's inputs are kept in `shown`, so a change of language can rewrite the texts
 * without asking where the curses came from. The list and the panel's children must therefore be
 * cleared together.
 */
#include "battle_ui/hud/MapCursesUI.h"

#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/data/MapListSO.h"

namespace keepward {

void MapCursesUI::Awake() {
  runManager = FindOfType<RunManager>();
  if (runManager) {
    runManager->OnStartLevelPhase.Subscribe(this, &MapCursesUI::RedrawPanelCurrentMap);
  }
  LocalizationTables::OnLocaleChanged().Subscribe(this, &MapCursesUI::Relocalize);
}

void MapCursesUI::Relocalize() {
  for (const Shown& each : shown) {
    // Setup only writes into an existing slot, so it can run again on the same one. A slot
    // destroyed in the meantime is passed over.
    if (each.slot) Setup(each.slot, each.curse, each.level, each.value, each.fakeCurseNumber);
  }
}

void MapCursesUI::LoadStateStart() {
  // During a transition the drawing is left to the OnStartLevelPhase event.
  if (!runManager || runManager->Phase != PhaseType::Transition) RedrawPanelCurrentMap();
}

void MapCursesUI::RedrawPanelCurrentMap() {
  Helpers::DeleteChildren(GetObject());
  shown.clear();
  // Without a manager the panel stays empty and `hideWhenEmpty` keeps its state.
  if (!DifficultyManager::Instance) return;
  bool any = false;
  for (const auto& [curse, amount] : DifficultyManager::Instance->GetAllCurses()) {
    if (amount.units == 0) continue;
    AddSlot(curse, amount.units, amount.value, 0);
    any = true;
  }
  if (hideWhenEmpty) hideWhenEmpty->SetActive(any);
}

void MapCursesUI::DrawMapOption(Ref<SceneObject> map) {
  Helpers::DeleteChildren(GetObject());
  shown.clear();
  const auto curses = map ? map->GetComponent<MapCurses>() : nullptr;
  if (!curses) return;
  for (const auto& [curse, amount] : curses->GetAllCurses()) {
    if (amount.units != 0) AddSlot(curse, amount.units, amount.value, 0);
  }
  // Locked curses are numbered by the difficulty that would add them.
  int difficulty = StartRunDecisions::Instance ? StartRunDecisions::Instance->_totalDifficulty : 0;
  for (const auto& [curse, amount] : curses->GetAllFakeCurses()) {
    // The count rises only for curses that get a slot, so the numbers have no gaps: at a total
    // difficulty of 2 the first locked curse gets 3 and the next 4. Real curses pass 0, which
    // Setup reads as not locked.
    if (amount.units != 0) AddSlot(curse, amount.units, amount.value, ++difficulty);
  }
}

Ref<SceneObject> MapCursesUI::AddSlot(DifficultyItem curse, int level, float value,
                                      int fakeCurseNumber) {
  const Ref<SceneObject> slot = Instantiate(curseSlot, GetObject());
  Setup(slot, curse, level, value, fakeCurseNumber);
  shown.push_back({slot, curse, level, value, fakeCurseNumber});
  return slot;
}

void MapCursesUI::Setup(Ref<SceneObject> itemUI, DifficultyItem curse, int level, float value,
                        int fakeCurseNumber) const {
  // The enumerator's name is part of the sprite path and the text keys, so renaming one means
  // renaming its content too: BuildingNode leads to "CurseIcons/BuildingNode" and
  // "DiffItem.BuildingNode.Description".
  const std::string kind(EnumName(curse));
  if (const auto icon = itemUI->Find("Icon")) {
    icon->GetComponent<Image>()->SetSprite(Sprite::Find(fmt::format("CurseIcons/{}", kind)));
  }
  if (const auto levelText = itemUI->Find("Level")) {
    levelText->GetComponent<Text>()->SetText(level > 0 ? UtilsClass::ConvertIntToRoman(level) : "");
  }
  if (const auto tooltip = itemUI->GetComponent<TooltipTrigger>()) {
    const auto key = [&kind](std::string_view part) {
      return fmt::format("DiffItem.{}.{}", kind, part);
    };
    tooltip->SetText("TitleText", LocalizationTables::Get("Descriptions", key("DisplayName")));
    tooltip->SetText("BodyText", UtilsClass::GetLocalizedSentenceKeywords(
                                     LocalizationTables::Get("Descriptions", key("Description")),
                                     {{"{value}", GetValueTextFormated(value, curse)}}));
  }
  // From here on only locked curses are handled. The lock has a tooltip of its own, naming the
  // difficulty that brings the curse.
  if (fakeCurseNumber == 0) return;
  const Ref<SceneObject> locked = itemUI->Find("Locked");
  if (!locked) return;
  locked->SetActive(true);
  if (const auto tooltip = locked->GetComponent<TooltipTrigger>()) {
    const std::string difficulty = fmt::format(
        "<b>{}</b>",
        LocalizationTables::Get("UIElements", fmt::format("Diff{}.DisplayName", fakeCurseNumber)));
    tooltip->SetText("BodyText", UtilsClass::ReplacePlaceholders(
                                     LocalizationTables::Get("UIElements", "Map.CurseLock"),
                                     {{"{difficultyName}", difficulty}}));
  }
}

std::string MapCursesUI::GetValueTextFormated(float value, DifficultyItem curse) {
  switch (curse) {
    case DifficultyItem::MapExtraPaths:
      return fmt::format("{}", value);
    case DifficultyItem::BuildingNode: {
      const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
      const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
      const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
      const int nodes = map ? map->GetMapsDB().NBuildingNodes : 0;
      // As the generator counts what it leaves, so that the text says what the map lacks.
      const int left = static_cast<int>((1 - value) * static_cast<float>(nodes));
      return fmt::format("-{}", nodes - left);
    }
    default: {
      // The sign is written apart because the number is formatted from its absolute value: -0.15
      // reads "-15%", 0 reads "0%" with no sign, and 0.125 lands on a half and reads "+12%".
      const std::string_view sign = value > 0 ? "+" : value < 0 ? "-" : "";
      return fmt::format("{}{}%", sign, RoundHalfToEven(std::abs(value) * 100));
    }
  }
}

}  // namespace keepward
