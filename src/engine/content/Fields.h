#pragma once

#include <fmt/format.h>

#include <boost/describe.hpp>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Names, inside a class, the fields that content may set. Loading, cloning and checking all come
/// from this one list. The fields of base classes are included by themselves.
#define DESIGNER_FIELDS(Class, ...)                                                            \
  BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))                                       \
  template <class Asker>                                                                       \
  requires(!std::same_as<Asker, Class>) friend Class* NearestClassWithFields(Class*, Asker*) { \
    return nullptr;                                                                            \
  }

/// The same for a record that is saved rather than authored.
#define SAVED_FIELDS(Class, ...) DESIGNER_FIELDS(Class, __VA_ARGS__)

// An enumeration's names are listed with BOOST_DESCRIBE_ENUM after it, or, inside a class, with
// BOOST_DESCRIBE_NESTED_ENUM.

namespace keepward {

template <class T>
concept HasOwnFields = boost::describe::has_describe_members<T>::value;

// Overload resolution prefers the nearest base, and a class never answers for itself.
template <class T>
concept InheritsFields = requires(T* object) {
  NearestClassWithFields(object, object);
};

template <class T>
concept HasFields = HasOwnFields<T> || InheritsFields<T>;

/// Calls `visit(name, pointerToMember)` for every listed field of `T`, those of its bases first.
template <class T, class Visitor>
void ForEachField(Visitor&& visit) {
  if constexpr (InheritsFields<T>) {
    using Base = decltype(NearestClassWithFields(std::declval<T*>(), std::declval<T*>()));
    ForEachField<std::remove_pointer_t<Base>>(visit);
  }
  if constexpr (HasOwnFields<T>) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
      (visit(std::string_view(Field::name), Field::pointer), ...);
    }(boost::describe::describe_members<T, boost::describe::mod_any_access>());
  }
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

/// One value of a described enumeration with the name it is written by in content files.
template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

/// Every enumerator with its name, in the order listed.
template <NamedEnum E>
const std::vector<Enumerator<E>>& Enumerators() {
  static const auto all = []<template <class...> class List, class... Each>(List<Each...>) {
    return std::vector<Enumerator<E>>{{Each::value, Each::name}...};
  }(boost::describe::describe_enumerators<E>());
  return all;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& each : Enumerators<E>()) values.push_back(each.value);
  return values;
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& each : Enumerators<E>()) {
    if (each.value == value) return each.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& each : Enumerators<E>()) {
    if (each.name == name) return each.value;
  }
  return std::nullopt;
}

// The shapes of value that content and saves know how to hold.

template <class T>
concept MapLike = requires {
  typename T::mapped_type;
};

template <class T>
concept SetLike = !MapLike<T> && requires {
  typename T::key_type;
};

template <class T>
concept ListLike = !std::same_as<T, std::string> && requires(T list, typename T::value_type item) {
  list.push_back(item);
};

template <class T>
concept TupleLike = requires {
  std::tuple_size<T>::value;
};

template <class T>
concept OptionalLike = std::same_as<T, std::optional<typename T::value_type>>;

}  // namespace keepward

/// Lets fmt and the log print an enumerator by its name.
template <keepward::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(E value, Context& context) const {
    const std::string_view name = keepward::EnumName(value);
    if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<long>(value));
    return fmt::formatter<fmt::string_view>::format(name, context);
  }
};
