#pragma once

#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"

namespace keepward {

/// Shared data that a designer writes: one YAML file with a `type`, or a map nested in a field.
/// It is loaded once, lives as long as the world, and is held by `Ref`.
class Definition : public Object {
 public:
  /// The file's name without folder and extension; for a nested definition, its field's.
  const std::string& AssetName() const { return assetName; }
  const ContentLocation& DefinedAt() const { return definedAt; }

 protected:
  /// Its own fields are set. A definition that refers back to it may not be complete yet.
  /// Throw to reject it with a message.
  virtual void OnLoaded() {}
  /// Called when all content is checked, with everything loaded. Throw to reject it.
  virtual void CheckContent() const {}

 private:
  friend class DefinitionStore;
  std::string assetName;
  ContentLocation definedAt;
};

}  // namespace keepward
