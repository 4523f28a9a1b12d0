#pragma once

#include "engine/content/ContentFiles.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"
#include "engine/scene/System.h"

namespace keepward {

class DefinitionStore;
class TypeRegistry;

/// The world's content. Everything is loaded on first use and then kept; whatever is broken
/// throws a `ContentError`.
class ContentLibrary final : public System {
 public:
  ContentLibrary();
  ~ContentLibrary() override;

  /// The definition of that kind whose path ends in `name`, or nothing.
  template <class T>
  Ref<T> Find(std::string_view name) {
    return FindDefinition(name, IsA<T>).template As<T>();
  }
  /// The definition that is named after its class. Throws if there is none.
  template <class T>
  Ref<T> Catalogue() {
    Ref<Definition>& known = catalogues[&typeid(T)];
    if (!known) known = FindCatalogue(typeid(T), IsA<T>);
    return {static_cast<T*>(known.Get()), known.Handle()};
  }

  Template SceneTemplate(std::string_view name) const;
  /// A template from YAML text rather than from a file.
  Template ParseTemplate(std::string yaml);
  /// Adds a file that exists only in memory.
  void AddFile(std::string file, std::string text);

  /// Loads and checks everything. Returns the problems found, each as "file:line: message".
  /// `compareTranslations` also holds each language's texts against the English ones and the
  /// fonts installed here (see `LocalizationTables::LoadEverything`). The game starts without
  /// that: what a language lacks is shown in English.
  std::vector<std::string> LoadEverything(bool compareTranslations = false);

  TypeRegistry& Types() { return *types; }
  ContentFiles& Files() { return files; }
  DefinitionStore& Definitions() { return *definitions; }

 private:
  friend class Template;
  friend class World;

  Ref<Definition> FindDefinition(std::string_view name, TypeTest fits);
  Ref<Definition> FindCatalogue(const std::type_info& type, TypeTest fits);
  Ref<SceneObject> Prototype(const std::string& file);
  void Clear();

  ContentFiles files;
  std::unique_ptr<TypeRegistry> types;
  std::unique_ptr<DefinitionStore> definitions;
  std::map<const std::type_info*, Ref<Definition>> catalogues;
  std::map<std::string, std::unique_ptr<SceneObject>> prototypes;
  int parsedTemplates = 0;
};

/// The current world's content.
ContentLibrary& Content();

}  // namespace keepward
