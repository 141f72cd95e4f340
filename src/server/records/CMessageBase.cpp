/*
 * Copies JSON reply arrays into a record's column texts and converts those texts back to numbers
 * on request. Filling narrows from key to array to row to cell, and the first step that does not
 * fit throws CRecordError. New text is complete before param is touched, and the changed-flag is
 * raised last, so a throw leaves both as they were. Reads go through IsSet and fall back to no
 * text or 0, while the number setters format their value and pass it to SetText.
 */
#include "server/records/CMessageBase.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/text/Text.h"
#include "server/records/CRecordError.h"

namespace {

using json = nlohmann::json;

std::u16string Widen(const char* begin, const char* end) {
  return std::u16string(begin, end);  // ASCII only
}

// Reply strings are mostly ASCII digits: widen those directly, decode the rest.
std::u16string FromJsonText(const std::string& s) {
  std::u16string out(s.size(), u'\0');
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // One byte from 0x80 up belongs to a multi-byte character, so bytes and output positions no
    // longer match; the partial copy is dropped and the whole string decoded.
    if (c >= 0x80) return engine::text::FromUtf8(s);
    out[i] = static_cast<char16_t>(c);
  }
  return out;
}

template <class Int>
std::u16string IntegerText(Int value) {
  // The longest 64-bit text, -9223372036854775808, has 20 characters, so to_chars cannot run out
  // of room and its error code needs no check.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Widen(buffer, result.ptr);
}

// The result refers into the reply, which must outlive it. A null value counts as missing.
const json& ValueUnder(const json& reply, std::string_view key) {
  if (reply.is_object()) {
    const auto it = reply.find(key);
    if (it != reply.end() && !it->is_null()) return *it;
  }
  throw CRecordError(key, "the reply has no value under the key");
}

const json& ArrayUnder(const json& reply, std::string_view key) {
  const json& value = ValueUnder(reply, key);
  if (!value.is_array()) throw CRecordError(key, "the value under the key is not an array");
  return value;
}

const json& RowUnder(const json& reply, std::string_view key, int32_t row) {
  const json& rows = ArrayUnder(reply, key);
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
    throw CRecordError(key, "there is no row " + std::to_string(row));
  }
  const json& values = rows[static_cast<size_t>(row)];
  if (!values.is_array()) throw CRecordError(key, "row " + std::to_string(row) + " is not an array");
  return values;
}

// A negative row marks the flat array and changes only the wording of the error.
std::string Where(int32_t row) { return row < 0 ? "the array" : "row " + std::to_string(row); }

const json& ValueAt(const json& values, std::string_view key, int32_t row, int32_t column) {
  if (static_cast<size_t>(column) >= values.size()) {
    throw CRecordError(key, Where(row) + " holds " + std::to_string(values.size()) +
                                " values, column " + std::to_string(column) + " is missing");
  }
  const json& value = values[static_cast<size_t>(column)];
  if (value.is_null()) {
    throw CRecordError(key, Where(row) + ": column " + std::to_string(column) + " is null");
  }
  return value;
}

std::vector<CMessageBase::Column> ReadColumns(const json& values, std::string_view key, int32_t row,
                                              int32_t count) {
  // Checking the length first makes a short row report the full count needed; a longer row passes.
  if (values.size() < static_cast<size_t>(count)) {
    throw CRecordError(key, Where(row) + " holds " + std::to_string(values.size()) + " values, " +
                                std::to_string(count) + " needed");
  }
  std::vector<CMessageBase::Column> columns;
  columns.reserve(static_cast<size_t>(count));
  for (int32_t c = 0; c < count; ++c) columns.emplace_back(CMessageBase::ColumnText(ValueAt(values, key, row, c)));
  return columns;
}

// GetText returns a reference, so the fallback text has to be an object that outlives the call.
const std::u16string kNoText;

}  // namespace

std::u16string CMessageBase::ColumnText(const json& value) {
  switch (value.type()) {
    case json::value_t::string:
      return FromJsonText(value.get_ref<const std::string&>());
    case json::value_t::number_integer:
      return IntegerText(value.get<int64_t>());
    // Read as signed, a value above the int64 range would turn negative: 18446744073709551615
    // would become -1.
    case json::value_t::number_unsigned:
      return IntegerText(value.get<uint64_t>());
    case json::value_t::number_float:  // the round-trip form: the text reads back as the same double
      return engine::text::Format(u"{0:R}", value.get<double>());
    case json::value_t::boolean:
      return value.get<bool>() ? u"true" : u"false";
    case json::value_t::null:
      return {};
    default:  // array, object (and the never-parsed binary and discarded kinds)
      // Non-ASCII characters stay UTF-8 for FromJsonText to decode, and invalid bytes are replaced
      // where dump would otherwise throw.
      return FromJsonText(value.dump(-1, ' ', false, json::error_handler_t::replace));
  }
}

int32_t CMessageBase::CountRows(const json& reply, std::string_view key) {
  return static_cast<int32_t>(ArrayUnder(reply, key).size());
}

void CMessageBase::SetData(const json& reply, std::string_view key, int32_t count) {
  if (count < 1) {
    param.clear();
  } else {
    param = ReadColumns(ArrayUnder(reply, key), key, -1, count);
  }
  SetDirty();
}

void CMessageBase::SetData(const json& reply, std::string_view key, int32_t count, int32_t row) {
  if (count < 1) {
    param.clear();
  } else {
    param = ReadColumns(RowUnder(reply, key, row), key, row, count);
  }
  SetDirty();
}

void CMessageBase::UpdataData(const json& reply, std::string_view key, int32_t column) {
  // The record must already have its columns: on an empty one every column fails.
  if (column < 0 || column >= GetColumnCount()) {
    throw CRecordError(key, "column " + std::to_string(column) + " is outside the record");
  }
  param[static_cast<size_t>(column)] = ColumnText(ValueAt(ArrayUnder(reply, key), key, -1, column));
  SetDirty();
}

void CMessageBase::UpdataData(const json& reply, std::string_view key, int32_t row, int32_t column) {
  if (column < 0 || column >= GetColumnCount()) {
    throw CRecordError(key, "column " + std::to_string(column) + " is outside the record");
  }
  // Row 2, column 3 of the reply replaces param[3]; the row only selects the source.
  param[static_cast<size_t>(column)] = ColumnText(ValueAt(RowUnder(reply, key, row), key, row, column));
  SetDirty();
}

bool CMessageBase::IsSet(int32_t column) const {
  return column >= 0 && column < GetColumnCount() && param[static_cast<size_t>(column)].has_value();
}

// The reference holds until the column is rewritten or param is refilled.
const std::u16string& CMessageBase::GetText(int32_t column) const {
  return IsSet(column) ? *param[static_cast<size_t>(column)] : kNoText;
}

int32_t CMessageBase::GetInt(int32_t column) const {
  return IsSet(column) ? engine::text::ParseIntOr(*param[static_cast<size_t>(column)], 0) : 0;
}

float CMessageBase::GetFloat(int32_t column) const {
  return IsSet(column) ? engine::text::ParseFloatOr(*param[static_cast<size_t>(column)], 0.0f) : 0.0f;
}

void CMessageBase::SetText(int32_t column, std::u16string text) {
  // The record never grows here, so a write to a record without columns is dropped silently.
  if (column >= 0 && column < GetColumnCount()) param[static_cast<size_t>(column)] = std::move(text);
}

// A value beyond 32 bits keeps its digits, yet GetInt reads it as 0, for example 3000000000.
void CMessageBase::SetInt(int32_t column, int64_t value) { SetText(column, IntegerText(value)); }

void CMessageBase::SetFloat(int32_t column, float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetText(column, Widen(buffer, result.ptr));
}
