#pragma once

#include "engine/ui/UiComponent.h"

namespace keepward {

/// Sizes its own object.
class Fitter : public UiComponent {
 public:
  /// Nothing for an axis that it leaves alone.
  virtual std::optional<float> FittedSize(LayoutAxis axis) const = 0;
  void Fit(LayoutAxis axis) const;
};

/// Gives its object the size that its text, image or layout group prefers.
class ContentFitter final : public Fitter {
 public:
  ContentFitter() = default;
  ContentFitter(bool width, bool height) : width(width), height(height) {}

  std::optional<float> FittedSize(LayoutAxis axis) const override;

 private:
  bool width = false;
  bool height = false;

  DESIGNER_FIELDS(ContentFitter, width, height)
};

/// Keeps its object in one shape, as large as fits in its parent or as small as covers it.
class AspectFitter final : public Fitter {
 public:
  std::optional<float> FittedSize(LayoutAxis axis) const override;

 private:
  /// Width over height.
  float aspect = 16.0f / 9;
  bool cover = false;

  DESIGNER_FIELDS(AspectFitter, aspect, cover)
};

}  // namespace keepward
