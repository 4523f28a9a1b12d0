/*
 * Finds the variants of a picture by name, and merges skins slot by slot, sharing the attachments.
 */
#include "engine/animation/skeleton/Skin.h"

namespace keepward {

Attachment::Attachment(Sprite usual) : picture(std::move(usual)) {
  const std::string& name = picture.Name();
  const std::string prefix = name + '-';
  // For "hero/face" this goes through the parts of "hero", and "hero/face-hurt" is kept under
  // "hurt".
  for (const Sprite& part : Sprite::PartsOf(name.substr(0, name.rfind('/')))) {
    if (part.Name().starts_with(prefix)) variants[part.Name().substr(prefix.size())] = part;
  }
}

const Sprite& Attachment::Picture(const std::string* variant) const {
  const auto found = variant ? variants.find(*variant) : variants.end();
  return found == variants.end() ? picture : found->second;
}

void Skin::Add(const Skin& other) {
  for (const auto& [slot, attachment] : other.attachments) attachments[slot] = attachment;
}

}  // namespace keepward
