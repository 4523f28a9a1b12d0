#pragma once

#include "engine/graphics/ParticleSystem.h"

namespace keepward {

/// Puts a particle effect on a sorting layer when it starts, so that a tower's effects show above
/// the units.
class SetParticleSortingLayer final : public Component {
 public:
  static void SetSortingLayer(ParticleSystem& particles, SortingLayer layer, int order) {
    particles.sortingLayer = layer;
    particles.sortingOrder = order;
  }

 private:
  void Start() override {
    if (particleSystem) SetSortingLayer(*particleSystem, sortingLayer, sortingOrder);
  }

  Ref<ParticleSystem> particleSystem;
  SortingLayer sortingLayer = SortingLayer::ParticlesLayer;
  int sortingOrder = 0;

  DESIGNER_FIELDS(SetParticleSortingLayer, particleSystem, sortingLayer, sortingOrder)
};

}  // namespace keepward
