#pragma once
// The list classes: the rows of one reply key as an array of row records and its count. Each
// list is made from its row of the record table; CPlayerList, which shares its cards, is
// written by hand (CPlayerList.h).
//
// Built from a reply, a list reads every row under its key in order with the row record's
// row constructor; any bad row fails the whole list (CRecordError, nothing built), and a key
// holding an empty array gives an empty list.
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/records/CCabinet.h"
#include "server/records/CDirtyFlag.h"
#include "server/records/CRecord.h"

template <class Row>
std::vector<Row> ReadReplyRows(const nlohmann::json& reply) {
  const int32_t count = CMessageBase::CountRows(reply, Row::kKey);
  std::vector<Row> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) rows.emplace_back(reply, i);
  return rows;
}

#define KVT_LIST_BASE_Plain
#define KVT_LIST_BASE_Flagged : public CDirtyFlag
#define KVT_LIST_CLASS_Own(Row, List, Array, Base)
#define KVT_LIST_CLASS_Plain(Row, List, Array, Base) KVT_LIST_CLASS(Row, List, Array, Base)
#define KVT_LIST_CLASS_Flagged(Row, List, Array, Base) KVT_LIST_CLASS(Row, List, Array, Base)
#define KVT_LIST_CLASS(Row, List, Array, Base)                                           \
  class List KVT_LIST_BASE_##Base {                                                      \
   public:                                                                               \
    using RowType = Row;                                                                 \
    static constexpr std::u16string_view szIndex = Row::szIndex;                         \
                                                                                         \
    std::vector<Row> Array;                                                              \
    int32_t nCount = 0;                                                                  \
                                                                                         \
    List() = default;                                                                    \
    explicit List(const nlohmann::json& reply)                                           \
        : Array(ReadReplyRows<Row>(reply)), nCount(static_cast<int32_t>(Array.size())) {} \
                                                                                         \
    /* The first row, or null when the list is empty. */                                 \
    const Row* First() const { return Array.empty() ? nullptr : &Array.front(); }        \
    Row* First() { return Array.empty() ? nullptr : &Array.front(); }                    \
  };
#define KVT_LIST_ONE(Record, Key, Columns, N, Class, Ctors)
#define KVT_LIST_ROWS(Record, Key, Columns, N, Class, List, Array, ListClass) \
  KVT_LIST_CLASS_##ListClass(Record, List, Array, ListClass)
KVT_REPLY_RECORDS(KVT_LIST_ONE, KVT_LIST_ROWS)
#undef KVT_LIST_ROWS
#undef KVT_LIST_ONE
#undef KVT_LIST_CLASS
#undef KVT_LIST_CLASS_Flagged
#undef KVT_LIST_CLASS_Plain
#undef KVT_LIST_CLASS_Own
#undef KVT_LIST_BASE_Flagged
#undef KVT_LIST_BASE_Plain
