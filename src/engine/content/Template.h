#pragma once

#include <optional>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class ContentReader;

/// Objects to make copies of. As a designer field it is a path in `content/templates`, without
/// the extension.
class Template {
 public:
  Template() = default;
  /// "enemies/Goblin". Nothing is read until it is first used.
  static Template Named(std::string_view name);
  static Template FromContent(const ContentNode& node, const ContentReader&);

  explicit operator bool() const { return !file.empty(); }
  /// Its top object, which is in no scene and never wakes: only for reading designer fields.
  /// Throws if the template is empty, missing or broken.
  Ref<SceneObject> Root() const;

  bool operator==(const Template& other) const { return file == other.file; }

 private:
  friend class ContentLibrary;
  explicit Template(std::string file) : file(std::move(file)) {}

  std::string file;
  mutable Ref<SceneObject> root;
};

/// A copy of a template as the last child of `parent`, or at the top of the active scene. It is in
/// place before it wakes, and has woken on return if it is active.
Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent = {});
/// The same at a world position, and perhaps with a world rotation.
Ref<SceneObject> Instantiate(const Template& original, Vec2 position, Ref<SceneObject> parent = {},
                             std::optional<float> rotation = {});

/// A copy of a live subtree with the present values of its designer fields. References within the
/// subtree lead to the copies.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec2 position, Ref<SceneObject> parent = {},
                             std::optional<float> rotation = {});

}  // namespace keepward
