#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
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
    if (const size_t at = Find(key); at < _entries.size()) return _entries[at].second;
    if (!_index.empty() || _entries.size() == kIndexFrom) {
      for (size_t at = _index.size(); at < _entries.size(); ++at) _index.emplace(_entries[at].first, at);
      _index.emplace(key, _entries.size());
    }
    return _entries.emplace_back(key, Value()).second;
  }
  const_iterator find(std::string_view key) const { return begin() + static_cast<ptrdiff_t>(Find(key)); }
  bool contains(std::string_view key) const { return find(key) != end(); }

  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() {
    _entries.clear();
    _index.clear();
  }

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
  // Below this many entries a search is quicker than an index. From it on there is one, so that reading a
  // large map, from a peer or a stored record, does not cost the square of its size.
  static constexpr size_t kIndexFrom = 16;

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  size_t Find(std::string_view key) const {
    if (_index.empty()) {
      return static_cast<size_t>(
          std::ranges::find(_entries, key,
                            [](const value_type& entry) -> std::string_view { return entry.first; }) -
          _entries.begin());
    }
    const auto found = _index.find(key);
    return found == _index.end() ? _entries.size() : found->second;
  }

  std::vector<value_type> _entries;
  std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> _index;
};

}  // namespace kesto
