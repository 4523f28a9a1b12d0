/*
 * Fills one registry with the types of the whole game by calling each area's list in turn; a new
 * area needs its call here as well as its declaration in the header.
 */
#include "app/ContentTypes.h"

namespace keepward {

void RegisterContentTypes(TypeRegistry& types) {
  RegisterGraphicsTypes(types);
  RegisterPhysicsTypes(types);
  RegisterAnimationTypes(types);
  RegisterAudioTypes(types);
  RegisterDeviceTypes(types);
  RegisterCanvasTypes(types);
  RegisterWidgetTypes(types);
  RegisterCoreTypes(types);
  RegisterProjectileTypes(types);
  RegisterSceneFlowTypes(types);
  RegisterRunTypes(types);
  RegisterEnemiesTypes(types);
  RegisterDefendersTypes(types);
  RegisterAbilitiesTypes(types);
  RegisterInputTypes(types);
  RegisterBattleUiTypes(types);
  RegisterMenusTypes(types);
  RegisterDevtoolsTypes(types);
}

}  // namespace keepward
