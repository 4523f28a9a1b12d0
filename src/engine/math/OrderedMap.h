#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace keepward {

/// A small map that keeps insertion order, for any key with `==`. It searches from the front, so
/// it suits up to some dozens of entries. Adding or erasing one moves the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> list) : entries(list) {}

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }

  auto find(const Key& key) { return std::find_if(begin(), end(), HasKey{key}); }
  auto find(const Key& key) const { return std::find_if(begin(), end(), HasKey{key}); }
  bool contains(const Key& key) const { return find(key) != end(); }
  bool erase(const Key& key) { return std::erase_if(entries, HasKey{key}) > 0; }

  Value& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : entries.emplace_back(key, Value()).second;
  }
  const Value& at(const Key& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("no such key in the map");
    return found->second;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  Value value_or(const Key& key, Value fallback) const {
    const auto found = find(key);
    return found != end() ? found->second : fallback;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  /// Tells whether an entry has the key.
  struct HasKey {
    const Key& key;
    bool operator()(const value_type& entry) const { return entry.first == key; }
  };

  std::vector<value_type> entries;
};

}  // namespace keepward
