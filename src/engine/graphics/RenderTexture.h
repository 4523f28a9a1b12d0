#pragma once

#include <stdexcept>

#include "engine/content/Definition.h"

namespace keepward {

/// A picture that a camera draws into, for an image to show. Without a window it is only a size.
class RenderTexture final : public Definition {
 public:
  RenderTexture() = default;
  RenderTexture(int width, int height) : width(width), height(height) {}

  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void CheckContent() const override {
    if (width < 1 || height < 1) throw std::invalid_argument("width and height must be positive");
  }

  int width = 1280;
  int height = 720;

  DESIGNER_FIELDS(RenderTexture, width, height)
};

}  // namespace keepward
