#pragma once

#include <deque>
#include <map>

#include "engine/content/ContentReader.h"

namespace keepward {

/// Owns the definitions of `definitions/`, `animations/` and `input/`, each loaded when first
/// asked for.
class DefinitionStore {
 public:
  /// Every file that may hold one.
  static std::vector<std::string> AllFiles();

  /// The one fitting definition whose path ends in `name`, or nothing. Throws if several fit.
  Ref<Definition> Find(std::string_view name, TypeTest fits);
  /// Nothing if the file is abstract or its definition does not fit.
  Ref<Definition> Load(const std::string& file, TypeTest fits);
  Ref<Definition> LoadNested(const ContentNode& node, TypeTest fits, const std::type_info& wanted);

  std::vector<Ref<Definition>> Loaded() const;
  static void Check(const Definition& definition);
  /// To be called when a file was added.
  void Reindex() { filesByStem.clear(); }

 private:
  /// A definition of one file, made when first asked for and read only once.
  struct Entry {
    std::unique_ptr<Definition> definition;
    bool read = false;
  };

  static std::string FindBase(const ContentNode& name, std::string_view extendingFile);
  std::vector<std::string> FilesNamed(std::string_view name);
  static std::unique_ptr<Definition> Create(const ContentNode& typeName);
  static void Read(Definition& definition, const ContentNode& node, std::string name);

  std::multimap<std::string, std::string, std::less<>> filesByStem;
  std::map<std::string, Entry> byFile;
  std::vector<std::unique_ptr<Definition>> nested;
};

}  // namespace keepward
