#pragma once
// The reply record classes. Each record kind is CRecord<its column enumeration>; the record
// table (KVTReplyRecordTable.h) gives each kind its reply key, column count and constructors,
// and names it: most kinds are plain aliases (using CLogin = CRecord<eKVTMSGLogin>), the club
// record, the player card and the equipment record derive their own classes.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/records/CMessageBase.h"
#include "server/records/KVTReplyRecordTable.h"
#include "server/records/eKVTMSGClubInfo.h"
#include "server/records/eKVTMSGColumns.h"
#include "server/records/eKVTMSGPlayer.h"

// Which constructors a record kind has: Single (empty, from the reply), Flat and Rows (also
// from row n of an array of rows). Rows kinds are read whole by their list class.
enum class eKVTRecordCtors { Single, Flat, Rows };

// Reply key and constructors of a record kind, by its column enumeration.
template <class Columns>
struct KVTRecordTraits;

template <class Columns>
class CRecord : public CMessageBase {
 public:
  using eColumn = Columns;
  static constexpr std::string_view kKey = KVTRecordTraits<Columns>::kKey;         // the JSON key
  static constexpr std::u16string_view szIndex = KVTRecordTraits<Columns>::szIndex;
  static constexpr int32_t kColumnCount = static_cast<int32_t>(Columns::Num);
  static constexpr bool kHasRowConstructor = KVTRecordTraits<Columns>::kCtors != eKVTRecordCtors::Single;

  // Every column unset, changed-flag clear.
  CRecord() : CMessageBase(kColumnCount) {}
  // From the flat array under the key; throws CRecordError (nothing built) as SetData says.
  explicit CRecord(const nlohmann::json& reply) { SetData(reply, kKey, kColumnCount); }
  // From row `row` of the array of rows under the key; throws CRecordError likewise.
  CRecord(const nlohmann::json& reply, int32_t row)
    requires kHasRowConstructor
  {
    SetData(reply, kKey, kColumnCount, row);
  }

  static constexpr int32_t Index(Columns c) { return static_cast<int32_t>(c); }

  using CMessageBase::GetFloat;
  using CMessageBase::GetInt;
  using CMessageBase::GetText;
  using CMessageBase::IsSet;
  using CMessageBase::SetFloat;
  using CMessageBase::SetInt;
  using CMessageBase::SetText;
  bool IsSet(Columns c) const { return IsSet(Index(c)); }
  const std::u16string& GetText(Columns c) const { return GetText(Index(c)); }
  int32_t GetInt(Columns c) const { return GetInt(Index(c)); }
  float GetFloat(Columns c) const { return GetFloat(Index(c)); }
  void SetText(Columns c, std::u16string text) { SetText(Index(c), std::move(text)); }
  void SetInt(Columns c, int64_t value) { SetInt(Index(c), value); }
  void SetFloat(Columns c, float value) { SetFloat(Index(c), value); }

 protected:
  // Gives back the full column count to a record that SetData shortened.
  void EnsureColumns() {
    if (param.size() < static_cast<size_t>(kColumnCount)) param.resize(static_cast<size_t>(kColumnCount));
  }
};

// ---- traits and classes from the record table ----
#define KVT_RECORD_TRAITS(Record, Key, Columns, N, Class, Ctors)                                 \
  template <>                                                                                    \
  struct KVTRecordTraits<Columns> {                                                              \
    static constexpr std::string_view kKey = Key;                                                \
    static constexpr std::u16string_view szIndex = u"" Key;                                      \
    static constexpr eKVTRecordCtors kCtors = eKVTRecordCtors::Ctors;                            \
  };                                                                                             \
  static_assert(static_cast<int>(Columns::Num) == (N), #Record ": the table's column count differs " \
                                                       "from " #Columns "::Num");
#define KVT_ROWS_TRAITS(Record, Key, Columns, N, Class, List, Array, ListClass) \
  KVT_RECORD_TRAITS(Record, Key, Columns, N, Class, Rows)
KVT_REPLY_RECORDS(KVT_RECORD_TRAITS, KVT_ROWS_TRAITS)
#undef KVT_ROWS_TRAITS
#undef KVT_RECORD_TRAITS

#define KVT_RECORD_CLASS_Gen(Record, Columns) using Record = CRecord<Columns>;
#define KVT_RECORD_CLASS_Own(Record, Columns) class Record;
#define KVT_ONE_CLASS(Record, Key, Columns, N, Class, Ctors) KVT_RECORD_CLASS_##Class(Record, Columns)
#define KVT_ROWS_CLASS(Record, Key, Columns, N, Class, List, Array, ListClass) \
  KVT_RECORD_CLASS_##Class(Record, Columns)
KVT_REPLY_RECORDS(KVT_ONE_CLASS, KVT_ROWS_CLASS)
#undef KVT_ROWS_CLASS
#undef KVT_ONE_CLASS
#undef KVT_RECORD_CLASS_Own
#undef KVT_RECORD_CLASS_Gen

// Named getters of a column list (the club record and the player card): Get<Column>(), read by
// the column's kind at every call.
#define KVT_COLUMN_GETTER_Int(Columns, name) \
  int32_t Get##name() const { return GetInt(Columns::name); }
#define KVT_COLUMN_GETTER_Float(Columns, name) \
  float Get##name() const { return GetFloat(Columns::name); }
#define KVT_COLUMN_GETTER_Text(Columns, name) \
  const std::u16string& Get##name() const { return GetText(Columns::name); }
