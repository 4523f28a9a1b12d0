#include "app/ContentTypes.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "menus/audio/SoundManager.h"
#include "menus/feedback/GlobalEventsFeedbacks.h"
#include "menus/feedback/LevelFeedbacks.h"
#include "menus/feedback/UnitEventsFeedbacks.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

void RegisterMenusTypes(TypeRegistry& types) {
  types.Add<SettingsManager, SoundManager>();
  types.Add<UnitEventsFeedbacks, GlobalEventsFeedbacks, LevelFeedbacks>();
}

}  // namespace keepward
