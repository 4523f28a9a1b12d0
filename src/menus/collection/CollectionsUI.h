#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The collection book: every weapon, trait, skill, skill upgrade, relic and enemy of the game on
/// a grid, one category at a time, with how many of them the player has met.
/// TODO: the book itself (its categories, grid, counts and tab keys) comes with the main menu's
/// collection; for now it is the category change that the book's navigation follows.
class CollectionsUI final : public Component {
 public:
  /// Raised once a newly chosen category and its counts are drawn.
  Event<> OnCollectionTabChanged;
};

}  // namespace keepward
