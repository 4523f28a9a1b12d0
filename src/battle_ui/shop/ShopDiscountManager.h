#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Rolls the merchant's discounts: each item on sale has a chance to come at a share off, and
/// relics can raise both.
class ShopDiscountManager final : public Component {
 public:
  static inline Ref<ShopDiscountManager> Instance;

  static constexpr float _baseDiscountAmount = 0.2f;
  static constexpr float _baseDiscountProb = 0.2f;

  float GetDiscountAmount() const;
  float GetDiscountProb() const;
  /// The share off for one item: the discount amount, or 0 when the roll misses.
  float AssignDiscountItem() const;

 protected:
  void Awake() override;
};

}  // namespace keepward
