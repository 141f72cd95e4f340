/*
 * Turns one league record into the summary's texts and passes its state on to the club manager.
 * The season's Off flag drives both the screen and the lock, so the two agree after each SetData.
 */
#include "modes/KVTCtrlDisplayTQLeagueInfo.h"

#include <algorithm>

#include "club/KVTClubManager.h"
#include "engine/World.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTModesText.h"

void KVTCtrlDisplayTQLeagueInfo::SetData(const CHomeTQLeagueInfo& info) {
  using H = eKVTMSGHomeTQLeagueInfo;
  using engine::text::Format;
  using modes_text::Text;
  const int league = info.GetInt(H::TQLeague), rank = info.GetInt(H::Rank);
  modes_text::Set(m_lblTitle, Text(u"leaguename", league));
  // Rank 0 means no standing yet and shows a dash.
  modes_text::Set(m_lblRank, rank == 0 ? std::u16string(u"-") : info.GetText(H::Rank));
  // Clamped at 0 if more matches are reported than a season holds; 5 played leaves 3, shown as
  // 3/8.
  const int left = std::max(0, kSeasonMatches - info.GetInt(H::MatchCount));
  modes_text::Set(m_lblMatchCount,
                  Format(u"[FFA800]{0}[-]/{1} ({2})", left, kSeasonMatches,
                         Format(Text(u"league", u"result"), info.GetInt(H::Win), info.GetInt(H::Draw), info.GetInt(H::Lose))));
  const bool off = info.GetInt(H::Off) != 0;
  // Build puts the mark and the shortcut at the same place, so exactly one of them is shown.
  modes_scene::SetShown(m_newSeason.Get(), off);
  modes_scene::SetShown(m_btnShotcut.Get(), !off);
  if (KVTClubManager* club = KVTClubManager::inst()) {
    club->SetTalvoLeagueLock(off);
    // League 0 is taken as not having joined.
    club->SetTalvoLeagueNotYet(league == 0);
  }
}

KVTCtrlDisplayTQLeagueInfo* KVTCtrlDisplayTQLeagueInfo::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* obj = modes_scene::Node(parent, name);
  auto* ctrl = obj->AddComponent<KVTCtrlDisplayTQLeagueInfo>();
  ctrl->m_lblTitle = modes_scene::Label(obj, "lblTitle", {0, 40, 0});
  ctrl->m_lblRank = modes_scene::Label(obj, "lblRank", {-60, 0, 0});
  ctrl->m_lblMatchCount = modes_scene::Label(obj, "lblMatchCount", {60, 0, 0});
  engine::SceneObject* mark = modes_scene::Node(obj, "newSeason", {0, -40, 0});
  mark->SetActive(false);
  ctrl->m_newSeason = mark;
  ctrl->m_btnShotcut = modes_scene::Node(obj, "btnShotcut", {0, -40, 0});
  return ctrl;
}
