/*
 * Keeps the club data taken from server replies and passes what follows from it to the achievement
 * receiver, the tactics store and the screens. A new club record reports achievements and then
 * pushes team styles and roles. A new card list reports card achievements, tells the collection
 * book, builds the 18 lineup entries and only then tells the squad presets, which thus see the
 * completed squad. Partial card updates are merged into the held list and take that same path.
 * Event and inventory data is stored whatever is on screen, but a view is rebuilt only while its
 * panel is shown.
 */
#include "club/KVTClubManager.h"

#include <algorithm>
#include <array>
#include <span>

#include "club/KVTClubHooks.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"

namespace {

// Card slots: the bench ends at 32, the saved squad at 998, and 1000 is the reserve.
constexpr int kBenchLast = 32;
constexpr int kSquadLast = 998;
constexpr int kReserve = 1000;
constexpr int kGoalkeeper = 0;  // the Position of a goalkeeper

// The hook takes precedence over the game-services bridge, so a report reaches one of them, or is
// dropped when neither exists.
void Report(int achievement) {
  const auto e = static_cast<eKVTGPGSAchievement>(achievement);
  if (KVTClubHooks::OnAchievement) {
    KVTClubHooks::OnAchievement(e);
  } else if (KVTGPGSManager* gpgs = KVTGPGSManager::inst()) {
    gpgs->AchievementComplete(e);
  }
}

// Reports base + i for every entry i of the table that the value reaches.
void ReportTable(int value, std::span<const int> table, int base) {
  // There is no early exit and no memory of earlier reports: with base 21, a value that reaches
  // the first two entries reports 21 and 22 again on every new record.
  for (size_t i = 0; i < table.size(); ++i)
    if (value >= table[i]) Report(base + static_cast<int>(i));
}

int SlotOf(const CPlayer& card) { return card.GetInt(eKVTMSGPlayer::Formation); }

bool PanelShown(eKVTPanel panel) {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  return pm && pm->GetEnablePanel(panel) != nullptr;
}

}  // namespace

std::u16string KVTClubManager::GetClubNation() const {
  return KVTGlobal::ParseClubNation(Text(eKVTMSGClubInfo::Nation));
}

// Each facility owns three consecutive columns, starting at SocialSponser. Type 2 with offset 1
// reads SocialSponser + 3 * 1 + 1, the fifth column of the block, so the order of the enum and of
// the columns must stay in step.
int KVTClubManager::SocialColumn(eKVTClubSocial eType, int offset) const {
  const int type = static_cast<int>(eType);
  if (type < 1 || type > 3) return 0;
  return m_cMyClubInfo.GetInt(static_cast<int>(eKVTMSGClubInfo::SocialSponser) + 3 * (type - 1) + offset);
}

// Walks the role columns upward from Captain, so a player who holds several roles gets the first
// one in role order. This relies on eKVTRollPos counting in the same order as the columns.
eKVTRollPos KVTClubManager::GetPlayerRollPos(const CClubInfo& cClubInfo, int playerID) {
  for (int r = 0; r < static_cast<int>(eKVTRollPos::Num); ++r)
    if (cClubInfo.GetInt(static_cast<int>(eKVTMSGClubInfo::Captain) + r) == playerID) return static_cast<eKVTRollPos>(r);
  return eKVTRollPos::None;
}

eKVTRollPos KVTClubManager::GetPlayerRollPosByIndex(int playerIndex) const {
  const std::shared_ptr<CPlayer> card = GetPlayerbyIndex(playerIndex);
  return card ? GetMyPlayerRollPos(card->GetInt(eKVTMSGPlayer::ID)) : eKVTRollPos::None;
}

std::shared_ptr<CPlayer> KVTClubManager::GetPlayerbyIndex(int nFindIndex) const {
  if (nFindIndex < 0 || static_cast<size_t>(nFindIndex) >= m_cMyPlayerList.cPlayer.size()) return nullptr;
  return m_cMyPlayerList.cPlayer[static_cast<size_t>(nFindIndex)];
}

std::shared_ptr<CPlayer> KVTClubManager::GetPlayerbyPlayerID(int nFindPlayerID) const {
  return GetPlayerbyIndex(GetPlayerIndexbyPlayerID(nFindPlayerID));
}

int KVTClubManager::GetPlayerIndexbyPlayerID(int nFindPlayerID) const {
  const auto& cards = m_cMyPlayerList.cPlayer;
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] && cards[i]->GetInt(eKVTMSGPlayer::ID) == nFindPlayerID) return static_cast<int>(i);
  return -1;
}

// A card in slot 999 would be in neither this list nor the reserve, which takes slot 1000 only.
void KVTClubManager::GetSquadPlayerList(std::vector<std::shared_ptr<CPlayer>>& list) const {
  list.clear();
  for (const auto& card : m_cMyPlayerList.cPlayer)
    if (card && SlotOf(*card) <= kSquadLast) list.push_back(card);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SlotOf(*a) < SlotOf(*b); });
}

// Goalkeepers have Position 0 and so sort to the front; PushSquad relies on this when it looks
// only at the first reserve card.
void KVTClubManager::GetReservePlayerList(std::vector<std::shared_ptr<CPlayer>>& list) const {
  list.clear();
  for (const auto& card : m_cMyPlayerList.cPlayer)
    if (card && SlotOf(*card) == kReserve) list.push_back(card);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->GetInt(eKVTMSGPlayer::Position) < b->GetInt(eKVTMSGPlayer::Position);
  });
}

void KVTClubManager::SetDailyCount(const CDaily& cDaily) {
  m_nDailyCount = cDaily.GetInt(eKVTMSGDaily::DailyCount);
  m_nDailyReward = cDaily.GetInt(eKVTMSGDaily::DailyReward);
  m_nBanner = cDaily.GetInt(eKVTMSGDaily::Banner);
}

// The exchange clears the value whatever it was, so a stored 1 answers true once and then false
// until SetDailyCount stores it again.
bool KVTClubManager::IsDailyReward() { return std::exchange(m_nDailyReward, 0) == 1; }
bool KVTClubManager::IsOpenBanner() { return std::exchange(m_nBanner, 0) == 1; }

// An id of 0 or below means there is no club yet and leads to club creation; any other id requests
// the full club data. Either way the waiting guest login is dropped.
void KVTClubManager::SetMyClubID(int nMyClubID) {
  if (nMyClubID <= 0) {
    if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(eKVTPanel::CreateClub);
  } else if (KVTWebServer* ws = KVTWebServer::inst()) {
    ws->RequestWebServerMyClubTotalData(nMyClubID);
  }
  m_iGuestClubID = -1;
  m_szGuestAccount.clear();
}

// The record has to be in place before the two calls that follow, because both read their columns
// from the member. SetDirty raises the flag that the screen manager polls.
void KVTClubManager::ReplaceMyClub(CClubInfo cMyClubInfo) {
  m_cMyClubInfo = std::move(cMyClubInfo);
  m_cMyClubInfo.SetDirty();
  ReportClubAchievements();
  PushTeamTactics();
}

// The facility checks are strict, so the levels that count are 3, 5 and 7. The remaining counters
// go through tables whose entries map to consecutive achievement numbers.
void KVTClubManager::ReportClubAchievements() const {
  if (GetClubSocial(eKVTClubSocial::Sponser) > 2) Report(13);
  if (GetClubSocial(eKVTClubSocial::Stadium) > 4) Report(14);
  if (GetClubSocial(eKVTClubSocial::Staff) > 6) Report(15);
  ReportTable(GetClubLevel(), KVTGlobal::googleAchivementClubLv, 21);
  ReportTable(GetAchieveAcradeCount(), KVTGlobal::googleAchivementMatchCnt, 27);
  ReportTable(GetAchieveLeagueCount(), KVTGlobal::googleAchivementMatchCnt, 36);
  ReportTable(GetAchieveFriendlyCount(), KVTGlobal::googleAchivementMatchCnt, 45);
  // Only six entries are used here, giving 54 to 59; a seventh would report 60, which belongs to
  // the 1024 tournament on the next line.
  ReportTable(GetTournament512WinCount(), std::span<const int>(KVTGlobal::googleAchivementTourWin).first(6), 54);
  ReportTable(GetTournament1024WinCount(), KVTGlobal::googleAchivementTourWin, 60);
  ReportTable(GetAchieveTPCount(), KVTGlobal::googleAchivementTP, 66);
  ReportTable(GetAchieveTrainingCount(), KVTGlobal::googleAchivementTraining, 72);
  ReportTable(GetAchieveLeaguePointCount(), KVTGlobal::googleAchivemenLeaguePoint, 79);
}

void KVTClubManager::PushTeamTactics() const {
  if (!KVTClubHooks::SetTeamTactics) return;
  const KVTClubHooks::TeamStyles styles = {Int(eKVTMSGClubInfo::TeamInstructionAttack),
                                           Int(eKVTMSGClubInfo::TeamInstructionDefense)};
  KVTClubHooks::Roles roles{};
  for (size_t r = 0; r < roles.size(); ++r)
    roles[r] = m_cMyClubInfo.GetInt(static_cast<int>(eKVTMSGClubInfo::Captain) + static_cast<int>(r));
  KVTClubHooks::SetTeamTactics(0, styles, roles);
}

// The captain check reads the club record, so the record held at this moment decides which card
// counts as captain.
void KVTClubManager::ReplaceMyPlayerList(CPlayerList cMyPlayerList) {
  m_cMyPlayerList = std::move(cMyPlayerList);
  ReportCardAchievements();
  if (KVTClubHooks::OnSetIllustratedList) KVTClubHooks::OnSetIllustratedList(m_cMyPlayerList);
  PushSquad();
  if (KVTClubHooks::OnPlayerListStored) KVTClubHooks::OnPlayerListStored(m_cMyPlayerList);
}

void KVTClubManager::ReportCardAchievements() const {
  const int captain = GetCaptainID();
  for (const auto& card : m_cMyPlayerList.cPlayer) {
    if (!card) continue;
    const int grade = card->GetInt(eKVTMSGPlayer::Grade);
    if (grade >= KVTGlobal::googleAchivementCardGetS) {
      if (captain >= 1 && captain == card->GetInt(eKVTMSGPlayer::ID)) Report(0);
      // Integer division keeps the digits above the last four: license 50123 gives 5, so a card of
      // grade 5 reports 5 and any other grade that passed the check above reports 7.
      if (const int license = card->GetInt(eKVTMSGPlayer::License); license != 0)
        Report(grade == license / 10000 ? 5 : 7);
    }
    if (card->GetInt(eKVTMSGPlayer::Level) >= KVTGlobal::googleAchivementPlayerLevel) Report(8);
    if (card->GetInt(eKVTMSGPlayer::Equip1Grade) >= KVTGlobal::googleAchivementEquipGetS ||
        card->GetInt(eKVTMSGPlayer::Equip2Grade) >= KVTGlobal::googleAchivementEquipGetS ||
        card->GetInt(eKVTMSGPlayer::Equip3Grade) >= KVTGlobal::googleAchivementEquipGetS)
      Report(6);
  }
}

// The saved squad's 18 entries for the tactics store; a short squad is completed from the
// reserve, writing the new slots into the held cards.
void KVTClubManager::PushSquad() {
  KVTClubHooks::SquadInts ids{};
  KVTClubHooks::SquadInts slots{};
  KVTClubHooks::SquadTexts tactics{};
  std::vector<std::shared_ptr<CPlayer>> squad;
  GetSquadPlayerList(squad);
  // Fills the same index in all three arrays, which keeps id, slot and tactics of a card together.
  // It reads the slot from the card, so a new slot must be written to the card first.
  const auto take = [&](size_t i, const CPlayer& card) {
    ids[i] = card.GetInt(eKVTMSGPlayer::ID);
    slots[i] = SlotOf(card);
    tactics[i] = card.GetText(eKVTMSGPlayer::PrivateTactics);
  };

  // Every size other than 18 takes the other branch. A larger squad keeps its first 18 cards in
  // slot order, and the message at the end is shown for it too.
  if (squad.size() == kSquadSize) {
    for (size_t i = 0; i < kSquadSize; ++i) take(i, *squad[i]);
  } else {
    std::vector<std::shared_ptr<CPlayer>> reserve;
    GetReservePlayerList(reserve);
    std::vector<bool> placed(reserve.size(), false);
    constexpr int kSlots = kBenchLast + 1;
    for (size_t i = 0; i < kSquadSize; ++i) {
      if (i < squad.size()) {
        take(i, *squad[i]);
        continue;
      }
      // Looks for slot 0 among the entries before i. If the reserve has no goalkeeper, entry i
      // stays zero, and that zero makes the next round treat slot 0 as taken and go on with
      // outfield players.
      const bool goalkeeperGap = std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(i), 0) ==
                                 slots.begin() + static_cast<std::ptrdiff_t>(i);
      if (goalkeeperGap) {
        if (!reserve.empty() && reserve[0]->GetInt(eKVTMSGPlayer::Position) == kGoalkeeper) {
          reserve[0]->SetText(eKVTMSGPlayer::Formation, u"0");
          placed[0] = true;
          take(i, *reserve[0]);
        }
        continue;
      }
      // Entries not yet filled still hold 0, so slot 0 counts as used and never goes to an
      // outfield player. Example: 17 cards in slots 0 to 2 and 4 to 17 leave 3 as the lowest free
      // slot, so entry 17 gets slot 3 and the arrays are no longer in slot order.
      std::array<bool, kSlots> used{};
      for (const int s : slots)
        if (s >= 0 && s < kSlots) used[static_cast<size_t>(s)] = true;
      const auto free = std::find(used.begin(), used.end(), false);
      if (free == used.end()) continue;
      // Takes the first outfield card by position. The reserve list does not shrink, so the placed
      // marks keep a card from being used twice; with no card left the entry stays zero.
      for (size_t r = 0; r < reserve.size(); ++r) {
        if (placed[r] || reserve[r]->GetInt(eKVTMSGPlayer::Position) == kGoalkeeper) continue;
        const int slot = static_cast<int>(free - used.begin());
        reserve[r]->SetInt(eKVTMSGPlayer::Formation, slot);
        placed[r] = true;
        take(i, *reserve[r]);
        break;
      }
    }
    if (KVTDataManager* dm = KVTDataManager::inst()) KVTToast::Show(dm->GetClientMessage(u"invalidSquad"));
  }
  if (KVTClubHooks::SetPlayerID) KVTClubHooks::SetPlayerID(0, ids);
  if (KVTClubHooks::SetPlayerFormation) KVTClubHooks::SetPlayerFormation(0, slots);
  if (KVTClubHooks::SetPlayerTactics) KVTClubHooks::SetPlayerTactics(0, tactics);
}

// A known id has its card pointer replaced, so holders of the old pointer keep the old card. Ids
// not in the held list are skipped, not added.
void KVTClubManager::UpdateMyPlayerList(const CPlayerList& cUpdateMyPlayerList) {
  for (const auto& incoming : cUpdateMyPlayerList.cPlayer) {
    if (!incoming) continue;
    const int i = GetPlayerIndexbyPlayerID(incoming->GetInt(eKVTMSGPlayer::ID));
    if (i >= 0) m_cMyPlayerList.cPlayer[static_cast<size_t>(i)] = incoming;
  }
  ReplaceMyPlayerList(std::move(m_cMyPlayerList));  // the changed-flag moves with the list
}

void KVTClubManager::ReplaceMyAlarm(CMyClubAlarm list) {
  m_cMyAlram = std::move(list);
  bInitAlarm = true;
}

// Does nothing until a first alarm record has arrived. The column is zeroed locally at once,
// without waiting for the server's answer to the request.
void KVTClubManager::UpdateMyAlarm(eKVTMSGMyClubAlarm eType) {
  if (!bInitAlarm) return;
  m_cMyAlram.SetText(eType, u"0");
  if (KVTWebServer* ws = KVTWebServer::inst())
    ws->RequestWebServerUpdateMyClubAlarm(eType);
}

void KVTClubManager::SetEventInfo(const CEventList& list) {
  m_listEvent = list.cEvent;
  if (PanelShown(eKVTPanel::Home)) {
    if (KVTClubHooks::OnHomeEventInfo) KVTClubHooks::OnHomeEventInfo(*m_listEvent);
  } else if (PanelShown(eKVTPanel::ClubManage)) {
    if (KVTClubHooks::OnClubEventItem) KVTClubHooks::OnClubEventItem(*m_listEvent);
  }
}

// The number of entries decides the meaning: several replace the whole list, a single one only
// updates the count of that item, and none leaves the list as it is but still rebuilds the tab.
void KVTClubManager::SetInvenInfo(const CInventoryList& list) {
  if (!m_listInven) m_listInven.emplace();
  if (list.cInventory.size() > 1) {
    *m_listInven = list.cInventory;
  } else if (list.cInventory.size() == 1) {
    const CInventory& item = list.cInventory.front();
    UpdateInvenInfo(item.GetInt(eKVTMSGInventory::InventoryItemID), item.GetText(eKVTMSGInventory::InventoryItemCount));
    return;  // the item tab was rebuilt by the update
  }
  RebuildInvenTab();
}

void KVTClubManager::UpdateInvenInfo(int iUpdateItemID, const std::u16string& szUpdateItemCount) {
  if (m_listInven)
    for (CInventory& item : *m_listInven)
      if (item.GetInt(eKVTMSGInventory::InventoryItemID) == iUpdateItemID)
        item.SetText(eKVTMSGInventory::InventoryItemCount, szUpdateItemCount);
  RebuildInvenTab();
}

void KVTClubManager::RebuildInvenTab() const {
  if (m_listInven && KVTClubHooks::OnClubInvenItem && PanelShown(eKVTPanel::ClubManage))
    KVTClubHooks::OnClubInvenItem(*m_listInven);
}

// If an id occurs more than once the last entry's count is returned, not the sum; an unknown id or
// an absent list gives 0.
int KVTClubManager::GetInvenCount(int iGetItemID) const {
  int count = 0;
  if (m_listInven)
    for (const CInventory& item : *m_listInven)
      if (item.GetInt(eKVTMSGInventory::InventoryItemID) == iGetItemID)
        count = item.GetInt(eKVTMSGInventory::InventoryItemCount);
  return count;
}

// Tests only whether the id is in the last stored buff list; no remaining time is looked at.
bool KVTClubManager::IsEnableBuff(eKVTBuffEventID eType) const {
  if (!m_cBuffList) return false;
  return std::any_of(m_cBuffList->cBuffEventInfo.begin(), m_cBuffList->cBuffEventInfo.end(), [&](const CBuffEventInfo& buff) {
    return buff.GetInt(eKVTMSGBuffEventInfo::BuffEventID) == static_cast<int>(eType);
  });
}

int KVTClubManager::GetChatBadgeIndex() const {
  return IsValidBadge(m_cLastSeasonRankInfo ? &*m_cLastSeasonRankInfo : nullptr);
}

// Ranks 1 up to below each limit count; 0 and negative ranks are no badge.
int KVTClubManager::IsValidBadge(const CLastSeasonRankInfo* info) {
  if (!info) return 0;
  using C = eKVTMSGLastSeasonRankInfo;
  // The limits are exclusive: 4 accepts ranks 1 to 3. Ranks 3, 6, 0, 5, 3 and 1 in this column
  // order pass for the first, fourth and sixth column and give 3.
  const std::pair<C, int> limits[] = {{C::ATeamRank, 4},        {C::LeagueRank, 6},       {C::TQLeagueRank, 6},
                                      {C::InfinityTotalRank, 6}, {C::Tournament512Rank, 3}, {C::Tournament1024Rank, 3}};
  int count = 0;
  for (const auto& [column, limit] : limits) {
    const int rank = info->GetInt(column);
    if (rank >= 1 && rank < limit) ++count;
  }
  return count;
}

// The building's value counts only while its time column is not 0; otherwise the result is 0, the
// same as without a record.
int KVTClubManager::IsEnableAssosiationBuff_SP() const {
  if (!cAssociationBuildingInfo) return 0;
  using C = eKVTMSGAssociationBuildingInfo;
  return cAssociationBuildingInfo->GetInt(C::FootballStadiumTime) != 0 ? cAssociationBuildingInfo->GetInt(C::FootballStadium) : 0;
}

int KVTClubManager::IsEnableAssosiationBuff_EXP() const {
  if (!cAssociationBuildingInfo) return 0;
  using C = eKVTMSGAssociationBuildingInfo;
  return cAssociationBuildingInfo->GetInt(C::TrainingCenterTime) != 0 ? cAssociationBuildingInfo->GetInt(C::TrainingCenter) : 0;
}
