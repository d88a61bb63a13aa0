#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kesto {

// A small text-keyed map that keeps its entries in the order they were first added, which is the order
// they travel in. It has the standard containers' names because the generated protocol code uses it.
template <class Value>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    _entries.reserve(entries.size());
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Appends the key if it is new.
  Value& operator[](std::string_view key) {
    const auto found = find(key);
    return found == end() ? _entries.emplace_back(key, Value()).second : _entries[found - begin()].second;
  }
  const_iterator find(std::string_view key) const {
    return std::find_if(begin(), end(), [key](const value_type& entry) { return entry.first == key; });
  }
  bool contains(std::string_view key) const { return find(key) != end(); }

  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  // Entry by entry, in any order.
  bool operator==(const OrderedMap& other) const {
    return std::is_permutation(begin(), end(), other.begin(), other.end());
  }

  template <class Char>
  friend std::basic_ostream<Char>& operator<<(std::basic_ostream<Char>& out, const OrderedMap& map) {
    out << '{';
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
      out << (entry == map.begin() ? "" : ", ") << entry->first << ": " << entry->second;
    }
    return out << '}';
  }

 private:
  std::vector<value_type> _entries;
};

}  // namespace kesto
