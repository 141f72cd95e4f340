/*
 * Writes a snapshot of the match state, together with both clubs' names and emblems, to the score
 * board's labels. The user's side comes from the club manager and the opponent's from the shared
 * live team data, so that data must be filled before the board is.
 */
#include "live/KVTCtrlScore.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveTeam.h"

namespace {
// A label that is not set is skipped, so a partly built board can still be filled.
void Set(const engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

void KVTCtrlScore::SetOpponentEmblem(KVTCtrlEmblem& emblem) {
  const auto& opponent = KVTLiveTeam::Opponent();
  if (opponent.eMatchType == eKVTMatchType::AMatch)
    emblem.SetEmblemOther(eEmblemPart::BG, engine::text::ToUtf8(engine::text::Format(u"{0}", opponent.iClubID)), true);
  else
    emblem.SetEmblem(opponent.cClubInfo.GetInt(eKVTMSGClubInfo::TeamEmblem));
}

void KVTCtrlScore::SetData(const sGameState& state) {
  const auto& opponent = KVTLiveTeam::Opponent();
  // Without a club manager the user's emblem and name keep what they showed before.
  if (KVTClubManager* club = KVTClubManager::inst()) {
    if (m_ctrlEmblem[0]) m_ctrlEmblem[0]->SetEmblem(club->GetTeamEmblem());
    Set(m_lblName[0], club->GetClubName());
  }
  if (m_ctrlEmblem[1]) SetOpponentEmblem(*m_ctrlEmblem[1]);
  Set(m_lblName[1], opponent.cClubInfo.GetText(eKVTMSGClubInfo::Name));
  // The engine's score order is the reverse of the board's: iScore {2, 1} shows 1 for the user and
  // 2 for the opponent.
  Set(m_lblScore[0], engine::text::Format(u"{0}", state.iScore[1]));
  Set(m_lblScore[1], engine::text::Format(u"{0}", state.iScore[0]));
  std::u16string half;
  if (KVTDataManager* dm = KVTDataManager::inst()) half = dm->GetString(u"match", state.bSecondHalf ? u"secondhalf" : u"firsthalf");
  Set(m_lblTime1, engine::text::Format(u"{0}", half));
  // Both parts are padded to two digits, so minute 7, second 5 reads 07:05.
  Set(m_lblTime2, engine::text::Format(u"{0:D2}:{1:D2}", state.iMin, state.iSec));
}

KVTCtrlScore* KVTCtrlScore::Build(engine::World& world, engine::SceneObject* parent) {
  engine::SceneObject* obj = world.CreateObject("Score", parent);
  auto* score = obj->AddComponent<KVTCtrlScore>();
  auto label = [&](const char* name) { return world.CreateObject(name, obj)->AddComponent<engine::ui::TextLabel>(); };
  score->m_ctrlEmblem = {KVTCtrlEmblem::Build(obj, "ctrlEmblem0", 64), KVTCtrlEmblem::Build(obj, "ctrlEmblem1", 64)};
  score->m_lblName = {label("lblName0"), label("lblName1")};
  score->m_lblScore = {label("lblScore0"), label("lblScore1")};
  score->m_lblTime1 = label("lblTime1");
  score->m_lblTime2 = label("lblTime2");
  return score;
}
