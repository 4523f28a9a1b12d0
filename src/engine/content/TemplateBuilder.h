#pragma once

#include "engine/content/TypeRegistry.h"

namespace keepward {

/// Turns a resolved template or scene into objects that are in no scene, to be cloned from.
class TemplateBuilder {
 public:
  /// For a scene, the result is the parent of its top objects.
  static std::unique_ptr<SceneObject> Build(const ContentNode& node, std::string name,
                                            bool isScene);

 private:
  /// A component whose fields wait until every object exists, so that paths can find them.
  struct Unread {
    ComponentBase* component;
    const TypeRegistry::Type* type;
    const ContentNode* fields;
  };

  std::unique_ptr<SceneObject> MakeObject(const ContentNode& node, std::string name);
  void MakeComponents(SceneObject& object, const ContentNode& components);
  void ReadAllFields();

  ContentReader::FileTops tops;
  std::vector<Unread> unread;
};

}  // namespace keepward
