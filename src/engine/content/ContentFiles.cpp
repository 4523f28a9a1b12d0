/*
 * Indexes the content folders by relative path and reads files out of them. `Parse` joins the
 * copies that several folders hold, and `Resolve` goes on to merge in what the result extends,
 * keeping the outcome until `Forget` or until `Add` replaces that file. Resolving is recursive: a
 * base is itself resolved first, and `resolving` holds the files under way so that a cycle is
 * noticed. Text added in memory is used in place of any file on disk.
 */
#include "engine/content/ContentFiles.h"

#include <fmt/format.h>

#include <optional>

#include "engine/storage/Files.h"

namespace keepward {
namespace {

ContentNode ParseText(std::string_view file, const std::string& text,
                      const std::filesystem::path& path) {
  return file.ends_with(".csv") ? ContentNode::ParseCsv(text, path)
                                : ContentNode::ParseYaml(text, path);
}

/// What a later folder's copy of a YAML file says, added to the earlier copies.
void AddTo(ContentNode& base, const ContentNode& addition) {
  // An empty file or value adds nothing, and does not wipe out what was there.
  if (addition.IsNull()) return;
  if (base.IsMap() && addition.IsMap()) {
    // With {a: 1, b: [x]} as the base, adding {a: 2, b: [y], c: 3} gives {a: 2, b: [x, y], c: 3}.
    for (const ContentNode& entry : addition.items) {
      if (ContentNode* mine = base.Find(entry.key)) {
        AddTo(*mine, entry);
      } else {
        base.items.push_back(entry);
      }
    }
  } else if (base.IsList() && addition.IsList()) {
    base.items.insert(base.items.end(), addition.items.begin(), addition.items.end());
  } else {
    // Also the case when the kinds differ, such as a list over a map.
    base = addition;
  }
}

/// A later folder's rows after the earlier ones, under the same header.
void AddRows(ContentNode& table, ContentNode&& more, const std::filesystem::path& first) {
  // Both tables need a header row, because the code below takes the first row of each.
  if (table.items.empty()) table.Fail("the header line is missing");
  if (more.items.empty()) more.Fail("the header line is missing");
  const auto texts = [](const ContentNode& row) {
    std::vector<std::string_view> cells;
    for (const ContentNode& cell : row.items) cells.push_back(cell.text);
    return cells;
  };
  // The names must match in order too, since rows are joined cell for cell without rearranging.
  if (texts(more.items.front()) != texts(table.items.front())) {
    more.items.front().Fail(fmt::format("the columns differ from those of {}", first.string()));
  }
  // Starts at the second row, leaving out the repeated header.
  table.items.insert(table.items.end(), std::make_move_iterator(more.items.begin() + 1),
                     std::make_move_iterator(more.items.end()));
}

}  // namespace

ContentFiles::ContentFiles(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    // Joining with "" ends the folder in a separator, which is then cut off too: "content/" is 8
    // characters, so "content/scenes/A.yaml" becomes "scenes/A.yaml".
    const size_t prefix = (folder / "").string().size();
    // With an error code to fill, a folder that does not exist counts as empty instead of
    // throwing.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
      if (entry.is_regular_file()) {
        files[entry.path().string().substr(prefix)].push_back(entry.path());
      }
    }
  }
}

std::vector<std::string> ContentFiles::List(std::string_view folder,
                                            std::string_view extension) const {
  // The slash keeps "scenes" from matching "scenes2/A.yaml".
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> found;
  // The map is sorted, so the names with this prefix stand together and the search can stop at the
  // first one without it.
  for (auto each = files.lower_bound(prefix); each != files.end(); ++each) {
    if (!each->first.starts_with(prefix)) break;
    if (each->first.ends_with(extension)) found.push_back(each->first);
  }
  return found;
}

ContentNode ContentFiles::Parse(std::string_view file) const {
  const auto found = files.find(file);
  if (found == files.end()) throw ContentError(ContentLocation::StartOf(file), "no such file");
  if (const auto kept = inMemory.find(file); kept != inMemory.end()) {
    return ParseText(file, kept->second, found->second.front());
  }

  std::optional<ContentNode> whole;
  for (const std::filesystem::path& path : found->second) {
    const auto text = Files::ReadText(path);
    if (!text) throw ContentError(ContentLocation::StartOf(path), "cannot be read");
    ContentNode part = ParseText(file, *text, path);
    if (!whole) {
      whole = std::move(part);
    } else if (file.ends_with(".csv")) {
      AddRows(*whole, std::move(part), found->second.front());
    } else {
      // Records each further file that contributed; `Resolve` puts the first one in front of them.
      whole->topOf.push_back(part.location.file);
      AddTo(*whole, part);
    }
  }
  // Never empty here, as each indexed name has at least one path.
  return std::move(*whole);
}

std::vector<ContentNode> ContentFiles::ParseEach(std::string_view file) const {
  const auto found = files.find(file);
  // Unlike `Parse`, an unknown name is no error and gives an empty list.
  if (found == files.end()) return {};
  if (const auto kept = inMemory.find(file); kept != inMemory.end()) {
    return {ParseText(file, kept->second, found->second.front())};
  }
  std::vector<ContentNode> copies;
  for (const std::filesystem::path& path : found->second) {
    const auto text = Files::ReadText(path);
    if (!text) throw ContentError(ContentLocation::StartOf(path), "cannot be read");
    copies.push_back(ParseText(file, *text, path));
  }
  return copies;
}

void ContentFiles::Add(std::string file, std::string text) {
  // The name takes the place of the paths on disk, so the file exists for `Exists` and `List` and
  // has a location for errors.
  files[file] = {file};
  resolved.erase(file);
  inMemory[std::move(file)] = std::move(text);
}

const ContentNode& ContentFiles::Resolve(const std::string& file, BaseFinder findBase) {
  if (const auto found = resolved.find(file); found != resolved.end()) return found->second;

  ContentNode node = Parse(file);
  node.topOf.insert(node.topOf.begin(), node.location.file);
  resolving.insert(file);
  // The mark has to go on failure too, or the next attempt at this file would be taken for a
  // cycle.
  try {
    ResolveInPlace(node, findBase, file);
  } catch (...) {
    resolving.erase(file);
    throw;
  }
  resolving.erase(file);
  // The reference handed out stays valid while other files are added to the map.
  return resolved[file] = std::move(node);
}

bool ContentFiles::IsAbstract(const ContentNode& node) {
  const ContentNode* flag = node.Find("abstract");
  return flag && flag->AsBool();
}

void ContentFiles::ResolveInPlace(ContentNode& node, BaseFinder findBase,
                                  std::string_view topOfFile) {
  // Children come first, so that each has its own base merged in before this node is laid over its
  // base. They are not at the top of a file, so `findBase` gets an empty name for them.
  for (const char* list : {"objects", "children"}) {
    if (ContentNode* children = node.Find(list)) {
      for (ContentNode& child : children->items) ResolveInPlace(child, findBase);
    }
  }

  const ContentNode* name = node.Find("extends");
  if (!name) return;
  const std::string base = findBase(*name, topOfFile);
  if (!Exists(base)) name->Fail(fmt::format("there is no '{}' to extend", name->text));
  // If A extends B and B extends A, resolving A marks A and then B, and B's base is found already
  // marked.
  if (resolving.contains(base)) name->Fail(fmt::format("inheritance cycle through {}", base));

  // A copy, because the kept version of the base serves other files as well.
  ContentNode merged = Resolve(base, findBase);
  // Being abstract is not inherited; otherwise whatever extends a template would count as one.
  std::erase_if(merged.items, [](const ContentNode& entry) { return entry.key == "abstract"; });
  merged.Overlay(node);
  // The merged node came with the base's key, but the parent looks this one up under its own.
  merged.key = node.key;
  node = std::move(merged);
}

}  // namespace keepward
