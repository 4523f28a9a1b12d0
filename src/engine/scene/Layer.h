#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace keepward {

/// A named group of scene objects that queries and cameras can pick out. Naming one makes it.
class Layer {
 public:
  /// "Default".
  constexpr Layer() = default;
  explicit Layer(std::string_view name);

  const std::string& Name() const;
  constexpr uint64_t Bit() const { return uint64_t{1} << index; }
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index = 0;
};

/// A set of layers; all of them by default. In content: a list of names, or `all`.
struct LayerMask {
  uint64_t bits = ~uint64_t{0};

  static LayerMask Of(std::initializer_list<std::string_view> names);
  constexpr bool Contains(Layer layer) const { return bits & layer.Bit(); }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace keepward
