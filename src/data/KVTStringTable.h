#pragma once
// A string table ("String", "String_Name") kept as its asset's UTF-8 bytes with an index of
// its rows: each text is a byte range of the asset (or, for a quoted field or one holding
// backslash-n, of a small side buffer), decoded to UTF-16 only when it is looked up. The whole
// table is a handful of allocations, so it is made and freed in bulk.
//
// Rows are keyed by the string hash of category + key (columns 0 and 1, joined without a
// separator, hashed over their UTF-16 units); a row holds a fixed number of texts (columns 2
// and on; a missing column is the empty text, "Null" too).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/sDataString.h"
#include "engine/OrderedMap.h"

class KVTStringTable {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Empties the table, then reads `bytes` (a tab-separated asset, header line first) into it,
  // `textCount` texts a row; `name` names the asset in log lines. A row whose key hash is
  // already present throws engine::ArgumentException; the rows before it stay.
  void Load(std::string bytes, int textCount, std::string name);
  void Clear();

  size_t Count() const { return rows_.Count(); }
  bool Empty() const { return rows_.Empty(); }
  bool ContainsKey(int hash) const { return rows_.ContainsKey(hash); }
  int TextCount() const { return textCount_; }
  // The row number under `hash` (file order, from 0); npos when none.
  size_t FindRow(int hash) const {
    const uint32_t* row = rows_.Find(hash);
    return row ? *row : npos;
  }
  // Text `index` of row `row` as stored (UTF-8); "" where there is no such text.
  std::string_view Bytes(size_t row, int index) const;
  // The same text decoded; invalid UTF-8 reads as U+FFFD, with one log line per table.
  std::u16string Text(size_t row, int index) const;
  // Every text of a row, decoded.
  sDataString Row(size_t row) const;

  // The rows in file order as (hash, texts), decoded on the way.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::pair<int, sDataString>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    const_iterator(const KVTStringTable* table, size_t row) : table_(table), row_(row) {}
    value_type operator*() const;
    const_iterator& operator++() {
      ++row_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return row_ == other.row_; }

   private:
    const KVTStringTable* table_;
    size_t row_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

 private:
  // A text: `size` bytes at `begin` of bytes_, or of side_ when kSide is set in `begin`.
  struct TextRef {
    uint32_t begin = 0;
    uint32_t size = 0;
  };
  static constexpr uint32_t kSide = 0x80000000u;

  std::string bytes_;   // the asset as read
  std::string side_;    // texts that are not a stretch of the asset
  std::vector<TextRef> texts_;  // textCount_ per row, rows in file order
  engine::OrderedMap<int, uint32_t> rows_;  // key hash -> row number
  int textCount_ = 0;
  std::string name_;
  mutable bool warned_ = false;  // an invalid text was logged
};
