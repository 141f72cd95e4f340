/*
 * Fills the world ranking summary from one record and passes the season's Off flag to the club
 * manager as the ranking lock.
 */
#include "modes/KVTCtrlDisplayWorldRankingInfo.h"

#include <algorithm>

#include "club/KVTClubManager.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"

void KVTCtrlDisplayWorldRankingInfo::SetData(const CHomeWorldRankingInfo& info) {
  using H = eKVTMSGHomeWorldRankingInfo;
  using engine::text::Format;
  const int rank = info.GetInt(H::Rank);
  if (auto* l = m_lblRank.Get()) l->text = rank == 0 ? u"-" : Format(u"{0}", rank);
  // Matches left today, held at 0 when the count exceeds the daily number.
  if (auto* l = m_lblMatchCount.Get())
    l->text = Format(u"[FFA800]{0}[-]/{1}", std::max(0, kDailyMatches - info.GetInt(H::MatchCount)), kDailyMatches);
  const int point = info.GetInt(H::Point);
  // A previous total of 0 is read as no earlier result, so the change is measured from the
  // starting points.
  const int prev = info.GetInt(H::PrevPoint) == 0 ? kStartingPoints : info.GetInt(H::PrevPoint);
  const int difference = point - prev;
  // An unchanged total counts as a rise and gets the up mark with 0.
  if (auto* l = m_lblPoint.Get())
    l->text = Format(u"[00a2ff]{0}P[-] ({1}{2}P)", point, difference >= 0 ? u"[f13d3d]▲[-]" : u"[00c0ff]▼[-]", difference);
  const bool off = info.GetInt(H::Off) != 0;
  modes_scene::SetShown(m_newSeason.Get(), off);
  modes_scene::SetShown(m_btnShotcut.Get(), !off);
  if (KVTClubManager* club = KVTClubManager::inst()) club->SetWorldRankingLock(off);
}
