#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace keepward {

/// How an image is uncovered as its fill amount grows: from one edge, or round from 12 o'clock.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
BOOST_DESCRIBE_ENUM(FillMethod, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise,
                    Anticlockwise)

/// A sprite over a rectangle, nine-sliced if it has a border; without a sprite, a plain colour.
class Image final : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value) { SetLayoutField(sprite, value); }

  void SetFillMethod(FillMethod value) { fill = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

  void Draw(DrawList& list, const Placement& placement) const override;
  SizeRequest Measure(LayoutAxis axis) const override;

 private:
  Rect Area() const;
  void DrawWhole(DrawList& list, const Rect& area, const Placement& placement) const;

  Sprite sprite;
  /// Fits the whole sprite in, unsliced and undistorted.
  bool preserveAspect = false;
  /// Canvas units for each SVG unit of the border.
  float borderScale = 1;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;

  DESIGNER_FIELDS(Image, sprite, preserveAspect, borderScale, fill, fillAmount)
};

}  // namespace keepward
