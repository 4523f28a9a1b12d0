/*
 * Turns the names that content uses into file paths, has `files` resolve them, and keeps what is
 * built from them. Definitions are left to the `DefinitionStore`, while `Prototype` builds scenes
 * and templates with `TemplateBuilder` and keeps one object per path. Content added as text takes
 * the same route under a path of its own. `LoadEverything` drives all this ahead of need and
 * gathers complaints instead of stopping at the first.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/DefinitionStore.h"
#include "engine/content/LocalizationTables.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/platform/Failure.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

bool IsScene(std::string_view file) { return file.starts_with("scenes/"); }

/// A scene extends a scene; an object, a template.
std::string FindBase(const ContentNode& name, std::string_view extendingFile) {
  // `extends: enemies/Goblin` in templates/Boss.yaml gives templates/enemies/Goblin.yaml. A text
  // from `ParseTemplate` does not lie under scenes/, so it extends templates too.
  return fmt::format("{}/{}.yaml", IsScene(extendingFile) ? "scenes" : "templates", name.AsText());
}

}  // namespace

ContentLibrary& Content() { return World::Get<ContentLibrary>(); }

ContentLibrary::ContentLibrary()
    : files(World::Current().GetPlatform().contentDirs),
      types(std::make_unique<TypeRegistry>()),
      definitions(std::make_unique<DefinitionStore>()) {
  if (const auto& add = World::Current().GetPlatform().registerTypes) add(*types);
}

// Defined here because the header only declares `DefinitionStore` and `TypeRegistry`, and
// `unique_ptr` needs the full types to delete them.
ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::Clear() {
  prototypes.clear();
  definitions = std::make_unique<DefinitionStore>();
}

Ref<Definition> ContentLibrary::FindDefinition(std::string_view name, TypeTest fits) {
  return definitions->Find(name, fits);
}

Ref<Definition> ContentLibrary::FindCatalogue(const std::type_info& type, TypeTest fits) {
  const Ref<Definition> found = definitions->Find(ShortTypeName(type), fits);
  if (!found) throw Failure(fmt::format("there is no {}.yaml", ShortTypeName(type)));
  return found;
}

Template ContentLibrary::SceneTemplate(std::string_view name) const {
  return Template(fmt::format("scenes/{}.yaml", name));
}

Template ContentLibrary::ParseTemplate(std::string yaml) {
  // Counting up first gives text1/Object.yaml, then text2/Object.yaml, so no text finds another's
  // prototype. The builder is given the name Object each time.
  const std::string file = fmt::format("text{}/Object.yaml", ++parsedTemplates);
  files.Add(file, std::move(yaml));
  return Template(file);
}

void ContentLibrary::AddFile(std::string file, std::string text) {
  files.Add(std::move(file), std::move(text));
  // The index by stem does not know the new file yet. Definitions already loaded stay as they are.
  definitions->Reindex();
}

Ref<SceneObject> ContentLibrary::Prototype(const std::string& file) {
  // If the build throws, the slot stays empty and the next call tries again. A map keeps this
  // reference valid even if entries are added meanwhile.
  auto& prototype = prototypes[file];
  if (!prototype) {
    prototype = TemplateBuilder::Build(files.Resolve(file, FindBase),
                                       std::filesystem::path(file).stem(), IsScene(file));
  }
  return prototype.get();
}

std::vector<std::string> ContentLibrary::LoadEverything(bool compareTranslations) {
  std::vector<std::string> problems;
  const auto attempt = [&](std::string_view file, auto&& step) {
    try {
      CheckAt(ContentLocation::StartOf(file), step);
    } catch (const ContentError& error) {
      // A broken file is met again through everything that uses it.
      if (!std::ranges::count(problems, error.what())) problems.emplace_back(error.what());
    }
  };

  attempt("strings", [&] {
    for (std::string& problem : LocalizationTables::LoadEverything(compareTranslations)) {
      problems.push_back(std::move(problem));
    }
  });
  for (const std::string& file : DefinitionStore::AllFiles()) {
    attempt(file, [&] { definitions->Load(file, IsA<Definition>); });
  }
  for (const char* folder : {"templates", "scenes"}) {
    for (const std::string& file : files.List(folder, ".yaml")) {
      attempt(file, [&] {
        if (!ContentFiles::IsAbstract(files.Resolve(file, FindBase))) Prototype(file);
      });
    }
  }

  // These checks may rely on everything being there.
  if (problems.empty()) {
    // `Loaded` returns a list of its own, so a check that loads further definitions does not
    // disturb this loop.
    for (const auto& definition : definitions->Loaded()) {
      attempt("definitions", [&] { DefinitionStore::Check(*definition); });
    }
  }
  files.Forget();
  return problems;
}

}  // namespace keepward
