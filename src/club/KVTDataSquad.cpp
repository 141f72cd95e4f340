// The data manager's local squad presets: built from the club state, stored in one line of
// "Squad{club id}.inl" (blocks "id,slot,...=attack,defence,=nine role ids,/" then
// "count/saved").
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"

namespace {

namespace text = engine::text;

constexpr int kReserveSlot = 1000;  // a card in no lineup of the preset
constexpr int kLastStoredSlot = 998;  // slots above this are not written to the file
constexpr size_t kTacticsCount = 2;
constexpr size_t kRoleCount = 9;

std::u16string SquadFileName() {
  const KVTClubManager* club = KVTClubManager::inst();
  return text::Format(u"Squad{0}.inl", club ? club->GetMyClubID() : 0);
}

void LogSquad(const std::string& what) { Debug::LogError("Squad file: " + what); }

// A preset block holds "=" or "," (a block cut short may have lost its "="); the tail's two
// numbers hold neither.
bool LooksLikeBlock(const std::u16string& item) { return item.find_first_of(u"=,") != std::u16string::npos; }

sDataSquadItem* Edited(KVTDataManager& dm) {
  if (!dm.m_lisSquadList) return nullptr;
  return dm.m_lisSquadList->Find(KVTGlobal::m_squadCurEdit);
}
const sDataSquadItem* Edited(const KVTDataManager& dm) {
  if (!dm.m_lisSquadList) return nullptr;
  return dm.m_lisSquadList->Find(KVTGlobal::m_squadCurEdit);
}

// Entry `index` of one of the preset's lists; null without a preset or outside the list.
using SquadList = std::vector<int> sDataSquadItem::*;
const int* EntryOf(const sDataSquadItem* item, SquadList list, int index) {
  if (!item || index < 0 || static_cast<size_t>(index) >= (item->*list).size()) return nullptr;
  return &(item->*list)[static_cast<size_t>(index)];
}
void SetEntry(sDataSquadItem* item, SquadList list, int index, int value) {
  if (EntryOf(item, list, index)) (item->*list)[static_cast<size_t>(index)] = value;
}

// Reads one file block over preset `item`: lineup pairs for owned cards, the styles, the roles.
// Anything unreadable keeps the value the preset was rebuilt with.
void ReadBlock(const std::u16string& block, int k, sDataSquadItem& item) {
  const std::vector<std::u16string> parts = text::Split(block, u'=');
  if (parts.size() < 3) LogSquad("block " + std::to_string(k) + " is short; it is read as far as it goes");

  if (!parts.empty()) {
    const std::vector<std::u16string> lineup = text::Split(parts[0], u',');
    // The empty item after the final "," is not an id.
    const size_t end = (!lineup.empty() && lineup.back().empty()) ? lineup.size() - 1 : lineup.size();
    for (size_t i = 0; i + 1 < end; i += 2) {
      int32_t id = 0;
      int32_t slot = 0;
      if (!text::TryParseInt(lineup[i], id) || !text::TryParseInt(lineup[i + 1], slot)) {
        LogSquad("block " + std::to_string(k) + " has a lineup pair that is not a number; it is skipped");
        continue;
      }
      if (int* held = item.m_mPlayer.Find(id)) *held = slot;  // cards no longer owned are ignored
    }
  }
  if (parts.size() > 1) {
    const std::vector<std::u16string> styles = text::Split(parts[1], u',');
    for (size_t i = 0; i < kTacticsCount && i < styles.size(); ++i) {
      int32_t v = 0;
      if (text::TryParseInt(styles[i], v)) item.m_mTactics[i] = v;
      else LogSquad("block " + std::to_string(k) + " has a team style that is not a number");
    }
  }
  if (parts.size() > 2) {
    const std::vector<std::u16string> roles = text::Split(parts[2], u',');
    for (size_t i = 0; i < kRoleCount && i + 1 < roles.size(); ++i) {
      int32_t v = 0;
      if (text::TryParseInt(roles[i], v)) item.m_mRole[i] = v;
      else LogSquad("block " + std::to_string(k) + " has a role that is not a number");
    }
  }
}

// A block's lineup pairs (id, slot) that read as numbers, ordered.
std::vector<std::pair<int, int>> LineupOf(const std::u16string& block) {
  std::vector<std::pair<int, int>> pairs;
  const std::vector<std::u16string> parts = text::Split(block, u'=');
  if (parts.empty()) return pairs;
  const std::vector<std::u16string> lineup = text::Split(parts[0], u',');
  for (size_t i = 0; i + 1 < lineup.size(); i += 2) {
    int32_t id = 0;
    int32_t slot = 0;
    if (text::TryParseInt(lineup[i], id) && text::TryParseInt(lineup[i + 1], slot)) pairs.emplace_back(id, slot);
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// The server's lineup as the file writes it: (id, slot) of every card in slot 998 or below, ordered.
std::vector<std::pair<int, int>> ServerLineup() {
  std::vector<std::pair<int, int>> pairs;
  if (const KVTClubManager* club = KVTClubManager::inst())
    for (const auto& card : club->m_cMyPlayerList.cPlayer)
      if (card && card->GetFormation() <= kLastStoredSlot) pairs.emplace_back(card->GetID(), card->GetFormation());
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

sDataSquadItem KVTDataManager::GetSquadAtList(int squad) const {
  if (m_lisSquadList)
    if (const sDataSquadItem* item = m_lisSquadList->Find(squad)) return *item;
  sDataSquadItem none;
  none.m_mTactics.clear();
  none.m_mRole.clear();
  return none;
}

int KVTDataManager::GetSquadFormation(int playerID) const {
  const sDataSquadItem* item = Edited(*this);
  if (!item) return kReserveSlot;
  const int* slot = item->m_mPlayer.Find(playerID);
  return slot ? *slot : kReserveSlot;
}

void KVTDataManager::SetSquadFormation(int playerID, int fmt) {
  if (sDataSquadItem* item = Edited(*this)) item->m_mPlayer.Set(playerID, fmt);
}

int KVTDataManager::GetSquadTactics(int index) const {
  const int* v = EntryOf(Edited(*this), &sDataSquadItem::m_mTactics, index);
  return v ? *v : 0;
}
void KVTDataManager::SetSquadTactics(int index, int value) {
  SetEntry(Edited(*this), &sDataSquadItem::m_mTactics, index, value);
}
int KVTDataManager::GetSquadRolls(int index) const {
  const int* v = EntryOf(Edited(*this), &sDataSquadItem::m_mRole, index);
  return v ? *v : 0;
}
void KVTDataManager::SetSquadRolls(int index, int value) {
  SetEntry(Edited(*this), &sDataSquadItem::m_mRole, index, value);
}

void KVTDataManager::InitSquad() {
  if (!m_lisSquadList) m_lisSquadList.emplace();
  m_lisSquadList->Clear();

  const KVTClubManager* club = KVTClubManager::inst();
  if (!club) return;
  const CClubInfo& info = club->m_cMyClubInfo;
  const CPlayerList& list = club->m_cMyPlayerList;
  for (int k = 0; k < KVTGlobal::m_squadAllCnt; ++k) {
    sDataSquadItem item;
    item.m_mPlayer.Reserve(list.cPlayer.size());
    for (const auto& card : list.cPlayer) {
      if (!card) continue;
      const int fmt = card->GetFormation();
      item.m_mPlayer.Set(card->GetID(), (fmt > kLastStoredSlot || k == KVTGlobal::m_squadSaved) ? fmt : kReserveSlot);
    }
    item.m_mTactics = {info.GetTeamInstructionAttack(), info.GetTeamInstructionDefense()};
    item.m_mRole = {info.GetCaptain(),         info.GetStriker(),          info.GetPlayMaker(),
                    info.GetThrowerLeft(),     info.GetThrowerRight(),     info.GetFreeKickerLeft(),
                    info.GetFreeKickerRight(), info.GetCornerKickerLeft(), info.GetCornerKickerRight()};
    m_lisSquadList->Add(k, std::move(item));
  }
}

bool KVTDataManager::ReadSquad() {
  const std::optional<std::u16string> line = KVTFile::Read(SquadFileName());
  if (!line) {
    InitSquad();
    return false;
  }
  const std::vector<std::u16string> items = text::Split(*line, u'/');
  const size_t n = items.size();
  if (bFirstLoad) {
    int32_t count = 0;
    int32_t saved = 0;
    // A count beyond both the maximum and the blocks present would only build empty presets.
    const int32_t blocks = static_cast<int32_t>(n >= 2 ? n - 2 : 0);
    const bool sound = n >= 3 && text::TryParseInt(items[n - 2], count) && text::TryParseInt(items[n - 1], saved) &&
                       count >= 1 && count <= std::max(KVTGlobal::m_squadMaxCnt, blocks) && saved >= 0 &&
                       saved < count;
    if (sound) {
      KVTGlobal::m_squadAllCnt = count;
      KVTGlobal::m_squadSaved = saved;
      bFirstLoad = false;
    } else {
      // Every block that looks like a preset is kept. The saved preset is the block that holds
      // the server's lineup; without one, a preset added after the blocks mirrors the server.
      const int present = static_cast<int>(std::count_if(items.begin(), items.end(), LooksLikeBlock));
      const std::vector<std::pair<int, int>> server = ServerLineup();
      int mirror = present;
      for (int k = 0; k < present; ++k)
        if (LooksLikeBlock(items[static_cast<size_t>(k)]) && LineupOf(items[static_cast<size_t>(k)]) == server) {
          mirror = k;
          break;
        }
      KVTGlobal::m_squadAllCnt = std::max(mirror + 1, present);
      KVTGlobal::m_squadSaved = mirror;
      if (KVTGlobal::m_squadCurEdit < 0 || KVTGlobal::m_squadCurEdit >= KVTGlobal::m_squadAllCnt)
        KVTGlobal::m_squadCurEdit = mirror;
      bFirstLoad = false;
      LogSquad("the preset count or the saved preset number is damaged; " + std::to_string(present) +
               " presets are kept and preset " + std::to_string(KVTGlobal::m_squadSaved) + " mirrors the server");
    }
  }

  InitSquad();
  for (int k = 0; k < KVTGlobal::m_squadAllCnt; ++k) {
    if (k == KVTGlobal::m_squadSaved) continue;  // the saved preset mirrors the server
    if (static_cast<size_t>(k) >= n || !LooksLikeBlock(items[static_cast<size_t>(k)])) {
      LogSquad("preset " + std::to_string(k) + " has no block; it keeps the server squad in the reserve");
      continue;
    }
    if (sDataSquadItem* item = m_lisSquadList->Find(k)) ReadBlock(items[static_cast<size_t>(k)], k, *item);
  }
  return true;
}

void KVTDataManager::SaveSquad() {
  std::u16string line;
  if (m_lisSquadList) {
    for (const auto& [number, item] : *m_lisSquadList) {
      for (const auto& [id, slot] : item.m_mPlayer) {
        if (slot > kLastStoredSlot) continue;
        line += text::ToString(int64_t{id}) + u"," + text::ToString(int64_t{slot}) + u",";
      }
      line += u"=";
      for (int v : item.m_mTactics) line += text::ToString(int64_t{v}) + u",";
      line += u"=";
      for (int v : item.m_mRole) line += text::ToString(int64_t{v}) + u",";
      line += u"/";
    }
  }
  line += text::ToString(int64_t{KVTGlobal::m_squadAllCnt}) + u"/" + text::ToString(int64_t{KVTGlobal::m_squadSaved});
  KVTFile::Write(SquadFileName(), line);
}

void KVTDataManager::AddSquad() {
  if (!m_lisSquadList) m_lisSquadList.emplace();
  ++KVTGlobal::m_squadAllCnt;
  int number = 0;
  while (m_lisSquadList->ContainsKey(number)) ++number;
  const sDataSquadItem* edited = Edited(*this);
  sDataSquadItem copy = edited ? *edited : sDataSquadItem{};
  m_lisSquadList->Add(number, std::move(copy));
  KVTGlobal::m_squadSaved = number;
  KVTGlobal::m_squadCurEdit = number;
  SaveSquad();
}

void KVTDataManager::DeleteSquad(int index) {
  if (!m_lisSquadList || !m_lisSquadList->ContainsKey(index)) {
    LogSquad("there is no preset " + std::to_string(index) + " to delete");
    return;
  }
  if (m_lisSquadList->Count() <= 1) {
    LogSquad("the only preset is kept");
    return;
  }
  --KVTGlobal::m_squadAllCnt;
  m_lisSquadList->Remove(index);

  engine::OrderedMap<int, sDataSquadItem> renumbered;
  renumbered.Reserve(m_lisSquadList->Count());
  int next = 0;
  for (const auto& [number, item] : *m_lisSquadList) renumbered.Add(next++, item);
  *m_lisSquadList = std::move(renumbered);

  // The edited preset keeps pointing at the same preset after the renumbering; when it was the
  // deleted one, the preset now in its place (or the new last one) is edited. It also becomes
  // the saved one.
  int& edit = KVTGlobal::m_squadCurEdit;
  if (edit > index) --edit;
  edit = std::clamp(edit, 0, static_cast<int>(m_lisSquadList->Count()) - 1);
  KVTGlobal::m_squadSaved = edit;
  SaveSquad();
}
