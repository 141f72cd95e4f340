/*
 * Loads the text assets and answers text lookups from them. A lookup joins category and key,
 * hashes the result and searches the "String" table, then the name table under the same hash, and
 * shapes the text last if the current language is written right to left. The public GetString and
 * GetStringName forms test the loaded mark; the shared steps below them do not, which lets the
 * start-up readers use them. Asset names, fonts and the mark live in KVTDataManager, reached by a
 * static_cast, so an object of this class must be part of a KVTDataManager.
 */
#include "data/KVTDataStrings.h"

#include <iterator>
#include <utility>

#include "data/Debug.h"
#include "data/Fa.h"
#include "data/KVTCSV.h"
#include "data/KVTDataManager.h"
#include "data/eDataString_Name.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"

namespace {

// The decimal text of a number: the key text of a numbered entry.
std::u16string Decimal(int value) { return engine::text::ToString(static_cast<int64_t>(value)); }

// Both markers are compared with looked-up texts as well as returned: GetStringElement tests for
// kMissingName, GetServerErrorMessage for kMissingString.
constexpr std::u16string_view kMissingString = u"_empty";
constexpr std::u16string_view kMissingName = u"Unknown";

// The server-error map: result code -> the "serverMsg" number whose text is shown.
struct ServerErrorEntry {
  eKVTServerErrorMessage code;
  int number;
};
using E = eKVTServerErrorMessage;
// Several codes may share a number, but a code may stand here once only, because
// SetServerErrorMessage adds each as a key and a repeated key throws.
constexpr ServerErrorEntry kServerErrors[] = {
    {E::BuyETC_AlreadyMatchPointMax, 2},
    {E::BuyETC_AlreadyCondtionPointMax, 2},
    {E::ReceiveMail_AlreadyMatchPointMax, 2},
    {E::ReceiveMail_AlreadyCondtionPointMax, 2},
    {E::MatchReward_AlreadyMatchPointMax, 2},
    {E::MatchReward_AlreadyCondtionPointMax, 2},
    {E::BuyPlayerCard_PlayerCardFull, 3},
    {E::ReceiveMail_PlayerCardFull, 3},
    {E::MatchReward_PlayerCardFull, 3},
    {E::BuyEquipment_CabinetFull, 3},
    {E::ReceiveMail_CabinetFull, 3},
    {E::MatchReward_CabinetFull, 3},
    {E::DetachEquipment_CabinetFull, 3},
    {E::ReceiveCoupon_IsNotAvailableCouponNumber, 5},
    {E::ReceiveCoupon_AlreadyUseCouponNumber, 5},
    {E::ReceiveCoupon_SameTypeReceiveOnce, 5},
    {E::SendChat_IsNotExistWhisperClub, 6},
    {E::ChatClubInfo_IsNotExistWhisperClub, 6},
    {E::AssociationInvite_IsNotExistClub, 6},
    {E::AssociationJoin_IsNotExistAssociation, 6},
    {E::FriendAdd_FriendListFull, 33},
    {E::FriendAccept_FriendListFull, 33},
    {E::FriendAccept_OpponentClubFriendListFull, 34},
    {E::FriendAdd_OpponentClubReceiveListFull, 34},
    {E::FriendAdd_StateCannotSendRequest, 35},
    {E::FriendCancel_IsNotRequestState, 38},
    {E::FriendDelete_DeleteDayMaxOver, 39},
    {E::Login_WrongPassword, 46},
    {E::Login_IsNotExistAccount, 47},
    {E::NewAccount_AlreadyExist, 64},
    {E::ChangeClubName_AlreadyExist, 65},
    {E::DuplicateClubName_AlreadyExist, 65},
    {E::AssociationFound_AlreadyExistName, 65},
    {E::AssociationNameChange_AlreadyExistName, 65},
    {E::DuplicateClubName_AvailableClubName, 66},
    {E::TournamentJoin_IsNotEnoughSP, 97},
    {E::AssociationFound_IsNotEnoughSP, 97},
    {E::AssociationDonation_IsNotEnoughSP, 97},
    {E::AssociationBuyItem_IsNotEnoughContribution, 97},
    {E::TournamentJoin_JoinPlayerFull, 98},
    {E::TournamentJoin_AlreadyTournamentJoin, 99},
    {E::TournamentJoin_AlreadyAnotherTournamentJoin, 100},
    {E::LeagueMatchTeamSearch_ComingSoonNewSeason, 101},
    {E::LeagueJoin_ComingSoonNewSeason, 101},
    {E::TQLeagueMatchTeamInfo_ComingSoonNewTQSeason, 101},
    {E::InfinityAreaJoin_ComingSoonNewInfinitySeason, 101},
    {E::InfinityMatchTeamInfo_ComingSoonNewInfinitySeason, 101},
    {E::NewSeasonAlarm_IsNotMadeNewSeason, 113},
    {E::NewSeasonAlarm_IsNotExistSeason, 113},
    {E::NewTQSeasonAlarm_IsNotMadeNewTQSeason, 113},
    {E::NewTQSeasonAlarm_IsNotExistTQSeason, 113},
    {E::ReceiveMail_ExpiryTimeOver, 119},
    {E::AssociationFound_AlreadyJoinOtherAssociation, 130},
    {E::AssociationInvite_AlreadyJoinOtherAssociation, 130},
    {E::AssociationJoin_AlreadyJoinOtherAssociation, 130},
    {E::DeleteAccount_AlreadyJoinOtherAssociation, 130},
    {E::AssociationInvite_AssociationMemberFull, 131},
    {E::AssociationJoin_AssociationMemberFull, 131},
    {E::AssociationExpulsion_IsNotSameAssociationMember, 132},
    {E::AssociationLeaderChange_IsNotSameAssociationMember, 132},
    {E::AssociationSubLeaderChange_IsNotSameAssociationMember, 132},
    {E::AssociationInvite_LowTargetClubLevel, 133},
};

// Looks at the current language, not at the one a caller asked for: an IRI text requested while
// KOR is current comes back unshaped.
std::u16string Shaped(std::u16string text) {
  return KVTDataStrings::IsAlignRight() ? Fa::faConvert(text) : text;
}

}  // namespace

// ---- readers ----

void KVTDataStrings::ReadStringTable(StringTable& table, const std::string& assetName, int textCount) {
  if (!table) table.emplace();
  // Emptied before the asset is opened, so a missing asset leaves no rows of an earlier read
  // behind.
  table->Clear();
  std::optional<std::string> bytes = engine::LoadTextAssetBytes(assetName);
  if (!bytes) {
    Debug::LogError(engine::text::Format(u"Not Found File String : {0}", engine::text::FromUtf8(assetName)));
    return;
  }
  table->Load(std::move(*bytes), textCount, assetName);  // a repeated key throws
}

void KVTDataStrings::ReadString() {
  auto& self = static_cast<KVTDataManager&>(*this);
  ReadStringTable(m_mapString, self.filename_String, kDataStringCount);
}

void KVTDataStrings::ReadString_Name() {
  auto& self = static_cast<KVTDataManager&>(*this);
  ReadStringTable(m_mapString_Name, self.filename_StringName, kDataStringNameCount);
}

void KVTDataStrings::ReadFilter() {
  auto& self = static_cast<KVTDataManager&>(*this);
  if (!m_listFilter) m_listFilter.emplace();
  m_listFilter->clear();
  // Column 0 of each line is stored as it stands, empty words included, so users of the list have
  // to skip those.
  KVTCSV csv(true);
  if (!csv.Open(self.filename_Filter, true)) {
    Debug::LogError(engine::text::Format(u"Not Found File Filter : {0}", engine::text::FromUtf8(self.filename_Filter)));
    return;
  }
  while (csv.ReadLine()) m_listFilter->emplace_back(csv.GetField(0));
  csv.Close();
}

void KVTDataStrings::ReadManual() {
  auto& self = static_cast<KVTDataManager&>(*this);
  if (!m_mapManual) m_mapManual.emplace();
  m_mapManual->Clear();
  KVTCSV csv(true);
  if (!csv.Open(self.filename_Manual, true)) {
    Debug::LogError(engine::text::Format(u"Not Found File Manual : {0}", engine::text::FromUtf8(self.filename_Manual)));
    return;
  }
  while (csv.ReadLine()) {
    sDataManual row;
    row.iCategory = csv.GetFieldToInt(0);
    row.iTitle = csv.GetFieldToInt(1);
    // The texts follow the two number columns: language 0 is in column 2, language 1 in column 3.
    for (int i = 0; i < kDataStringCount; ++i) row.szString[static_cast<size_t>(i)] = csv.GetField(i + 2);
    // The key is the hash of the decimal text, not the number itself: category 12 is stored under
    // the hash of "12". A lookup must hash in the same way.
    const int key = engine::text::StringHash(Decimal(row.iCategory));
    m_mapManual->Add(key, std::move(row));  // a repeated row number throws
  }
  csv.Close();
}

void KVTDataStrings::SetServerErrorMessage() {
  if (!m_mapServerError) m_mapServerError.emplace();
  m_mapServerError->Clear();
  m_mapServerError->Reserve(std::size(kServerErrors));
  for (const auto& e : kServerErrors) m_mapServerError->Add(e.code, e.number);
}

// ---- lookup ----

int KVTDataStrings::KeyHash(std::u16string_view category, std::u16string_view key) {
  // The split between category and key is lost in the joined text: "item" with "12" and "item1"
  // with "2" both hash "item12". A pair must therefore stay unique once joined.
  std::u16string joined;
  joined.reserve(category.size() + key.size());
  joined.append(category).append(key);
  return engine::text::StringHash(joined);
}

bool KVTDataStrings::IsLoaded() const { return static_cast<const KVTDataManager&>(*this).binitial; }

std::u16string KVTDataStrings::GetStringNameElement(const StringTable& table, int hash) {
  const size_t row = table ? table->FindRow(hash) : KVTStringTable::npos;
  if (row == KVTStringTable::npos) return std::u16string(kMissingName);
  const auto column = GetCurrentLang() == eDataString::KOR ? eDataString_Name::KOR : eDataString_Name::OTHER;
  return table->Text(row, static_cast<int>(column));
}

std::u16string KVTDataStrings::GetStringElement(eDataString language, const StringTable& table, int hash) const {
  std::u16string t;
  if (const size_t row = table ? table->FindRow(hash) : KVTStringTable::npos; row != KVTStringTable::npos) {
    // If the English text is empty too, the result is an empty string and not "_empty", as the row
    // does exist.
    const int column = table->Bytes(row, static_cast<int>(language)).empty() ? static_cast<int>(eDataString::ENG)
                                                                             : static_cast<int>(language);
    t = table->Text(row, column);
  } else {
    // The name table follows the current language, whatever `language` says. Its result is still
    // unshaped here, so the comparison with "Unknown" is exact; a row whose text is that very word
    // also turns into "_empty".
    t = GetStringNameElement(m_mapString_Name, hash);
    if (t == kMissingName) t = kMissingString;
  }
  return Shaped(std::move(t));
}

std::u16string KVTDataStrings::GetString(std::u16string_view category, std::u16string_view key) const {
  return GetString(GetCurrentLang(), category, key);
}

std::u16string KVTDataStrings::GetString(std::u16string_view category, int number) const {
  return GetString(GetCurrentLang(), category, Decimal(number));
}

std::u16string KVTDataStrings::GetString(eDataString language, std::u16string_view category,
                                         std::u16string_view key) const {
  // Before the mark is set the tables may be absent or half read, so no lookup is tried.
  if (!IsLoaded()) return {};
  return GetStringElement(language, m_mapString, KeyHash(category, key));
}

std::u16string KVTDataStrings::GetStringName(std::u16string_view category, std::u16string_view key) const {
  if (!IsLoaded()) return {};
  return Shaped(GetStringNameElement(m_mapString_Name, KeyHash(category, key)));
}

std::u16string KVTDataStrings::GetStringName(std::u16string_view category, int number) const {
  return GetStringName(category, Decimal(number));
}

std::u16string KVTDataStrings::GetMailString(std::u16string_view category, std::u16string_view key) const {
  std::u16string t = GetString(category, key);
  // A text "#1001" leads to the category "item" with the key "1001", the "#" being cut off. The
  // result is not examined again, so a reference is followed one step only.
  if (!t.empty() && t.front() == u'#') return GetString(u"item", std::u16string_view(t).substr(1));
  return t;
}

std::u16string KVTDataStrings::GetServerErrorMessage(eKVTServerErrorMessage code) const {
  // BuyETC_AlreadyMatchPointMax, for example, has the number 2 and so leads to the joined key
  // "serverMsg2".
  const int* number = m_mapServerError ? m_mapServerError->Find(code) : nullptr;
  if (!number) return {};
  std::u16string t = GetStringElement(GetCurrentLang(), m_mapString, KeyHash(u"serverMsg", Decimal(*number)));
  if (t != kMissingString) return t;
  // Reached when neither table has the text. The number put into the generic text is the one from
  // the map, not the result code.
  return engine::text::Format(GetString(u"serverMsg", 0), *number);
}

// ---- language ----

eDataString KVTDataStrings::GetCurrentLang() { return KVTDataManager::m_eCurrentLang; }

// Shaped and NameOf rely on this test alone, so a further right-to-left language has to be added
// here.
bool KVTDataStrings::IsAlignRight() { return KVTDataManager::m_eCurrentLang == eDataString::IRI; }

std::string KVTDataStrings::GetLocalFont() const {
  const auto& fonts = static_cast<const KVTDataManager&>(*this).mNormalFont;
  const int index = static_cast<int>(GetCurrentLang());
  // The index is tested for a negative value before the cast to an unsigned type, which would turn
  // it into a huge one.
  if (index >= 0 && static_cast<size_t>(index) < fonts.size() && !fonts[static_cast<size_t>(index)].empty())
    return fonts[static_cast<size_t>(index)];
  return fonts.size() > 1 ? fonts[1] : std::string();
}
