#pragma once

#include <limits>

#include "engine/content/Cloner.h"
#include "engine/content/ContentReader.h"
#include "engine/math/Color.h"

// How each kind of designer field is read and cloned. Known kinds: booleans, numbers, text, named
// enumerations, vectors, `Rect`, `Color`, `Layer`, `LayerMask`, any `Ref`, optionals, lists, sets,
// maps, tuples, arrays and records with DESIGNER_FIELDS. Any other class can join with
//   static T FromContent(const ContentNode&, const ContentReader&);
// and, if it holds references to scene objects,
//   void RemapRefs(const CloneMap&);

namespace keepward {

void ReadField(bool& value, const ContentNode& node, const ContentReader&);
void ReadField(float& value, const ContentNode& node, const ContentReader&);
void ReadField(double& value, const ContentNode& node, const ContentReader&);
void ReadField(std::string& value, const ContentNode& node, const ContentReader&);
/// `[x, y]`, or one number for both.
void ReadField(Vec2& value, const ContentNode& node, const ContentReader&);
void ReadField(Vec2Int& value, const ContentNode& node, const ContentReader&);
void ReadField(Vec3& value, const ContentNode& node, const ContentReader&);
void ReadField(Vec4& value, const ContentNode& node, const ContentReader&);
/// `[left, bottom, right, top]`.
void ReadField(Rect& value, const ContentNode& node, const ContentReader&);
/// "#RRGGBB", "#RRGGBBAA" or `[r, g, b, a]`.
void ReadField(Color& value, const ContentNode& node, const ContentReader&);
void ReadField(Layer& value, const ContentNode& node, const ContentReader&);
void ReadField(LayerMask& value, const ContentNode& node, const ContentReader&);

[[noreturn]] void FailOnUnknownField(const ContentNode& entry, const std::type_info& type,
                                     const std::vector<std::string_view>& known);
[[noreturn]] void FailOnUnknownEnumerator(const ContentNode& node, const std::type_info& type,
                                          const std::vector<std::string_view>& known);
/// The items of a list that must have exactly that many.
const std::vector<ContentNode>& ItemsOf(const ContentNode& node, size_t count);

template <class T>
void ReadField(Ref<T>& value, const ContentNode& node, const ContentReader& reader);
template <class T>
void ReadField(T& value, const ContentNode& node, const ContentReader& reader);

template <class T>
T ReadAs(const ContentNode& node, const ContentReader& reader = {}) {
  T value{};
  ReadField(value, node, reader);
  return value;
}

template <class T>
std::vector<std::string_view> FieldNames() {
  std::vector<std::string_view> names;
  ForEachField<T>([&](std::string_view name, auto) { names.push_back(name); });
  return names;
}

/// Sets the field that the entry's key names.
template <class T>
void ReadNamedField(T& object, const ContentNode& entry, const ContentReader& reader) {
  bool known = false;
  ForEachField<T>([&](std::string_view name, auto member) {
    if (name != entry.key) return;
    known = true;
    ReadField(object.*member, entry, reader);
  });
  if (!known) FailOnUnknownField(entry, typeid(T), FieldNames<T>());
}

/// Sets the fields that the map names; the others keep their values.
template <class T>
void ReadFields(T& object, const ContentNode& map, const ContentReader& reader) {
  for (const ContentNode& entry : map.AsMap()) ReadNamedField(object, entry, reader);
}

template <class T>
void ReadField(Ref<T>& value, const ContentNode& node, const ContentReader& reader) {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof here asks only that T be complete.
  static_assert(sizeof(T) > 0, "include the referenced class where its holder is registered");
  // NOLINTBEGIN(bugprone-branch-clone): the branches that a type discards look alike, empty.
  if (node.IsNull()) {
    value = {};
  } else if constexpr (std::same_as<T, SceneObject>) {
    value = reader.FindObject(node);
  } else if constexpr (std::derived_from<T, Definition>) {
    value = reader.FindDefinition(node, IsA<T>, typeid(T)).template As<T>();
  } else {
    value = reader.FindComponent(node, IsA<T>, typeid(T)).template As<T>();
  }
  // NOLINTEND(bugprone-branch-clone)
}

template <class T>
void ReadField(T& value, const ContentNode& node, const ContentReader& reader) {
  if constexpr (requires { T::FromContent(node, reader); }) {
    value = T::FromContent(node, reader);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<T>::max(), LLONG_MAX);
    value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kMax));
  } else if constexpr (NamedEnum<T>) {
    const std::optional<T> parsed = ParseEnum<T>(node.text);
    if (!parsed) {
      std::vector<std::string_view> names;
      for (const auto& each : Enumerators<T>()) names.push_back(each.name);
      FailOnUnknownEnumerator(node, typeid(T), names);
    }
    value = *parsed;
  } else if constexpr (HasFields<T>) {
    ReadFields(value, node, reader);
  } else if constexpr (OptionalLike<T>) {
    value.reset();
    if (!node.IsNull()) ReadField(value.emplace(), node, reader);
  } else if constexpr (MapLike<T>) {
    value.clear();
    for (const ContentNode& entry : node.AsMap()) {
      ReadField(value[ReadAs<typename T::key_type>(entry.KeyNode(), reader)], entry, reader);
    }
  } else if constexpr (ListLike<T> || SetLike<T>) {
    value.clear();
    for (const ContentNode& item : node.AsList()) {
      value.insert(value.end(), ReadAs<typename T::value_type>(item, reader));
    }
  } else {
    static_assert(TupleLike<T>, "content cannot hold this type; is it described?");
    auto item = ItemsOf(node, std::tuple_size_v<T>).begin();
    std::apply([&](auto&... part) { (ReadField(part, *item++, reader), ...); }, value);
  }
}

/// Points the references in a cloned value at the clones of what they named.
template <class T>
void RemapField(Ref<T>& value, const CloneMap& clones) {
  if constexpr (!std::derived_from<T, Definition>) value = clones.Remap(value);
}

template <class T>
void RemapField(T& value, const CloneMap& clones) {
  if constexpr (requires { value.RemapRefs(clones); }) {
    value.RemapRefs(clones);
  } else if constexpr (HasFields<T>) {
    ForEachField<T>([&](std::string_view, auto member) { RemapField(value.*member, clones); });
  } else if constexpr (OptionalLike<T>) {
    if (value) RemapField(*value, clones);
  } else if constexpr (MapLike<T> || ListLike<T>) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& item : value) RemapField(item, clones);
    }
  } else if constexpr (TupleLike<T>) {
    std::apply([&](auto&... part) { (RemapField(part, clones), ...); }, value);
  }
}

/// The keys of a standard map cannot change.
template <class T>
void RemapField(const T&, const CloneMap&) {}

}  // namespace keepward
