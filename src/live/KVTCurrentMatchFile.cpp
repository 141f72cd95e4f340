/*
 * Keeps a match waiting to be reported as one line of text and brings it back later. On the way
 * out, Capture copies the shared static state into a plain struct, Format turns it into the line
 * and WriteCurrentMatchFile stores it. On the way in, ReadCurrentMatchFile hands the line to
 * Parse, and LoadCurrentMatchFile gives a good match to Restore and its records to the result
 * popup. Format and Parse must agree on every field position, so a change to one needs the same
 * change to the other.
 */
#include "live/KVTCurrentMatchFile.h"

#include <algorithm>

#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "live/KVTCtrlPopupLiveResult.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace {

using Match = KVTCurrentMatchFile::sCurrentMatch;
constexpr int kStats = KVTCurrentMatchFile::kStats;

// The 15 per-side statistics of the game state, in file order.
using StatField = int32_t (sGameState::*)[2];
// Capture and Restore both walk this table, so its order is the order in the file: reordering it
// would make lines already saved load into the wrong statistics. Entry 4, iPassAll, is field 6 + 4
// = 10 for side 0 and 6 + 15 + 4 = 25 for side 1.
constexpr std::array<StatField, kStats> kStatFields = {
    &sGameState::iScore,        &sGameState::iShootCount,   &sGameState::iShootOnTarget, &sGameState::iFoulCount,
    &sGameState::iPassAll,      &sGameState::iPassSuccess,  &sGameState::iPassRate,      &sGameState::iPossetion,
    &sGameState::iCornerKicks,  &sGameState::iFreeKicks,    &sGameState::iPenaltyKicks,  &sGameState::iTacklesAll,
    &sGameState::iTacklesSuccess, &sGameState::iTacklesRate, &sGameState::iIntercepting,
};

// Reading, writing and emptying all take the name from here, so they reach the same file; the
// fixed name serves while there is no data manager.
std::u16string FileName() {
  static const std::u16string kDefault = u"currentMatch.inl";
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->filename_currentMatch : kDefault;
}

// A name such as "A,B" would add a field, and Parse would then refuse the line for its field
// count; here it becomes "A".
std::u16string CutName(const std::u16string& name) {
  const size_t end = name.find_first_of(u",\r\n");
  return end == std::u16string::npos ? name : name.substr(0, end);
}

void Bad(const std::string& why) { engine::Log::Warning("currentMatch.inl: " + why + "; no match to report"); }

}  // namespace

std::u16string KVTCurrentMatchFile::Format(const sCurrentMatch& m) {
  using engine::text::ToString;
  // The shortest list sets the count, so each record written is a full triple: lists of 11, 11 and
  // 10 entries give 10 records.
  const size_t n = std::min({m.listRecordPlayerID.size(), m.listRecordGoal.size(), m.listRecordAssist.size(),
                             static_cast<size_t>(kMaxRecords)});
  std::u16string line = ToString(int64_t{m.nMatchResultID});
  // The comma goes before each value, so the line has no trailing comma that would count as one
  // more field.
  auto add = [&](std::u16string_view v) {
    line += u',';
    line += v;
  };
  auto addInt = [&](int64_t v) { add(ToString(v)); };
  addInt(static_cast<int64_t>(m.eMatchType));
  addInt(m.iClubID);
  add(CutName(m.szName));
  addInt(m.iEmblem);
  addInt(static_cast<int64_t>(n));
  for (const auto& side : m.stats)
    for (int32_t v : side) addInt(v);
  for (size_t j = 0; j < n; ++j) {
    addInt(m.listRecordPlayerID[j]);
    addInt(m.listRecordGoal[j]);
    addInt(m.listRecordAssist[j]);
  }
  return line;
}

std::optional<Match> KVTCurrentMatchFile::Parse(const std::u16string& line) {
  // An empty line gives no match without a log entry, unlike the failures below.
  if (line.empty()) return std::nullopt;
  const std::vector<std::u16string> f = engine::text::Split(line, u',');
  if (f.size() <= 1) {
    Bad("a single field");
    return std::nullopt;
  }
  // This must come before v[5] and the other head fields are read, as it is what guarantees that
  // they exist.
  if (f.size() < static_cast<size_t>(kHeadFields)) {
    Bad(std::to_string(f.size()) + " fields, fewer than " + std::to_string(kHeadFields));
    return std::nullopt;
  }
  // v runs parallel to f, so a field has the same index in both; v[3] stays 0 and is not used,
  // since the name is taken from f.
  std::vector<int32_t> v(f.size(), 0);
  for (size_t i = 0; i < f.size(); ++i) {
    if (i == 3) continue;  // the name
    if (!engine::text::TryParseInt(f[i], v[i])) {
      Bad("field " + std::to_string(i) + " is not a number");
      return std::nullopt;
    }
  }
  const int32_t n = v[5];
  // The range is tested before 3 * n is computed, so the product cannot overflow or turn negative
  // before its cast to size_t.
  if (n < 0 || n > kMaxRecords) {
    Bad("record count " + std::to_string(n) + " outside 0 to " + std::to_string(kMaxRecords));
    return std::nullopt;
  }
  // Two records need exactly 36 + 6 = 42 fields. This also keeps the record loop below inside v.
  if (f.size() != static_cast<size_t>(kHeadFields + 3 * n)) {
    Bad(std::to_string(f.size()) + " fields for " + std::to_string(n) + " records");
    return std::nullopt;
  }
  if (v[1] < static_cast<int32_t>(eKVTMatchType::None) || v[1] > static_cast<int32_t>(eKVTMatchType::Infinity)) {
    Bad("match type " + std::to_string(v[1]) + " is unknown");
    return std::nullopt;
  }
  Match m;
  m.nMatchResultID = v[0];
  m.eMatchType = static_cast<eKVTMatchType>(v[1]);
  m.iClubID = v[2];
  m.szName = f[3];
  m.iEmblem = v[4];
  for (size_t side = 0; side < 2; ++side)
    for (size_t s = 0; s < static_cast<size_t>(kStats); ++s) m.stats[side][s] = v[6 + side * kStats + s];
  // Record 0 starts at field 36 and record 1 at 39, with goals and assists in the two fields after
  // the player id.
  for (int32_t j = 0; j < n; ++j) {
    const size_t at = static_cast<size_t>(kHeadFields + 3 * j);
    m.listRecordPlayerID.push_back(v[at]);
    m.listRecordGoal.push_back(v[at + 1]);
    m.listRecordAssist.push_back(v[at + 2]);
  }
  return m;
}

Match KVTCurrentMatchFile::Capture(int32_t nRecordCount, const std::vector<int32_t>& listRecordPlayerID,
                                   const std::vector<int32_t>& listRecordGoal,
                                   const std::vector<int32_t>& listRecordAssist) {
  Match m;
  m.nMatchResultID = KVTWebServer::m_nMatchResultID;
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  m.eMatchType = opp.eMatchType;
  m.iClubID = opp.iClubID;
  m.szName = opp.szName;
  m.iEmblem = opp.iEmblem;
  const sGameState& state = KVTLiveState::m_State;
  for (size_t side = 0; side < 2; ++side)
    for (size_t s = 0; s < static_cast<size_t>(kStats); ++s) m.stats[side][s] = (state.*kStatFields[s])[side];
  // A negative count becomes 0 before the cast; cast directly, -1 would be a huge size and would
  // limit nothing. The cap of kMaxRecords is applied later, in Format.
  const size_t n = std::min({static_cast<size_t>(std::max(nRecordCount, 0)), listRecordPlayerID.size(),
                             listRecordGoal.size(), listRecordAssist.size()});
  m.listRecordPlayerID.assign(listRecordPlayerID.begin(), listRecordPlayerID.begin() + static_cast<ptrdiff_t>(n));
  m.listRecordGoal.assign(listRecordGoal.begin(), listRecordGoal.begin() + static_cast<ptrdiff_t>(n));
  m.listRecordAssist.assign(listRecordAssist.begin(), listRecordAssist.begin() + static_cast<ptrdiff_t>(n));
  return m;
}

// The records are not put back here, as they have no place in this state; LoadCurrentMatchFile
// hands them to the popup.
void KVTCurrentMatchFile::Restore(const sCurrentMatch& m) {
  KVTWebServer::m_nMatchResultID = m.nMatchResultID;
  KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  opp.eMatchType = m.eMatchType;
  opp.iClubID = m.iClubID;
  opp.szName = m.szName;
  opp.iEmblem = m.iEmblem;
  sGameState& state = KVTLiveState::m_State;
  for (size_t side = 0; side < 2; ++side)
    for (size_t s = 0; s < static_cast<size_t>(kStats); ++s) (state.*kStatFields[s])[side] = m.stats[side][s];
}

void KVTCurrentMatchFile::WriteCurrentMatchFile(int32_t nRecordCount, const std::vector<int32_t>& listRecordPlayerID,
                                                const std::vector<int32_t>& listRecordGoal,
                                                const std::vector<int32_t>& listRecordAssist) {
  KVTFile::Write(FileName(), Format(Capture(nRecordCount, listRecordPlayerID, listRecordGoal, listRecordAssist)));
}

std::optional<Match> KVTCurrentMatchFile::ReadCurrentMatchFile() {
  const std::optional<std::u16string> line = KVTFile::Read(FileName());
  if (!line) return std::nullopt;
  return Parse(*line);
}

// This reads and parses the whole file, so a damaged line is logged here and again by a later
// load.
bool KVTCurrentMatchFile::IsExistMatchFile() { return ReadCurrentMatchFile().has_value(); }

bool KVTCurrentMatchFile::LoadCurrentMatchFile() {
  const std::optional<Match> m = ReadCurrentMatchFile();
  if (!m) return false;
  // The popup is looked up before Restore, so a failure here leaves the live state as it was.
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupLiveResult>(eCtrl::PopupLiveResult) : nullptr;
  if (!popup) {
    engine::Log::Warning("currentMatch.inl: no result popup to report the match with");
    return false;
  }
  Restore(*m);
  // Parse fills the three lists together, so the size of one is the count for all. The popup gets
  // its records before SetPopup is called.
  popup->nRecordCount = static_cast<int32_t>(m->listRecordPlayerID.size());
  popup->listRecordPlayerID = m->listRecordPlayerID;
  popup->listRecordGoal = m->listRecordGoal;
  popup->listRecordAssist = m->listRecordAssist;
  popup->SetPopup(1);
  return true;
}

void KVTCurrentMatchFile::DeleteCurrentMatchFile() { KVTFile::Write(FileName(), u""); }
