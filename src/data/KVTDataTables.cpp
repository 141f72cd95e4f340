/*
 * Loads the game tables from tab-separated assets into keyed tables and lists, and hands out
 * copies of their rows. The readers go through ReadTable, which turns a line into a record with
 * the FillRecord generated from that record's column list and passes it on to be stored; ReadKeyed
 * and ReadList cover the usual cases, while the player and national-team readers store rows
 * themselves. Containers are replaced before the asset is opened, so no rows of an earlier read
 * survive. The getters do not test the loaded mark: before a reader has run they answer as for a
 * missing row.
 */
#include "data/KVTDataTables.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/Debug.h"
#include "data/Fa.h"
#include "data/KVTCSV.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace {

// ---- one record from the current line, generated from the record's column list ----

sdata::Int ReadInt(const KVTCSV& csv, int col) { return csv.GetFieldToInt(col); }
sdata::Float ReadFloat(const KVTCSV& csv, int col) { return csv.GetFieldToFloat(col); }
sdata::Text ReadText(const KVTCSV& csv, int col) { return sdata::Text(csv.GetField(col)); }

// Declared without a general body: a record type that is not in KVT_SDATA_RECORDS has no
// specialization, and using it fails the build instead of giving blank records.
template <class R>
void FillRecord(R& r, const KVTCSV& csv);

#define KVT_READ_FIELD(name, kind, col) r.name = Read##kind(csv, col);
// Array elements lie `stride` columns apart: with col 5, count 3 and stride 2 they come from
// columns 5, 7 and 9. The resize comes first because the loop writes by index.
#define KVT_READ_ARRAY(name, kind, col, count, stride) \
  r.name.resize(count);                                \
  for (int i = 0; i < (count); ++i) r.name[static_cast<size_t>(i)] = Read##kind(csv, (col) + i * (stride));
#define KVT_FILL_RECORD(R)                                        \
  template <>                                                     \
  void FillRecord<R>(R & r, const KVTCSV& csv) {                \
    KVT_COLUMNS_##R(KVT_READ_FIELD, KVT_READ_ARRAY)               \
  }
KVT_SDATA_RECORDS(KVT_FILL_RECORD)
#undef KVT_FILL_RECORD
#undef KVT_READ_ARRAY
#undef KVT_READ_FIELD

// The Emblem key type * 1000 + index, in 32-bit two's complement: a table's values out of
// range wrap instead of overflowing.
int EmblemKey(int type, int index) {
  // Type 3 with index 25 gives 3025. Keys are distinct while the index stays within 0..999: type 1
  // with index 1000 and type 2 with index 0 both give 2000.
  return static_cast<int>(static_cast<uint32_t>(type) * 1000u + static_cast<uint32_t>(index));
}

// ---- the one table reader ----

// Opens `asset` (tab mode, header skipped), calls `reserve(lines)` with an upper bound on its
// rows, and hands each line's record to `take(record, csv)`. A missing asset is logged and
// leaves the caller's container as it is (empty). An exception from `take` (a repeated key)
// leaves at once.
template <class R, class Reserve, class Take>
void ReadTable(const std::string& asset, Reserve&& reserve, Take&& take) {
  KVTCSV csv(true);
  if (!csv.Open(asset, true)) {
    Debug::Log(engine::text::Format(u"Not Found File ... : {0}", engine::text::FromUtf8(asset)));
    return;
  }
  const std::u16string& text = csv.CsvData();
  // One more than the line feeds, as the last line may end without one: a text with 3 line feeds
  // reserves 4.
  reserve(static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) + 1);
  while (csv.ReadLine()) {
    R r;
    FillRecord(r, csv);
    take(std::move(r), csv);
  }
  csv.Close();
}

// A keyed table: a new container, rows added under key(record, csv); column 0 by default.
struct KeyColumn0 {
  template <class R>
  int operator()(const R&, const KVTCSV& csv) const {
    return csv.GetFieldToInt(0);
  }
};

template <class R, class Key = KeyColumn0>
void ReadKeyed(const std::string& asset, KVTDataTables::Table<R>& table, Key key = {}) {
  table = {};
  ReadTable<R>(
      asset, [&](size_t rows) { table.Reserve(rows); },
      [&](R&& r, const KVTCSV& csv) {
        const int k = key(r, csv);  // before the record is moved into the table
        table.Add(k, std::move(r));
      });
}

// A list table: a new list, every row appended.
template <class R>
void ReadList(const std::string& asset, std::vector<R>& list) {
  // Rows are not compared with each other, so a repeated row is accepted here where a keyed table
  // would throw.
  list = {};
  ReadTable<R>(
      asset, [&](size_t rows) { list.reserve(rows); }, [&](R&& r, const KVTCSV&) { list.push_back(std::move(r)); });
}

// ---- lookups ----

template <class R>
R Lookup(const KVTDataTables::Table<R>& table, int key) {
  const R* row = table.Find(key);
  // The row is copied, so the caller can keep it. A missing key gives a default record and no
  // other signal; a caller that must tell the two apart has to look at a field.
  return row ? *row : R{};
}

template <class R, class Keep>
std::vector<R> Select(const KVTDataTables::Table<R>& table, Keep&& keep) {
  // The result follows the table's order, which is that of the rows in the asset.
  std::vector<R> out;
  for (const auto& [key, row] : table)
    if (keep(key, row)) out.push_back(row);
  return out;
}

// The name-table text of (category, key) in the current language, as GetStringName gives it
// but without its loaded-mark test: the national-team readers run inside the creation step,
// after the name table was loaded and before the manager is marked loaded.
std::u16string NameOf(const KVTDataManager& manager, std::u16string_view category, const std::u16string& key) {
  // Must join exactly as KeyHash does: "player" and the key "1001" give "player1001", the form
  // whose hash the name table is searched by.
  std::u16string joined(category);
  joined += key;
  std::u16string name =
      KVTDataStrings::GetStringNameElement(manager.m_mapString_Name, engine::text::StringHash(joined));
  return KVTDataStrings::IsAlignRight() ? Fa::faConvert(name) : name;
}

}  // namespace

// ---- readers, in the creation step's order ----

void KVTDataTables::ReadGameTables() {
  ReadPlayer();
  ReadMission();
  ReadPlayerTraining();
  ReadMatchArcade();
  ReadMatchArcadeMission();
  ReadMatchInfinity();
  ReadItem();
  ReadPackageItem();
  ReadShopItem();
  ReadVIP();
  ReadEvent();
  ReadTalvoLeagueReward();
  ReadWorldRankingReward();
  ReadTournamentReward();
  ReadInfinityReward();
  ReadClubLevel();
  ReadSocial();
  ReadPlayerLevel();
  ReadPlayerSkill();
  ReadDaily();
  ReadStarter();
  ReadPlayerCustume();
  ReadEmblem();
  ReadUniformSet();
  ReadUniformParts();
  ReadNationCode();
}

void KVTDataTables::ReadAMatchTables() { ReadAMatch(); }

void KVTDataTables::ReadAssociationTables() {
  ReadAssociationLevel();
  ReadAssociationBuildingLevel();
  ReadAssociationBuildingBuffFund();
}

void KVTDataTables::ReadPlayer() {
  m_mapPlayer = {};
  m_mapNoramlPlayer = {};
  auto reserve = [&](size_t rows) {
    m_mapPlayer.Reserve(rows);
    m_mapNoramlPlayer.Reserve(rows);
  };
  ReadTable<sDataPlayer>(filename_Player, reserve, [&](sDataPlayer&& r, const KVTCSV& csv) {
    const int key = csv.GetFieldToInt(0);
    // Read before the record is moved. A row of type 1 goes into both tables, a row of another
    // type into m_mapPlayer alone.
    const bool normal = r.iType == 1;
    if (normal) {
      // Copied first and moved second; the other way round the second table would receive a record
      // already moved from.
      m_mapPlayer.Add(key, r);
      m_mapNoramlPlayer.Add(key, std::move(r));
    } else {
      m_mapPlayer.Add(key, std::move(r));
    }
  });
}

void KVTDataTables::ReadMission() { ReadKeyed(filename_Mission, m_mapMission); }
void KVTDataTables::ReadPlayerTraining() { ReadKeyed(filename_Training, m_mapTaining); }
void KVTDataTables::ReadMatchArcade() { ReadKeyed(filename_Arcade, m_mapArcade); }
void KVTDataTables::ReadMatchArcadeMission() { ReadKeyed(filename_Arcade_Mission, m_mapArcadeMission); }
void KVTDataTables::ReadMatchInfinity() { ReadKeyed(filename_Infinity, m_mapInfinity); }
void KVTDataTables::ReadItem() { ReadKeyed(filename_Item, m_mapItem); }
void KVTDataTables::ReadPackageItem() { ReadKeyed(filename_PackageItem, m_mapPackageItem); }
void KVTDataTables::ReadShopItem() { ReadKeyed(filename_ShopItem, m_mapShopItem); }
void KVTDataTables::ReadVIP() { ReadKeyed(filename_VIP, m_mapVIP); }
void KVTDataTables::ReadEvent() { ReadKeyed(filename_Event, m_mapEvent); }
void KVTDataTables::ReadTalvoLeagueReward() { ReadList(filename_TalvoLeague, m_listTalvoLeague); }
void KVTDataTables::ReadWorldRankingReward() { ReadList(filename_WorldRanking, m_listWorldRanking); }
void KVTDataTables::ReadTournamentReward() { ReadList(filename_Tour, m_listTour); }
void KVTDataTables::ReadInfinityReward() { ReadList(filename_InfinityReward, m_listInfinityReward); }
void KVTDataTables::ReadClubLevel() { ReadKeyed(filename_ClubLevel, m_mapClubLevel); }
void KVTDataTables::ReadSocial() { ReadKeyed(filename_Social, m_mapSocial); }
void KVTDataTables::ReadPlayerLevel() { ReadKeyed(filename_PlayerLevel, m_mapPlayerLevel); }
void KVTDataTables::ReadPlayerSkill() { ReadKeyed(filename_PlayerSkill, m_mapPlayerSkill); }
void KVTDataTables::ReadDaily() { ReadKeyed(filename_Daily, m_mapDaily); }
void KVTDataTables::ReadStarter() { ReadKeyed(filename_Starter, m_mapStarter); }
void KVTDataTables::ReadPlayerCustume() { ReadKeyed(filename_PlayerCustume, m_mapPlayerCustume); }

void KVTDataTables::ReadEmblem() {
  // The key is made of type and index instead of being read from column 0, and GetEmblemData has
  // to build it with the same function.
  ReadKeyed(filename_Emblem, m_mapEmblem,
            [](const sDataEmblem& r, const KVTCSV&) { return EmblemKey(r.iType, r.iIndex); });
}

void KVTDataTables::ReadUniformSet() { ReadKeyed(filename_UniformSet, m_mapUniformSet); }
void KVTDataTables::ReadUniformParts() { ReadKeyed(filename_UniformParts, m_mapUniformParts); }

void KVTDataTables::ReadNationCode() {
  // The hash is taken of the code as the asset spells it, while GetNationCode searches in
  // capitals: a code in small letters in the asset would not be found.
  ReadKeyed(filename_NationCode, m_mapNationCode,
            [](const sDataNationCode& r, const KVTCSV&) { return engine::text::StringHash(r.szCode); });
}

// Column 1 of both assets is a name key; the record keeps the name-table text of it. The name
// table is loaded before these readers run.
void KVTDataTables::ReadAMatch() {
  m_mapAMatchPlayer = {};
  m_mapAMatchCoach = {};
  auto& manager = static_cast<KVTDataManager&>(*this);
  ReadTable<sDataAMatch_Player>(
      filename_AMatch_Player, [&](size_t rows) { m_mapAMatchPlayer.Reserve(rows); },
      [&](sDataAMatch_Player&& r, const KVTCSV& csv) {
        // The key text is replaced by the name in the language current at this moment, which
        // ReadOptionFile may have set by then. SetCurrentLang does not read the table again, so
        // the stored names stay as they are after a change.
        r.szName = NameOf(manager, u"player", r.szName);
        m_mapAMatchPlayer.Add(csv.GetFieldToInt(0), std::move(r));
      });
  ReadTable<sDataAMatch_Coach>(
      filename_AMatch_Coach, [&](size_t rows) { m_mapAMatchCoach.Reserve(rows); },
      [&](sDataAMatch_Coach&& r, const KVTCSV& csv) {
        r.szName = NameOf(manager, u"coach", r.szName);
        m_mapAMatchCoach.Add(csv.GetFieldToInt(0), std::move(r));
      });
}

void KVTDataTables::ReadAssociationLevel() { ReadKeyed(filename_AssociationLevel, m_mapAssociationLevel); }
void KVTDataTables::ReadAssociationBuildingLevel() {
  ReadKeyed(filename_AssociationBuildingLevel, m_mapAssociationBuildingLevel);
}
void KVTDataTables::ReadAssociationBuildingBuffFund() {
  ReadKeyed(filename_AssociationBuildingBuffFund, m_mapAssociationBuildingBuffFund);
}

// ---- lookups by key ----

sDataPlayer KVTDataTables::GetPlayer(int license) const { return Lookup(m_mapPlayer, license); }
sDataPlayer KVTDataTables::GetNormalPlayer(int license) const { return Lookup(m_mapNoramlPlayer, license); }
sDataMission KVTDataTables::GetMission(int id) const { return Lookup(m_mapMission, id); }
sDataTraining KVTDataTables::GetTraingCamp(int id) const { return Lookup(m_mapTaining, id); }
sDataInfinity KVTDataTables::GetInfinityData(int area) const { return Lookup(m_mapInfinity, area); }
sDataItem KVTDataTables::GetItem(int id) const { return Lookup(m_mapItem, id); }
sDataPackageItem KVTDataTables::GetPackageItem(int id) const { return Lookup(m_mapPackageItem, id); }
sDataShopItem KVTDataTables::GetShopItem(int id) const { return Lookup(m_mapShopItem, id); }
sDataVIP KVTDataTables::GetShopVIP(int level) const { return Lookup(m_mapVIP, level); }
sDataClubLevel KVTDataTables::GetClubLevel(int level) const { return Lookup(m_mapClubLevel, level); }
sDataSocial KVTDataTables::GetSocial(int level) const { return Lookup(m_mapSocial, level); }
sDataPlayerLevel KVTDataTables::GetPlayerLevel(int level) const { return Lookup(m_mapPlayerLevel, level); }
sDataPlayerSkill KVTDataTables::GetPlayerSkill(int id) const { return Lookup(m_mapPlayerSkill, id); }
sDataDaily KVTDataTables::GetDaily(int day) const { return Lookup(m_mapDaily, day); }
sDataPlayerCustume KVTDataTables::GetPlayerCustume(int id) const { return Lookup(m_mapPlayerCustume, id); }
sDataUniformSet KVTDataTables::GetUniformSet(int index) const { return Lookup(m_mapUniformSet, index); }
sDataUniformParts KVTDataTables::GetUniformParts(int index) const { return Lookup(m_mapUniformParts, index); }
sDataAMatch_Player KVTDataTables::GetAMatch_Player(int sid) const { return Lookup(m_mapAMatchPlayer, sid); }
sDataAMatch_Coach KVTDataTables::GetAMatch_Coach(int nation) const { return Lookup(m_mapAMatchCoach, nation); }
sDataAssociationLevel KVTDataTables::GetAssociationLevel(int level) const {
  return Lookup(m_mapAssociationLevel, level);
}
sDataAssociationBuildingLevel KVTDataTables::GetAssociationBuildingLevel(int level) const {
  return Lookup(m_mapAssociationBuildingLevel, level);
}
// The count must match a row exactly; there is no search for the nearest lower one, so a count
// between two rows gives a default record.
sDataAssociationBuildingBuffFund KVTDataTables::GetAssociationBuildingBuffFund(int clubCount) const {
  return Lookup(m_mapAssociationBuildingBuffFund, clubCount);
}

// ---- lookups with their own rules ----

int KVTDataTables::GetPlayerLevel(int level, int cardType) const {
  // A level past the end of the table is not an error: the values then come from a default record.
  // Card types other than 1 and 2 give 0.
  const sDataPlayerLevel row = GetPlayerLevel(level);
  if (cardType == 2) return row.iNeedHeroExp;
  if (cardType == 1) return row.iNeedExp;
  return 0;
}

sDataEmblem KVTDataTables::GetEmblemData(int type, int index) const {
  if (const sDataEmblem* row = m_mapEmblem.Find(EmblemKey(type, index))) return *row;
  // A missing emblem gives this fixed record with "None" texts instead of the default record the
  // plain getters return.
  return sDataEmblem{0, 10, u"None", 0, u"None", u""};
}

sDataNationCode KVTDataTables::GetNationCode(const std::u16string& code) const {
  // An empty code is searched as "UK", so it gets that table row if there is one and the fixed
  // record below if not.
  std::u16string upper = code.empty() ? std::u16string(u"UK") : code;
  // The letters a to z alone are raised, independent of any locale: "kr" becomes "KR", and other
  // characters stay as they are.
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  if (const sDataNationCode* row = m_mapNationCode.Find(engine::text::StringHash(upper))) return *row;
  return sDataNationCode{u"UK", u"Unknown"};
}

sDataInfinityReward KVTDataTables::GetInfinityGroupReward(int group) const {
  // The first row of the group wins; later rows with the same group are not looked at.
  for (const sDataInfinityReward& row : m_listInfinityReward)
    if (row.iGroup == group) return row;
  return {};
}

sDataVIP KVTDataTables::GetShopVIPPoint(int points) const {
  sDataVIP result;
  // Takes the last row whose iNeedGP is reached, so the rows have to stand in rising order: the
  // loop ends at the first one out of reach. With needs of 0, 100 and 300, 150 points give the
  // second row. Below the first need the result is a default record.
  for (const auto& [level, row] : m_mapVIP) {
    if (level <= 0) continue;
    if (row.iNeedGP > points) break;
    result = row;
  }
  return result;
}

// ---- derived lists ----

std::vector<sDataItem> KVTDataTables::GetShopList() const {
  // The id alone decides: 9999 stays out, 10000 is in.
  return Select(m_mapItem, [](int id, const sDataItem&) { return id >= 10000; });
}

std::vector<sDataVIP> KVTDataTables::GetShopVIPList() const {
  return Select(m_mapVIP, [](int level, const sDataVIP&) { return level > 0; });
}

std::vector<sDataDaily> KVTDataTables::GetDailyList() const {
  return Select(m_mapDaily, [](int day, const sDataDaily&) { return day > 0; });
}

std::vector<sDataStarter> KVTDataTables::GetStarterSet(int set) const {
  return Select(m_mapStarter, [set](int id, const sDataStarter& r) { return id > 0 && r.iSet == set; });
}

std::vector<sDataStarter> KVTDataTables::GetStarterAceCard() const {
  // Sets are bounded above only, so a set number of 0 or less would pass too; licenses count from
  // 30000.
  return Select(m_mapStarter,
                [](int id, const sDataStarter& r) { return id > 0 && r.iSet <= 3 && r.iLicense > 29999; });
}
