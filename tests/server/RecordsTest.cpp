#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/Text.h"
#include "server/records/KVTReplyRecords.h"

namespace {

using json = nlohmann::json;
using engine::text::ToUtf8;

// A row of n values "v0", "v1", ... (prefix p).
json Values(int n, const std::string& p = "v") {
  json row = json::array();
  for (int i = 0; i < n; ++i) row.push_back(p + std::to_string(i));
  return row;
}

std::u16string Text(const std::string& s) { return engine::text::FromUtf8(s); }

template <class T>
const T& Deref(const T& row) { return row; }
template <class T>
const T& Deref(const std::shared_ptr<T>& row) { return *row; }

// ---- the record table ----

#define COUNT_ONE(...) +1
#define COUNT_ROWS(...) +1
#define COUNT_NONE(...)
#define COUNT_ROW_CTOR_ONE(Record, Key, Columns, N, Class, Ctors) +(eKVTRecordCtors::Ctors != eKVTRecordCtors::Single)
static_assert(0 KVT_REPLY_RECORDS(COUNT_ONE, COUNT_ROWS) == 62);
static_assert(0 KVT_REPLY_RECORDS(COUNT_ONE, COUNT_NONE) == 23);
static_assert(0 KVT_REPLY_RECORDS(COUNT_ROW_CTOR_ONE, COUNT_ROWS) == 53);

template <class Record>
void CheckRecord(const char* name, std::string_view key, int n, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& what) { faults.push_back(std::string(name) + ": " + what); };
  if (static_cast<int>(Record::eColumn::Num) != n) fault("Num differs from the table");
  if (Record::szIndex != Text(std::string(key))) fault("szIndex differs from the key");
  if (Record::kKey != key) fault("JSON key differs from the key");

  Record empty;
  if (empty.GetColumnCount() != n) fault("empty record has the wrong column count");
  for (int c = 0; c < n; ++c) {
    if (empty.IsSet(c)) fault("empty record has a set column");
  }
  if (empty.GetDirty()) fault("empty record is marked changed");

  const json flat = {{std::string(key), Values(n + 1)}};
  Record read(flat);
  if (read.GetColumnCount() != n) fault("record from a flat array has the wrong column count");
  if (read.GetText(n - 1) != Text("v" + std::to_string(n - 1))) fault("last column is not the array's");
  if (!read.GetDirty()) fault("record from a reply is not marked changed");
}

template <class List>
void CheckList(const char* name, std::string_view key, int n, bool flagged, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& what) { faults.push_back(std::string(name) + ": " + what); };
  if (std::is_base_of_v<CDirtyFlag, List> != flagged) fault("changed-flag base differs from the table");
  if (List::szIndex != Text(std::string(key))) fault("szIndex differs from the key");
  List empty;
  if (empty.nCount != 0 || empty.First() != nullptr) fault("empty list is not empty");
  const json rows = {{std::string(key), json::array({Values(n, "a"), Values(n, "b")})}};
  List list(rows);
  if (list.nCount != 2 || list.First() == nullptr) fault("list of two rows does not hold two");
}

#define CHECK_ONE(Record, Key, Columns, N, Class, Ctors)                                  \
  CheckRecord<Record>(#Record, Key, N, faults);                                           \
  static_assert(std::is_constructible_v<Record, const json&, int32_t> ==                  \
                (eKVTRecordCtors::Ctors == eKVTRecordCtors::Flat));                       \
  static_assert(std::is_base_of_v<CMessageBase, Record>);
#define CHECK_ROWS(Record, Key, Columns, N, Class, List, Array, ListClass)                 \
  CheckRecord<Record>(#Record, Key, N, faults);                                           \
  CheckList<List>(#List, Key, N, std::string_view(#ListClass) != "Plain", faults);        \
  {                                                                                       \
    const List list(json{{Key, json::array({Values(N, "a"), Values(N, "b")})}});          \
    if (list.Array.size() != 2 || Deref(list.Array[1]).GetText(0) != u"b0") {             \
      faults.push_back(#List "::" #Array " does not hold the rows in order");             \
    }                                                                                     \
  }                                                                                       \
  static_assert(std::is_constructible_v<Record, const json&, int32_t>);

TEST(ReplyRecordTable, EveryRecordAndListHasItsKeyColumnCountAndConstructors) {
  std::vector<std::string> faults;
  KVT_REPLY_RECORDS(CHECK_ONE, CHECK_ROWS)
  for (const auto& f : faults) ADD_FAILURE() << f;
}

// ---- construction ----

struct BuildCase {
  const char* name;
  const char* reply;
  int row;  // -1: from the flat array
  std::vector<std::u16string> columns;  // empty: construction fails
};

TEST(ReplyRecord, BuildsFromTheFlatArrayOrARowAndFailsAsAWhole) {
  const std::vector<BuildCase> cases = {
      {"flat array", R"({"MatchExp":["12","34"]})", -1, {u"12", u"34"}},
      {"values past the count are not read", R"({"MatchExp":[1,2,null,[3]]})", -1, {u"1", u"2"}},
      {"row of an array of rows", R"({"MatchExp":[[1,2],[3,4,5]]})", 1, {u"3", u"4"}},
      {"missing key", R"({"Other":[1,2]})", -1, {}},
      {"null under the key", R"({"MatchExp":null})", -1, {}},
      {"object under the key", R"({"MatchExp":{"0":1,"1":2}})", -1, {}},
      {"text under the key", R"({"MatchExp":"12"})", -1, {}},
      {"short array", R"({"MatchExp":[1]})", -1, {}},
      {"null column", R"({"MatchExp":[null,2]})", -1, {}},
      {"reply is an array", R"([["1","2"]])", -1, {}},
      {"row past the end", R"({"MatchExp":[[1,2]]})", 1, {}},
      {"negative row", R"({"MatchExp":[[1,2]]})", -2, {}},
      {"row that is not an array", R"({"MatchExp":[1,2]})", 0, {}},
      {"short row", R"({"MatchExp":[[1,2],[3]]})", 1, {}},
      {"null in a row", R"({"MatchExp":[[1,null]]})", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json reply = json::parse(c.reply);
    std::optional<CMatchExp> record;
    try {
      if (c.row == -1) {
        record.emplace(reply);
      } else {
        record.emplace(reply, c.row);
      }
    } catch (const CRecordError& e) {
      EXPECT_TRUE(c.columns.empty()) << e.what();
      EXPECT_EQ(e.Key(), "MatchExp");
      continue;
    }
    ASSERT_FALSE(c.columns.empty()) << "built although it should fail";
    ASSERT_EQ(record->GetColumnCount(), 2);
    EXPECT_EQ(record->GetText(eKVTMSGMatchExp::ClubExp), c.columns[0]);
    EXPECT_EQ(record->GetText(eKVTMSGMatchExp::PlayerExp), c.columns[1]);
  }
}

TEST(ReplyRecord, AFailedSetDataLeavesTheRecordAsItWas) {
  CMatchExp record(json::parse(R"({"MatchExp":["7","8"]})"));
  ASSERT_TRUE(record.GetDirty());
  EXPECT_THROW(record.SetData(json::parse(R"({"MatchExp":["1"]})"), CMatchExp::kKey, 2), CRecordError);
  EXPECT_EQ(record.GetText(0), u"7");
  EXPECT_EQ(record.GetText(1), u"8");
  EXPECT_FALSE(record.GetDirty());
}

TEST(ReplyRecord, ColumnValuesBecomeTextAndConvertOnRead) {
  struct Case {
    const char* value;  // one JSON value
    std::u16string text;
    int32_t asInt;
    float asFloat;
  };
  const std::vector<Case> cases = {
      {"5", u"5", 5, 5.0f},
      {R"("007")", u"007", 7, 7.0f},
      {"-12", u"-12", -12, -12.0f},
      {R"(" 42 ")", u" 42 ", 42, 42.0f},
      {"2147483647", u"2147483647", 2147483647, 2147483647.0f},
      {"-2147483648", u"-2147483648", -2147483647 - 1, -2147483648.0f},
      {"2147483648", u"2147483648", 0, 2147483648.0f},
      {"-9223372036854775808", u"-9223372036854775808", 0, -9223372036854775808.0f},
      {"18446744073709551615", u"18446744073709551615", 0, 18446744073709551615.0f},
      {"123456789012345678901234567890", u"1.2345678901234568E+29", 0, 1.2345678901234568e29f},
      {"57.5", u"57.5", 0, 57.5f},
      {"5.0", u"5", 5, 5.0f},
      {"1e3", u"1000", 1000, 1000.0f},
      {R"("57.5")", u"57.5", 0, 57.5f},
      {"true", u"true", 0, 0.0f},
      {"[1,[2,\"x\"]]", u"[1,[2,\"x\"]]", 0, 0.0f},
      {R"({"a":1})", u"{\"a\":1}", 0, 0.0f},
      {R"("")", u"", 0, 0.0f},
      {R"("abc")", u"abc", 0, 0.0f},
      {R"("한글 Ünï")", u"한글 Ünï", 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const json reply = json::parse(std::string(R"({"ChatInfo":[)") + c.value + "]}");
    const CChatInfo record(reply);
    EXPECT_EQ(ToUtf8(record.GetText(eKVTMSGChatInfo::UpdateMannerPoint)), ToUtf8(c.text));
    EXPECT_EQ(record.GetInt(eKVTMSGChatInfo::UpdateMannerPoint), c.asInt);
    EXPECT_FLOAT_EQ(record.GetFloat(eKVTMSGChatInfo::UpdateMannerPoint), c.asFloat);
  }
}

TEST(ReplyRecord, UnsetAndOutsideColumnsReadAsNoTextAndZero) {
  CDaily record;
  EXPECT_FALSE(record.IsSet(eKVTMSGDaily::LoginKey));
  EXPECT_EQ(record.GetText(eKVTMSGDaily::LoginKey), u"");
  EXPECT_EQ(record.GetInt(eKVTMSGDaily::DailyCount), 0);
  EXPECT_EQ(record.GetFloat(eKVTMSGDaily::Banner), 0.0f);
  EXPECT_EQ(record.GetInt(-1), 0);
  EXPECT_EQ(record.GetText(4), u"");
  record.SetText(4, u"ignored");
  EXPECT_EQ(record.GetColumnCount(), 4);
}

TEST(ReplyRecord, ChangedFlagIsRaisedByARepliedRecordAndClearedByReadingIt) {
  CDaily record(json::parse(R"({"Daily":[1,0,0,"key"]})"));
  EXPECT_TRUE(record.GetDirty());
  EXPECT_FALSE(record.GetDirty());
  record.SetDirty();
  EXPECT_TRUE(record.GetDirty());
  // A count below 1 empties the record and still raises the flag.
  record.SetData(json::object(), CDaily::kKey, 0);
  EXPECT_EQ(record.GetColumnCount(), 0);
  EXPECT_TRUE(record.GetDirty());
}

TEST(ReplyRecord, UpdataDataReplacesOneColumnAndRaisesTheFlag) {
  CMatchExp record(json::parse(R"({"MatchExp":["1","2"]})"));
  record.GetDirty();
  record.UpdataData(json::parse(R"({"MatchExp":["9","8"]})"), CMatchExp::kKey, 1);
  EXPECT_EQ(record.GetText(0), u"1");
  EXPECT_EQ(record.GetText(1), u"8");
  EXPECT_TRUE(record.GetDirty());
  record.UpdataData(json::parse(R"({"MatchExp":[["a","b"],["c","d"]]})"), CMatchExp::kKey, 1, 0);
  EXPECT_EQ(record.GetText(0), u"c");
  EXPECT_EQ(record.GetText(1), u"8");
  EXPECT_THROW(record.UpdataData(json::parse(R"({"MatchExp":["9","8","7"]})"), CMatchExp::kKey, 2), CRecordError);
  EXPECT_THROW(record.UpdataData(json::parse(R"({"MatchExp":["9"]})"), CMatchExp::kKey, 1), CRecordError);
  EXPECT_EQ(record.GetText(1), u"8");
}

// ---- lists ----

TEST(ReplyList, ReadsEveryRowAndFailsWholeOnOneBadRow) {
  const CShopBuyCoolList list(json::parse(R"({"ShopBuyCoolList":[[1,"60"],[2,"0",9]]})"));
  ASSERT_EQ(list.nCount, 2);
  ASSERT_EQ(list.cShopBuyCool.size(), 2u);
  EXPECT_EQ(list.cShopBuyCool[0].GetInt(eKVTMSGShopBuyCool::BuyCool), 60);
  EXPECT_EQ(list.cShopBuyCool[1].GetColumnCount(), 2);
  EXPECT_EQ(list.First(), &list.cShopBuyCool[0]);

  const CShopBuyCoolList none(json::parse(R"({"ShopBuyCoolList":[]})"));
  EXPECT_EQ(none.nCount, 0);
  EXPECT_EQ(none.First(), nullptr);

  for (const char* bad : {R"({"ShopBuyCoolList":[[1,2],[3]]})", R"({"ShopBuyCoolList":[[1,2],5]})",
                          R"({"ShopBuyCoolList":[[1,2],[3,null]]})", R"({"ShopBuyCoolList":{}})",
                          R"({"ShopBuyCoolList":null})", R"({"ShopList":[]})"}) {
    EXPECT_THROW(CShopBuyCoolList{json::parse(bad)}, CRecordError) << bad;
  }
}

TEST(ReplyList, OnlyThePlayerListRaisesItsFlagWhenBuilt) {
  CPlayerList players(json::parse(R"({"PlayerList":[]})"));
  EXPECT_EQ(players.nCount, 0);
  EXPECT_TRUE(players.GetDirty());
  CCabinetList cabinets(json::parse(R"({"CabinetList":[]})"));
  EXPECT_FALSE(cabinets.GetDirty());
}

TEST(CCabinet, SetCabinetDataFillsAnEmptyRecordWithoutTheFailCountOrTheFlag) {
  CCabinet cabinet;
  cabinet.SetCabinetData(2, 1, 3, 4);
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::ID), u"200000");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Type), u"2");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::WearType), u"1");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::PosType), u"3");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Grade), u"4");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Level), u"0");
  EXPECT_FALSE(cabinet.IsSet(eKVTMSGCabinet::LevelFail));
  EXPECT_FALSE(cabinet.GetDirty());
}

}  // namespace
