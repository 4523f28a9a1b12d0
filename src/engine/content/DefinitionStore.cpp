/*
 * Finds definitions by the end of their path, creates them through the `TypeRegistry` and fills in
 * their fields. `Find` narrows a name to files with `FilesNamed` and passes each to `Load`, which
 * keeps the result by file; `LoadNested` does the same work for a map inside a field, but makes a
 * new definition on each call. Both go through `Create` and then `Read`, so `OnLoaded` runs after
 * the fields are set.
 */
#include "engine/content/DefinitionStore.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem(); }

}  // namespace

std::vector<std::string> DefinitionStore::AllFiles() {
  std::vector<std::string> files;
  for (const char* folder : {"definitions", "animations", "input"}) {
    std::ranges::copy(Content().Files().List(folder, ".yaml"), std::back_inserter(files));
  }
  return files;
}

std::vector<std::string> DefinitionStore::FilesNamed(std::string_view name) {
  if (filesByStem.empty()) {
    for (const std::string& file : AllFiles()) filesByStem.emplace(StemOf(file), file);
  }
  // For "enemies/Goblin" the stem Goblin narrows the search and "/enemies/Goblin.yaml" has to end
  // the path. The slash in front makes folder names match as a whole, so "mies/Goblin" finds
  // nothing; adding one to the path lets a full path match too.
  const std::string ending = fmt::format("/{}.yaml", name);
  std::vector<std::string> files;
  for (auto [each, end] = filesByStem.equal_range(StemOf(ending)); each != end; ++each) {
    if (("/" + each->second).ends_with(ending)) files.push_back(each->second);
  }
  return files;
}

std::string DefinitionStore::FindBase(const ContentNode& name, std::string_view extendingFile) {
  auto files = Content().Definitions().FilesNamed(name.AsText());
  // Lets a file extend a namesake in another folder: of two Goblin files, the one that extends is
  // ruled out and the other is meant.
  if (files.size() > 1) std::erase(files, extendingFile);
  if (files.size() > 1) name.Fail(fmt::format("this may mean {}", fmt::join(files, " or ")));
  return files.empty() ? "" : files.front();
}

Ref<Definition> DefinitionStore::Find(std::string_view name, TypeTest fits) {
  Ref<Definition> found;
  // Goes on after a match, to notice a second one. Files of the same name whose types do not fit
  // are passed over, so a name may be shared between kinds.
  for (const std::string& file : FilesNamed(name)) {
    const Ref<Definition> candidate = Load(file, fits);
    if (candidate && found) {
      throw Failure(fmt::format("'{}' may mean {} or {}", name, found->definedAt.file,
                                candidate->definedAt.file));
    }
    if (candidate) found = candidate;
  }
  return found;
}

Ref<Definition> DefinitionStore::Load(const std::string& file, TypeTest fits) {
  const auto node = [&]() -> auto& { return Content().Files().Resolve(file, FindBase); };
  if (!byFile.contains(file)) {
    // An abstract file is remembered with no definition, so asking again gives nothing without
    // creating anything.
    byFile.emplace(file,
                   Entry{ContentFiles::IsAbstract(node()) ? nullptr : Create(node().At("type"))});
  }
  Entry& entry = byFile[file];
  // Tested before reading: a definition of another kind is created, but its fields stay unread
  // until someone asks for a kind that fits.
  if (!entry.definition || !fits(*entry.definition)) return {};

  // Marked first, so that definitions may refer to one another in a circle.
  if (!std::exchange(entry.read, true)) {
    try {
      Read(*entry.definition, node(), StemOf(file));
    } catch (...) {
      // Without this, the entry would count as read and the next call would hand out a half-filled
      // definition. Now it starts afresh and reports the error again.
      byFile.erase(file);
      throw;
    }
  }
  return entry.definition.get();
}

Ref<Definition> DefinitionStore::LoadNested(const ContentNode& written, TypeTest fits,
                                            const std::type_info& wanted) {
  // A copy, because resolving changes the node and `written` belongs to the caller.
  ContentNode node = written;
  Content().Files().ResolveInPlace(node, FindBase);
  // A map without a `type` is taken to be of the very class that the field wants.
  const ContentNode implied{
      ContentNode::Kind::Scalar, {}, ShortTypeName(wanted), {}, node.location};
  const ContentNode& typeName = node.Find("type") ? node.At("type") : implied;

  auto definition = Create(typeName);
  if (!fits(*definition)) typeName.FailExpecting("a kind of " + implied.text);
  Read(*definition, node, node.key);
  // Kept only once it has been read without complaint. The definitions are held by pointer, so
  // they stay put when the list grows.
  return nested.emplace_back(std::move(definition)).get();
}

std::unique_ptr<Definition> DefinitionStore::Create(const ContentNode& typeName) {
  const TypeRegistry::Type* type = Content().Types().Find(typeName.AsText());
  if (!type || !type->createDefinition) {
    typeName.Fail(fmt::format("unknown type of definition '{}'", typeName.text));
  }
  return type->createDefinition();
}

void DefinitionStore::Read(Definition& definition, const ContentNode& node, std::string name) {
  definition.assetName = std::move(name);
  definition.definedAt = node.location;
  const TypeRegistry::Type& type = Content().Types().Of(typeid(definition));
  for (const ContentNode& entry : node.AsMap()) {
    // These keys steer loading and inheritance and are not fields of the class.
    if (entry.key == "type" || entry.key == "extends" || entry.key == "abstract") continue;
    CheckAt(entry.location, [&] { type.readField(definition, entry, {}); });
  }
  CheckAt(node.location, [&] { definition.OnLoaded(); });
}

std::vector<Ref<Definition>> DefinitionStore::Loaded() const {
  std::vector<Ref<Definition>> all;
  for (const auto& [file, entry] : byFile) {
    // Leaves out abstract files and definitions that were created but never fitted a request.
    if (entry.read) all.emplace_back(entry.definition.get());
  }
  for (const auto& definition : nested) all.emplace_back(definition.get());
  return all;
}

void DefinitionStore::Check(const Definition& definition) {
  CheckAt(definition.definedAt, [&] { definition.CheckContent(); });
}

}  // namespace keepward
