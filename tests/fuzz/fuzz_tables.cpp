// Fuzzed text loaded as one game-data table, or as the "String" / "String_Name" / "ChatFilter" /
// "String_Manual" table, through the data manager's readers, then read back through its lookups.
// A repeated key is the readers' one documented failure (engine::ArgumentException).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "FuzzWorld.h"
#include "data/KVTDataManager.h"
#include "data/eDataString.h"
#include "engine/OrderedMap.h"

namespace {

using Manager = KVTDataManager;

struct Reader {
  const std::string Manager::*asset;
  void (Manager::*read)();
};

constexpr Reader kReaders[] = {
    {&Manager::filename_Player, &Manager::ReadPlayer},
    {&Manager::filename_Mission, &Manager::ReadMission},
    {&Manager::filename_Training, &Manager::ReadPlayerTraining},
    {&Manager::filename_Arcade, &Manager::ReadMatchArcade},
    {&Manager::filename_Arcade_Mission, &Manager::ReadMatchArcadeMission},
    {&Manager::filename_Infinity, &Manager::ReadMatchInfinity},
    {&Manager::filename_Item, &Manager::ReadItem},
    {&Manager::filename_PackageItem, &Manager::ReadPackageItem},
    {&Manager::filename_ShopItem, &Manager::ReadShopItem},
    {&Manager::filename_VIP, &Manager::ReadVIP},
    {&Manager::filename_Event, &Manager::ReadEvent},
    {&Manager::filename_TalvoLeague, &Manager::ReadTalvoLeagueReward},
    {&Manager::filename_WorldRanking, &Manager::ReadWorldRankingReward},
    {&Manager::filename_Tour, &Manager::ReadTournamentReward},
    {&Manager::filename_InfinityReward, &Manager::ReadInfinityReward},
    {&Manager::filename_ClubLevel, &Manager::ReadClubLevel},
    {&Manager::filename_Social, &Manager::ReadSocial},
    {&Manager::filename_PlayerLevel, &Manager::ReadPlayerLevel},
    {&Manager::filename_PlayerSkill, &Manager::ReadPlayerSkill},
    {&Manager::filename_Daily, &Manager::ReadDaily},
    {&Manager::filename_Starter, &Manager::ReadStarter},
    {&Manager::filename_PlayerCustume, &Manager::ReadPlayerCustume},
    {&Manager::filename_Emblem, &Manager::ReadEmblem},
    {&Manager::filename_UniformSet, &Manager::ReadUniformSet},
    {&Manager::filename_UniformParts, &Manager::ReadUniformParts},
    {&Manager::filename_NationCode, &Manager::ReadNationCode},
    {&Manager::filename_AMatch_Player, &Manager::ReadAMatch},
    {&Manager::filename_AMatch_Coach, &Manager::ReadAMatch},
    {&Manager::filename_AssociationLevel, &Manager::ReadAssociationLevel},
    {&Manager::filename_AssociationBuildingLevel, &Manager::ReadAssociationBuildingLevel},
    {&Manager::filename_AssociationBuildingBuffFund, &Manager::ReadAssociationBuildingBuffFund},
    {&Manager::filename_String, &Manager::ReadString},
    {&Manager::filename_StringName, &Manager::ReadString_Name},
    {&Manager::filename_Filter, &Manager::ReadFilter},
    {&Manager::filename_Manual, &Manager::ReadManual},
};
constexpr size_t kReaderCount = std::size(kReaders);

// Every lookup of the game-data tables, at the keys the tables hold and at a few others.
void LookUpTables(const Manager& dm, int probe) {
  for (const int key : {0, 1, -1, probe}) {
    (void)dm.GetPlayer(key);
    (void)dm.GetNormalPlayer(key);
    (void)dm.GetMission(key);
    (void)dm.GetTraingCamp(key);
    (void)dm.GetInfinityData(key);
    (void)dm.GetItem(key);
    (void)dm.GetPackageItem(key);
    (void)dm.GetShopItem(key);
    (void)dm.GetShopVIP(key);
    (void)dm.GetClubLevel(key);
    (void)dm.GetSocial(key);
    (void)dm.GetPlayerLevel(key);
    (void)dm.GetPlayerSkill(key);
    (void)dm.GetDaily(key);
    (void)dm.GetPlayerCustume(key);
    (void)dm.GetUniformSet(key);
    (void)dm.GetUniformParts(key);
    (void)dm.GetAMatch_Player(key);
    (void)dm.GetAMatch_Coach(key);
    (void)dm.GetAssociationLevel(key);
    (void)dm.GetAssociationBuildingLevel(key);
    (void)dm.GetAssociationBuildingBuffFund(key);
    for (int cardType = 0; cardType <= 2; ++cardType) (void)dm.GetPlayerLevel(key, cardType);
    (void)dm.GetEmblemData(key, key);
    (void)dm.GetInfinityGroupReward(key);
    (void)dm.GetShopVIPPoint(key);
    (void)dm.GetStarterSet(key);
  }
  for (const auto& [key, row] : dm.m_mapEmblem) (void)dm.GetEmblemData(key / 1000, key % 1000);
  for (const auto& [key, row] : dm.m_mapNationCode) (void)dm.GetNationCode(row.szCode);
  (void)dm.GetNationCode(u"");
  (void)dm.GetNationCode(u"kr");
  (void)dm.GetShopList();
  (void)dm.GetShopVIPList();
  (void)dm.GetDailyList();
  (void)dm.GetStarterAceCard();
}

// Every text of the first rows of the string tables, in every language (right-to-left shaping
// under IRI), and the message shortcuts.
void LookUpTexts(Manager& dm) {
  for (int lang = 0; lang < kDataStringCount; ++lang) {
    Manager::SetCurrentLang(static_cast<eDataString>(lang));
    int rows = 0;
    if (dm.m_mapString)
      for (const auto& [key, row] : *dm.m_mapString) {
        (void)dm.GetStringElement(static_cast<eDataString>(lang), dm.m_mapString, key);
        if (++rows == 32) break;
      }
    rows = 0;
    if (dm.m_mapString_Name)
      for (const auto& [key, row] : *dm.m_mapString_Name) {
        (void)Manager::GetStringNameElement(dm.m_mapString_Name, key);
        (void)dm.GetStringElement(static_cast<eDataString>(lang), dm.m_mapString, key);
        if (++rows == 32) break;
      }
    (void)dm.GetClientMessage(0);
    (void)dm.GetPopupMessage(u"maintenance");
    (void)dm.GetMailString(u"mail", u"0");
    (void)dm.GetStringName(u"player", 101);
    (void)dm.GetServerErrorMessage(22000001);
    (void)dm.GetLocalFont();
  }
  Manager::SetCurrentLang(eDataString::KOR);
  if (dm.m_listFilter) {
    std::u16string line;
    for (const std::u16string& word : *dm.m_listFilter) {
      line += word + u" ";
      if (line.size() > 512) break;
    }
    (void)dm.ChatFiltering(line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kvt::fuzz::InputScope scope;
  // A data manager over in-memory assets only, made (and loaded) once.
  static kvt::fuzz::FuzzWorld fw{std::filesystem::path()};
  static Manager* const dm = [] {
    Manager::ResetClassSettings();
    return Manager::inst();
  }();
  if (size == 0) return 0;

  // First byte: the table; the rest: its text (UTF-8).
  const Reader& reader = kReaders[data[0] % kReaderCount];
  const std::string& asset = dm->*reader.asset;
  fw->assets().SetText(asset, std::string(kvt::fuzz::Bytes(data + 1, size - 1)));
  try {
    (dm->*reader.read)();
  } catch (const engine::ArgumentException&) {
    // A repeated key ends the read where it happens; what was read stays readable.
  }
  LookUpTables(*dm, size > 1 ? data[1] : 0);
  LookUpTexts(*dm);

  // The table goes again: the next input starts from the same empty tables.
  fw->assets().RemoveText(asset);
  (dm->*reader.read)();
  return 0;
}
