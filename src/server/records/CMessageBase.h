#pragma once
// One record of a server reply: its column values as texts, indexed by the record kind's
// column enumeration. Nothing is converted when a record is filled; every reader converts the
// column it reads, at every call.
//
// Column texts: a JSON string is kept as sent; a JSON number becomes its decimal text (an
// integer within 64 bits as all its digits, a larger one or a fraction in its round-trip
// form, 15 significant digits or 17 when 15 do not read back: 57.5, 5.0 -> "5", 1E+29); true and false become "true" and "false"; a nested
// array or object becomes its compact JSON text. None of these fails, and integer readers give
// 0 for any text that is not a signed 32-bit decimal (so a number too large for 32 bits keeps
// its digits as text and reads as 0). A null column fails the record (CRecordError).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/records/CDirtyFlag.h"

class CMessageBase : public CDirtyFlag {
 public:
  using Column = std::optional<std::u16string>;  // nullopt: unset (no text, converts to 0)

  std::vector<Column> param;

  // ---- filling from a reply ----
  // Every form either replaces what it fills and raises the changed-flag, or throws
  // CRecordError and leaves the record as it was (see CRecordError.h for the failures).
  // Values after the count-th are never read.

  // param := count columns from the flat array under `key`. A count below 1 gives no columns
  // and reads nothing.
  void SetData(const nlohmann::json& reply, std::string_view key, int32_t count);
  // param := count columns from row `row` of the array of rows under `key`.
  void SetData(const nlohmann::json& reply, std::string_view key, int32_t count, int32_t row);
  // Replaces one column from the same position of the flat array, or of the given row; the
  // other columns stay. A column outside the record fails.
  void UpdataData(const nlohmann::json& reply, std::string_view key, int32_t column);
  void UpdataData(const nlohmann::json& reply, std::string_view key, int32_t row, int32_t column);

  // ---- reading ----
  // A column that is unset or outside the record reads as no text and 0; a text that does not
  // parse reads as 0.
  int32_t GetColumnCount() const { return static_cast<int32_t>(param.size()); }
  bool IsSet(int32_t column) const;
  const std::u16string& GetText(int32_t column) const;
  int32_t GetInt(int32_t column) const;    // signed 32-bit decimal, optional sign and white space
  float GetFloat(int32_t column) const;    // decimal with fraction and exponent

  // ---- writing (records made or edited on the client) ----
  // The changed-flag stays as it is; a column outside the record is ignored.
  void SetText(int32_t column, std::u16string text);
  void SetInt(int32_t column, int64_t value);
  void SetFloat(int32_t column, float value);   // shortest text that reads back to the value

  // The text that a JSON value becomes in a column (null: no text; see the header comment).
  static std::u16string ColumnText(const nlohmann::json& value);
  // The number of rows under `key`; throws CRecordError when the key is missing or null or its
  // value is not an array.
  static int32_t CountRows(const nlohmann::json& reply, std::string_view key);

 protected:
  CMessageBase() = default;
  explicit CMessageBase(int32_t count) : param(count > 0 ? static_cast<size_t>(count) : 0) {}
};
