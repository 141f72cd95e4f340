#pragma once
// KVTSlotMap: a map that enumerates its entries by slot, the way the runtime's dictionary does.
// A removed entry frees its slot; a new entry takes the most recently freed slot if there is
// one, else a new slot after the last. With entries added and removed in stack order the last
// entry enumerated is therefore the one added most recently; otherwise it need not be.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class KVTSlotMap {
 public:
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  size_t Count() const { return index_.size(); }
  bool IsEmpty() const { return index_.empty(); }

  // False (and nothing changes) when the key is already present.
  bool Add(const K& key, V value) {
    if (ContainsKey(key)) return false;
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = slots_.size();
      slots_.emplace_back();
    }
    slots_[slot].emplace(key, std::move(value));
    index_.emplace(key, slot);
    return true;
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }

  // The entry enumerated last (highest used slot), or nullptr when empty.
  const std::pair<K, V>* Last() const {
    for (size_t i = slots_.size(); i-- > 0;)
      if (slots_[i]) return &*slots_[i];
    return nullptr;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

 private:
  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::vector<size_t> free_;  // most recently freed last
  std::unordered_map<K, size_t> index_;
};
