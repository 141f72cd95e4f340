#pragma once
// Insertion-ordered map with the semantics of the runtime's dictionary: Add fails on a repeated
// key (throws ArgumentException), enumeration runs in insertion order, the indexer throws
// KeyNotFoundException on a missing key, TryGetValue does not.
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct ArgumentException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct KeyNotFoundException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  void Add(const K& key, V value) {
    if (index_.count(key)) throw ArgumentException("An item with the same key has already been added.");
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(value));
  }
  // Set or replace (the indexer's setter).
  void Set(const K& key, V value) {
    auto it = index_.find(key);
    if (it == index_.end()) {
      Add(key, std::move(value));
    } else {
      items_[it->second].second = std::move(value);
    }
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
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
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<long>(pos));
    for (auto& [k, p] : index_)
      if (p > pos) --p;
    return true;
  }
  void Clear() {
    items_.clear();
    index_.clear();
  }
  void Reserve(size_t n) {
    items_.reserve(n);
    index_.reserve(n);
  }
  size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
