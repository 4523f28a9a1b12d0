#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// What a slot shows: a picture, and the variants of it that a clip may ask for. Those are the
/// parts of its sheet that are named after it, such as "face-hurt" beside "face".
class Attachment {
 public:
  /// Shows nothing.
  Attachment() = default;
  explicit Attachment(Sprite picture);

  /// The usual picture, unless there is such a variant.
  const Sprite& Picture(const std::string* variant = nullptr) const;

 private:
  Sprite picture;
  OrderedMap<std::string, Sprite> variants;
};

/// Pictures for some of a rig's slots.
struct Skin {
  /// Takes over the other's pictures, in place of any that it has for the same slots.
  void Add(const Skin& other);

  std::string name;
  /// By the name of the slot.
  OrderedMap<std::string, std::shared_ptr<const Attachment>> attachments;
};

}  // namespace keepward
