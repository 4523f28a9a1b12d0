#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keepward {

/// A place in a content file.
struct ContentLocation {
  /// Stays valid for ever.
  std::string_view file;
  int line = 1;

  static ContentLocation StartOf(const std::filesystem::path& file);
};

/// Broken content. Its message reads "file:line: message".
class ContentError : public std::runtime_error {
 public:
  ContentError(const ContentLocation& where, std::string_view message);
};

/// A piece of a content file: nothing, a scalar, a list, or a map that keeps its order. The `As`
/// functions throw a `ContentError` if it is something else.
struct ContentNode {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  /// Its key, if it is an entry of a map.
  std::string key;
  std::string text;
  std::vector<ContentNode> items;
  ContentLocation location;
  /// The files whose top this node is, once inheritance is resolved.
  std::vector<std::string_view> topOf;

  static ContentNode ParseYaml(const std::string& source, const std::filesystem::path& file);
  /// A list of rows, the header first; each a list of cells.
  static ContentNode ParseCsv(const std::string& source, const std::filesystem::path& file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& AsText() const;
  bool AsBool() const;
  long long AsInteger(long long min, long long max) const;
  float AsFloat() const;
  double AsDouble() const;
  /// Nothing counts as an empty list, or map.
  const std::vector<ContentNode>& AsList() const;
  const std::vector<ContentNode>& AsMap() const;

  /// The entry of a map, or null.
  const ContentNode* Find(std::string_view name) const;
  ContentNode* Find(std::string_view name);
  /// Fails if it is missing.
  const ContentNode& At(std::string_view name) const;
  /// Fails on an entry with any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  /// The key as a scalar of its own.
  ContentNode KeyNode() const { return {Kind::Scalar, {}, key, {}, location}; }

  /// Lays `overlay` over this. Maps merge by key; anything else is replaced, and so is an inner
  /// map that `extends` something itself or names another `type`.
  void Overlay(const ContentNode& overlay);

  [[noreturn]] void Fail(std::string_view message) const;
  /// "expected ..., found ...".
  [[noreturn]] void FailExpecting(std::string_view wanted) const;
};

}  // namespace keepward
