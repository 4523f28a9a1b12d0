#pragma once

#include <map>
#include <set>

#include "engine/content/ContentNode.h"

namespace keepward {

/// The content folders seen as one. Files are named from their top: "scenes/MainMenu.yaml". A
/// file that several folders hold is read as one: a table takes the rows of each in turn, and a
/// YAML file is that of the first folder with the later ones added to it, their maps merged by
/// key, their lists joined and any other value replaced. A file added in memory replaces them all.
class ContentFiles {
 public:
  explicit ContentFiles(const std::vector<std::filesystem::path>& folders);

  bool Exists(std::string_view file) const { return files.contains(file); }
  /// The files at any depth under a folder, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
  /// Throws a `ContentError` if it is missing or cannot be parsed, or if a table's columns differ
  /// from one folder to the next. CSV goes by the extension.
  ContentNode Parse(std::string_view file) const;
  /// Each folder's own copy of the file, in the order of the folders; what a folder must hold
  /// beside what it adds is checked on these. The folder is what the copy's location starts with.
  std::vector<ContentNode> ParseEach(std::string_view file) const;

  /// Adds a file that exists only in memory.
  void Add(std::string file, std::string text);

  /// The file with everything that it and its objects extend merged in. `findBase` turns the value
  /// of an `extends` into a file; for one at the top, it is told this file.
  using BaseFinder = std::string (*)(const ContentNode& name, std::string_view extendingFile);
  const ContentNode& Resolve(const std::string& file, BaseFinder findBase);
  /// Whether the file says `abstract: true`: it is only there to be extended.
  static bool IsAbstract(const ContentNode& resolved);
  /// Merges in what a node and its objects extend.
  void ResolveInPlace(ContentNode& node, BaseFinder findBase, std::string_view topOfFile = {});
  /// Frees the resolved files. They are read again if needed.
  void Forget() { resolved.clear(); }

 private:
  /// In the order of the folders.
  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files;
  std::map<std::string, std::string, std::less<>> inMemory;
  std::map<std::string, ContentNode> resolved;
  std::set<std::string> resolving;
};

}  // namespace keepward
