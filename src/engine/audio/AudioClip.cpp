/*
 * Looks clips up by name in the audio system, for code and for designer fields.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentReader.h"

namespace keepward {

AudioClip AudioClip::Named(std::string_view name) { return Audio().FindClip(name); }

AudioClip AudioClip::FromContent(const ContentNode& node, const ContentReader&) {
  AudioClip clip;
  // A null node is allowed, and leaves the clip empty.
  if (!node.IsNull()) CheckAt(node.location, [&] { clip = Named(node.AsText()); });
  return clip;
}

}  // namespace keepward
