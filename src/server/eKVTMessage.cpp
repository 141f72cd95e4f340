/*
 * Answers questions about message codes from the one constant table. Every lookup goes through
 * Find, a binary search, which is why the order of the rows is checked at compile time. Codes
 * outside the table are no error: each method has its own fallback for them.
 */
#include "server/eKVTMessage.h"

#include <algorithm>

#include "engine/text/Text.h"

namespace {
// Compares neighbours with >=, so two kinds sharing a code fail the build as well as a wrong
// order.
constexpr bool Ascending() {
  for (size_t i = 1; i < KVTMessageTable::kRows.size(); ++i)
    if (KVTMessageTable::Code(KVTMessageTable::kRows[i - 1].kind) >=
        KVTMessageTable::Code(KVTMessageTable::kRows[i].kind))
      return false;
  return true;
}
static_assert(Ascending(), "the kinds table must be in ascending code order");
}  // namespace

const KVTMessageTable::Row* KVTMessageTable::Find(int32_t code) {
  const auto it =
      std::lower_bound(kRows.begin(), kRows.end(), code, [](const Row& row, int32_t c) { return Code(row.kind) < c; });
  // lower_bound gives the first row not below the code, so equality must still be checked: 1500000
  // would otherwise yield a later kind.
  return it != kRows.end() && Code(it->kind) == code ? &*it : nullptr;
}

std::optional<eKVTMessage> KVTMessageTable::FromCode(int32_t code) {
  const Row* row = Find(code);
  return row ? std::optional<eKVTMessage>(row->kind) : std::nullopt;
}

bool KVTMessageTable::IsStatusClass(int32_t code) {
  const Row* row = Find(code);
  return row && !IsRequestKind(row->kind);
}

std::string_view KVTMessageTable::GetName(eKVTMessage kind) {
  const Row* row = Find(Code(kind));
  return row ? row->name : std::string_view();
}

std::u16string KVTMessageTable::GetLogName(int32_t code) {
  const Row* row = Find(code);
  return row ? engine::text::FromAscii(row->name) : engine::text::ToString(static_cast<int64_t>(code));
}

std::u16string KVTMessageTable::GetEndpoint(eKVTMessage kind) {
  return engine::text::FromAscii(GetName(kind)) + u".php";
}

eKVTEnvelope KVTMessageTable::GetEnvelope(eKVTMessage kind) {
  const Row* row = Find(Code(kind));
  return row ? row->envelope : eKVTEnvelope::Game;
}

bool KVTMessageTable::IsOnce(eKVTMessage kind) {
  const Row* row = Find(Code(kind));
  return row && row->repeat == eKVTRepeat::Once;
}
