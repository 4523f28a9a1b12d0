/*
 * Holds a JSON value as a variant and converts C++ types to and from it, choosing the form at
 * compile time. From and To each take the first branch whose test the type passes, so the order of
 * the branches matters wherever a type passes several. Branches for containers and records call
 * From or To again for their parts, down to scalars, which go through the private helpers. The two
 * functions must agree on the form of a type, or what one writes the other cannot read.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Grid.h"
#include "engine/math/Math.h"

namespace keepward {

/// A JSON value, and its conversion from and to booleans, numbers, text, enumerations, vectors,
/// colours, optionals, lists, sets, maps, tuples, grids and records with SAVED_FIELDS. Floats come
/// back exactly. Reading a value of another shape throws a `Failure`.
class Json {
 public:
  using List = std::vector<Json>;
  /// In order of insertion.
  using Members = std::vector<std::pair<std::string, Json>>;
  using Value = std::variant<std::nullptr_t, bool, long long, double, std::string, List, Members>;

  // Null by default, as that is the variant's first alternative. Whole numbers and doubles are
  // separate alternatives, so 1 and 1.0 compare as different.
  Value value;

  /// Nothing if the text is not JSON.
  static std::optional<Json> Parse(std::string_view text);
  /// On one line.
  std::string Dump() const;
  /// One line for each member of the outermost object.
  std::string DumpReadable() const;

  template <class T>
  static Json From(const T& source);
  template <class T>
  T To() const;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  const List& AsList() const;
  const Members& AsMembers() const;

  // Defined below the class: here Json is still incomplete, and comparing values needs it.
  bool operator==(const Json&) const;

 private:
  // Keys that can serve as member names. A map with such keys becomes an object; one with other
  // keys becomes a list of [key, value] pairs, because JSON allows only text as a name.
  template <class T>
  static constexpr bool kIsName = std::same_as<T, std::string> || NamedEnum<T>;

  static Json FromFloat(float number);
  static Json FromDouble(double number);
  bool AsBool() const;
  long long AsInteger(long long min, long long max) const;
  double AsDouble() const;
  const std::string& AsText() const;
  const List& AsList(size_t count) const;
  // Being noreturn lets the readers end in this call without returning a value.
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  template <class T>
  T ToGrid() const;
  template <class T>
  T ToMap() const;
};

namespace detail {
/// Never called. Destroying a Json here has the compiler write out its destructor before anything
/// completes `std::pair<std::string, Json>`: clang otherwise reaches that destructor while it is
/// still completing the pair, through the pair's default constructor, and finds the pair
/// incomplete.
inline void DestroyJson(Json& json) { json.~Json(); }
}  // namespace detail

inline bool Json::operator==(const Json& other) const { return value == other.value; }

// Needs a static length(), so std::string, whose length() belongs to an object, does not match.
template <class T>
concept VectorLike = requires {
  T::length();
};

// A type without a value_type makes this false instead of failing to compile.
template <class T>
concept GridLike = std::same_as<T, Grid<typename T::value_type>>;

template <class T>
Json Json::From(const T& source) {
  List list;
  Members members;
  if constexpr (std::same_as<T, Json>) {
    return source;
  } else if constexpr (std::same_as<T, bool> || std::is_null_pointer_v<T>) {
    return {source};
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      // An enumerator without a name falls through to its number.
      if (!EnumName(source).empty()) return From(EnumName(source));
    }
    return {static_cast<long long>(source)};
  } else if constexpr (std::is_integral_v<T>) {
    // A uint64_t above the long long range wraps around: 18446744073709551615 is stored as -1, and
    // To turns -1 back into it.
    return {static_cast<long long>(source)};
  } else if constexpr (std::same_as<T, float>) {
    return FromFloat(source);
  } else if constexpr (std::same_as<T, double>) {
    return FromDouble(source);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    // Has to precede the list branches, or text would be taken apart into a list of characters.
    return {std::string(source)};
  } else if constexpr (std::same_as<T, Color>) {
    return From(Vec4(source.r, source.g, source.b, source.a));
  } else if constexpr (OptionalLike<T>) {
    return source ? From(*source) : Json();
  } else if constexpr (HasFields<T>) {
    ForEachField<T>([&](std::string_view name, auto field) {
      members.emplace_back(name, From(source.*field));
    });
    return {std::move(members)};
  } else if constexpr (MapLike<T> && requires { requires kIsName<typename T::key_type>; }) {
    for (const auto& [key, item] : source) members.emplace_back(fmt::format("{}", key), From(item));
    return {std::move(members)};
  } else {
    if constexpr (VectorLike<T>) {
      for (int i = 0; i < T::length(); ++i) list.push_back(From(source[i]));
    } else if constexpr (GridLike<T>) {
      // The outer list runs over x: a grid 2 wide and 3 high becomes two lists of three.
      for (int x = 0; x < source.Width(); ++x) {
        List column;
        for (int y = 0; y < source.Height(); ++y) column.push_back(From(source(x, y)));
        list.push_back({std::move(column)});
      }
    } else if constexpr (TupleLike<T>) {
      std::apply([&](const auto&... part) { (list.push_back(From(part)), ...); }, source);
    } else {
      // Takes the remaining containers, among them maps whose keys are not names; their entries
      // are pairs and come back here one by one.
      for (const auto& item : source) list.push_back(From(item));
    }
    return {std::move(list)};
  }
}

template <class T>
T Json::To() const {
  // The type must be default constructible. Its initial state also shows through where the JSON
  // says nothing, as for a record's absent fields.
  T result{};
  if constexpr (std::same_as<T, Json>) {
    result = *this;
  } else if constexpr (std::same_as<T, bool>) {
    result = AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      // Text has to be a known name. Any other shape is read as the number below, which is checked
      // against the underlying type's range but not against the enumerators.
      if (const auto* name = std::get_if<std::string>(&value)) {
        if (const auto named = ParseEnum<T>(*name)) return *named;
        FailExpecting("a known name");
      }
    }
    result = static_cast<T>(To<std::underlying_type_t<T>>());
  } else if constexpr (std::same_as<T, uint64_t>) {
    // Goes through long long to undo the wrap made in From, so a negative number is accepted here,
    // unlike for the smaller unsigned types.
    result = static_cast<T>(To<long long>());
  } else if constexpr (std::is_integral_v<T>) {
    // The type's own limits are the range: for a uint8_t, 255 passes and 256 throws.
    result =
        static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    result = static_cast<T>(AsDouble());
  } else if constexpr (std::same_as<T, std::string>) {
    result = AsText();
  } else if constexpr (std::same_as<T, Color>) {
    const auto channels = To<Vec4>();
    result = {channels.x, channels.y, channels.z, channels.w};
  } else if constexpr (OptionalLike<T>) {
    if (!IsNull()) result = To<typename T::value_type>();
  } else if constexpr (HasFields<T>) {
    // Members that match no field are ignored and fields without a member keep their defaults, so
    // a record can gain or lose fields and still read older data. If a name occurs twice, the last
    // one wins.
    for (const auto& member : AsMembers()) {
      ForEachField<T>([&](std::string_view name, auto field) {
        using Field = std::remove_reference_t<decltype(result.*field)>;
        if (name == member.first) result.*field = member.second.template To<Field>();
      });
    }
  } else if constexpr (VectorLike<T>) {
    const List& parts = AsList(T::length());
    for (int i = 0; i < T::length(); ++i) result[i] = parts[i].To<typename T::value_type>();
  } else if constexpr (GridLike<T>) {
    result = ToGrid<T>();
  } else if constexpr (MapLike<T>) {
    result = ToMap<T>();
  } else if constexpr (TupleLike<T>) {
    // The comma fold runs from left to right, so the iterator stays in step with the tuple's
    // parts. The size was checked beforehand, so it cannot run past the end.
    auto item = AsList(std::tuple_size_v<T>).begin();
    std::apply([&]<class... Part>(Part&... part) { ((part = item++->template To<Part>()), ...); },
               result);
  } else {
    // Inserting at the end suits both kinds of container: a vector keeps the order, and a set
    // takes the position as a mere hint.
    for (const Json& item : AsList())
      result.insert(result.end(), item.To<typename T::value_type>());
  }
  return result;
}

template <class T>
T Json::ToGrid() const {
  const List& columns = AsList();
  // The first column sets the height, and AsList(count) below throws for a column of another
  // length. An empty list gives a grid of 0 by 0.
  T grid(columns.size(), columns.empty() ? 0 : columns[0].AsList().size());
  for (int x = 0; x < grid.Width(); ++x) {
    const List& column = columns[x].AsList(grid.Height());
    for (int y = 0; y < grid.Height(); ++y) grid(x, y) = column[y].To<typename T::value_type>();
  }
  return grid;
}

template <class T>
T Json::ToMap() const {
  using Key = typename T::key_type;
  using Item = typename T::mapped_type;
  T map;
  if constexpr (kIsName<Key>) {
    for (const auto& [name, item] : AsMembers()) {
      // An enumerator without a name was written as its number.
      const Json key = NamedEnum<Key> ? Parse(name).value_or(Json{name}) : Json{name};
      // For an enumeration, the name "7" parses to the number 7, while a word such as Door is not
      // JSON and stays text, so To gets the form it expects. For text keys nothing is parsed, and
      // "7" remains text.
      map[key.To<Key>()] = item.template To<Item>();
    }
  } else {
    for (const Json& entry : AsList()) {
      // An entry must have exactly two parts, key and value. A repeated key keeps the last value.
      map[entry.AsList(2)[0].To<Key>()] = entry.AsList(2)[1].To<Item>();
    }
  }
  return map;
}

}  // namespace keepward
