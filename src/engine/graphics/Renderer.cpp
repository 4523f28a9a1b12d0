/*
 * Keeps a renderer on the stage while it is enabled, and combines its properties with those of its
 * material.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

namespace keepward {

MaterialProperties Renderer::EffectiveProperties() const {
  return material ? material->properties.OverriddenBy(properties) : properties;
}

void Renderer::OnEnable() { World::Get<Stage>().Add(*this); }

void Renderer::OnDisable() { World::Get<Stage>().Remove(*this); }

}  // namespace keepward
