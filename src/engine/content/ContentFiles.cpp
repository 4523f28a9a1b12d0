#include "engine/content/ContentFiles.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"

namespace keepward {

ContentFiles::ContentFiles(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    const size_t prefix = (folder / "").string().size();
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
      if (entry.is_regular_file()) files[entry.path().string().substr(prefix)] = entry.path();
    }
  }
}

std::vector<std::string> ContentFiles::List(std::string_view folder,
                                            std::string_view extension) const {
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> found;
  for (auto each = files.lower_bound(prefix); each != files.end(); ++each) {
    if (!each->first.starts_with(prefix)) break;
    if (each->first.ends_with(extension)) found.push_back(each->first);
  }
  return found;
}

ContentNode ContentFiles::Parse(std::string_view file) const {
  const auto found = files.find(file);
  if (found == files.end()) throw ContentError(ContentLocation::StartOf(file), "no such file");
  const std::filesystem::path& path = found->second;

  const auto kept = inMemory.find(file);
  const auto text = kept != inMemory.end() ? kept->second : Files::ReadText(path);
  if (!text) throw ContentError(ContentLocation::StartOf(path), "cannot be read");
  return file.ends_with(".csv") ? ContentNode::ParseCsv(*text, path)
                                : ContentNode::ParseYaml(*text, path);
}

void ContentFiles::Add(std::string file, std::string text) {
  files[file] = file;
  resolved.erase(file);
  inMemory[std::move(file)] = std::move(text);
}

const ContentNode& ContentFiles::Resolve(const std::string& file, BaseFinder findBase) {
  if (const auto found = resolved.find(file); found != resolved.end()) return found->second;

  ContentNode node = Parse(file);
  node.topOf = {node.location.file};
  resolving.insert(file);
  try {
    ResolveInPlace(node, findBase, file);
  } catch (...) {
    resolving.erase(file);
    throw;
  }
  resolving.erase(file);
  return resolved[file] = std::move(node);
}

bool ContentFiles::IsAbstract(const ContentNode& node) {
  const ContentNode* flag = node.Find("abstract");
  return flag && flag->AsBool();
}

void ContentFiles::ResolveInPlace(ContentNode& node, BaseFinder findBase,
                                  std::string_view topOfFile) {
  for (const char* list : {"objects", "children"}) {
    if (ContentNode* children = node.Find(list)) {
      for (ContentNode& child : children->items) ResolveInPlace(child, findBase);
    }
  }

  const ContentNode* name = node.Find("extends");
  if (!name) return;
  const std::string base = findBase(*name, topOfFile);
  if (!Exists(base)) name->Fail(fmt::format("there is no '{}' to extend", name->text));
  if (resolving.contains(base)) name->Fail(fmt::format("inheritance cycle through {}", base));

  ContentNode merged = Resolve(base, findBase);
  std::erase_if(merged.items, [](const ContentNode& entry) { return entry.key == "abstract"; });
  merged.Overlay(node);
  merged.key = node.key;
  node = std::move(merged);
}

}  // namespace keepward
