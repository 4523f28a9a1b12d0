/*
 * Registers the drawing classes and gives ParticleSystem two named actions.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"

namespace keepward {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Material, RenderTexture>();
  types.Add<Camera, LineRenderer, OutlineHighlight, ParticleSystem, SortingGroup, SpriteRenderer,
            TileGrid, TileMap>();
  // "Play" and "Stop" are very general names, tied to ParticleSystem only by the pointers. Its
  // class is added first, just above.
  types.AddAction("Play", &ParticleSystem::Play);
  types.AddAction("Stop", &ParticleSystem::Stop);
}

}  // namespace keepward
