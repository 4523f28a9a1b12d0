/*
 * Declares the single function that fills a type registry, and the functions for each area that it
 * calls. `GamePlatform` hands `RegisterContentTypes` to the platform as a callback.
 */
#pragma once

namespace keepward {

// A declaration is enough for the references below, so this header needs no includes; a source
// file that adds types includes the registry itself.
class TypeRegistry;

/// Lists every component, definition and action that content may name.
void RegisterContentTypes(TypeRegistry& types);

// One list for each area, in `types/`.
void RegisterGraphicsTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterDeviceTypes(TypeRegistry& types);
void RegisterCanvasTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);
void RegisterCoreTypes(TypeRegistry& types);
void RegisterProjectileTypes(TypeRegistry& types);
void RegisterSceneFlowTypes(TypeRegistry& types);
void RegisterRunTypes(TypeRegistry& types);
void RegisterEnemiesTypes(TypeRegistry& types);
void RegisterDefendersTypes(TypeRegistry& types);
void RegisterAbilitiesTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);
void RegisterBattleUiTypes(TypeRegistry& types);
void RegisterMenusTypes(TypeRegistry& types);
void RegisterDevtoolsTypes(TypeRegistry& types);

}  // namespace keepward
