#pragma once
// Insertion-ordered map with the semantics of the runtime's dictionary: Add fails on a repeated
// key (throws ArgumentException), enumeration runs in insertion order, the indexer throws
// KeyNotFoundException on a missing key, TryGetValue does not.
#include <stdexcept>
#include <string>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct ArgumentException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct KeyNotFoundException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The items live in one vector in insertion order; a flat open-addressing index (linear
// probing, at most half full, 32-bit item numbers) maps a key to its item, so adding a row
// allocates nothing beyond the two vectors' growth.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  void Add(const K& key, V value) {
    if (IndexOf(key) != kNone) throw ArgumentException("An item with the same key has already been added.");
    items_.emplace_back(key, std::move(value));
    if ((items_.size() * 2) > slots_.size()) {
      Rehash(items_.size() * 2);
    } else {
      Place(items_.size() - 1);
    }
  }
  // Set or replace (the indexer's setter).
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  // The value under `key`; a missing key is added first with a default value, at the end of
  // the order. One look-up either way.
  V& FindOrAdd(const K& key) {
    if (slots_.empty()) Rehash(1);
    const size_t mask = slots_.size() - 1;
    size_t s = Home(key);
    for (; slots_[s] != 0; s = (s + 1) & mask)
      if (items_[slots_[s] - 1u].first == key) return items_[slots_[s] - 1u].second;
    items_.emplace_back(key, V{});
    if ((items_.size() * 2) > slots_.size()) {
      Rehash(items_.size() * 2);
    } else {
      slots_[s] = static_cast<uint32_t>(items_.size());
    }
    return items_.back().second;
  }
  bool ContainsKey(const K& key) const { return IndexOf(key) != kNone; }
  const V* Find(const K& key) const {
    const size_t i = IndexOf(key);
    return i == kNone ? nullptr : &items_[i].second;
  }
  V* Find(const K& key) {
    const size_t i = IndexOf(key);
    return i == kNone ? nullptr : &items_[i].second;
  }
  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (!v) return false;
    out = *v;
    return true;
  }
  const V& At(const K& key) const {
    const V* v = Find(key);
    if (!v) throw KeyNotFoundException("The given key was not present in the dictionary.");
    return *v;
  }
  bool Remove(const K& key) {
    const size_t i = IndexOf(key);
    if (i == kNone) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    Rehash(slots_.size() / 2);
    return true;
  }
  void Clear() {
    items_.clear();
    slots_.clear();
  }
  void Reserve(size_t n) {
    items_.reserve(n);
    if (n * 2 > slots_.size()) Rehash(n);
  }
  size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  size_t Home(const K& key) const {
    // Spread sequential integer keys before masking (std::hash<int> is the identity).
    uint64_t h = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32)) & (slots_.size() - 1);
  }
  size_t IndexOf(const K& key) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t s = Home(key); slots_[s] != 0; s = (s + 1) & mask)
      if (items_[slots_[s] - 1u].first == key) return slots_[s] - 1u;
    return kNone;
  }
  void Place(size_t item) {
    const size_t mask = slots_.size() - 1;
    size_t s = Home(items_[item].first);
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(item + 1);
  }
  // Room for `n` items at most half full, then every item placed again.
  void Rehash(size_t n) {
    size_t cap = 8;
    while (cap < n * 2) cap *= 2;
    slots_.assign(cap, 0);
    for (size_t i = 0; i < items_.size(); ++i) Place(i);
  }

  std::vector<value_type> items_;
  std::vector<uint32_t> slots_;  // item index + 1; 0 is an empty slot
};

}  // namespace engine
