/*
 * Shows the match results of one tournament on a fixed set of places. SetPopup checks the index,
 * shows the popup with that tournament's trophy and asks the server for the results; OnSetList
 * handles the reply and spreads the entries over the places by position. A place fills its home
 * side first and adds the away side and scores only if the entry has an opponent. Places without
 * an entry are hidden, and the trophy gives way once the last place has one.
 */
#include "modes/KVTCtrlPopupTourVS.h"

#include <string>

#include "club/KVTCtrlEmblem.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/eKVTTournamentType.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace {

// The stored nation text is parsed to a code first, and the name is then looked up by that code;
// without a data manager the name is empty.
std::u16string NationName(const std::u16string& nation) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetNationCode(KVTGlobal::ParseClubNation(nation)).szName : std::u16string{};
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::u16string& text) {
  if (auto* l = label.Get()) l->text = text;
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  // A part that is not there is skipped, so SetEnable can run on a place that lacks some of its
  // parts.
  if (T* p = part.Get()) p->sceneObject()->SetActive(shown);
}

}  // namespace

void KVTCtrlItemTourVS::SetData(const CTournamentMatchResult& data) {
  using R = eKVTMSGTournamentMatchResult;
  // The home side is filled before the opponent is tested, because the winner's entry carries the
  // winning club there.
  if (auto* e = m_ctrlEmblem[0].Get()) e->SetEmblem(data.GetInt(R::HomeClubEmblem));
  SetText(m_lblName[0], data.GetText(R::HomeClubName));
  SetText(m_lblNation[0], NationName(data.GetText(R::HomeClubNation)));
  // An away club id of 0 means there is no opponent, so the away fields and scores are not read.
  if (data.GetInt(R::AwayClubID) == 0) {  // the winner's place
    SetEnable(true, true);
    return;
  }
  if (auto* e = m_ctrlEmblem[1].Get()) e->SetEmblem(data.GetInt(R::AwayClubEmblem));
  SetText(m_lblName[1], data.GetText(R::AwayClubName));
  SetText(m_lblNation[1], NationName(data.GetText(R::AwayClubNation)));
  SetText(m_lblScore[0], data.GetText(R::HomeScore));
  SetText(m_lblScore[1], data.GetText(R::AwayScore));
  SetEnable(true, false);
}

void KVTCtrlItemTourVS::SetEnable(bool bEnable, bool bWinner) {
  Show(m_lblName[0], bEnable);
  Show(m_lblNation[0], bEnable);
  Show(m_ctrlEmblem[0], bEnable);
  // For the winner's place the away side and both scores are left as they are, neither shown nor
  // hidden.
  if (bWinner) return;
  Show(m_lblName[1], bEnable);
  Show(m_lblNation[1], bEnable);
  Show(m_lblScore[0], bEnable);
  Show(m_lblScore[1], bEnable);
  Show(m_ctrlEmblem[1], bEnable);
}

KVTCtrlPopupTourVS::KVTCtrlPopupTourVS() { Handle("OnClickExit", &KVTCtrlPopupTourVS::OnClickExit); }

void KVTCtrlPopupTourVS::SetPopup(int idx) {
  // Valid indexes are 0 and 1, one per trophy. Anything else returns before the popup is shown or
  // a request is sent.
  if (idx < 0 || idx >= static_cast<int>(m_sprTropy.size())) return;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->SetCollider(sceneObject());
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTournamentMatchResultList(static_cast<eKVTTournamentType>(idx));
  // Exactly one trophy is on afterwards, which also undoes the hiding done by an earlier full
  // list.
  for (size_t t = 0; t < m_sprTropy.size(); ++t) modes_scene::SetShown(m_sprTropy[t].Get(), static_cast<int>(t) == idx);
}

void KVTCtrlPopupTourVS::OnSetList(const CTournamentMatchResultList& list) {
  const auto& entries = list.cTournamentMatchResult;
  // Walks the places, not the entries, so that each place is either filled or hidden; entries past
  // the sixteenth are ignored.
  for (size_t j = 0; j < m_ctrlVSList.size(); ++j) {
    KVTCtrlItemTourVS* place = m_ctrlVSList[j].Get();
    const bool last = j + 1 == m_ctrlVSList.size();
    if (j < entries.size()) {
      if (place) place->SetData(entries[j]);
      // A sixteenth entry means the winner is known, so both trophies are hidden. With 15 entries
      // the trophy from SetPopup stays.
      if (last)
        for (const auto& trophy : m_sprTropy) modes_scene::SetShown(trophy.Get(), false);
    } else if (place) {
      // The last place is hidden as a winner's place, the others with both sides.
      place->SetEnable(false, last);
    }
  }
}

void KVTCtrlPopupTourVS::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupTourVS::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* popup = root->AddComponent<KVTCtrlPopupTourVS>();
  for (int j = 0; j < kPlaces; ++j) {
    // Two lines of eight, 100 apart: j = 9 is column 1 of the lower line, at x -250, y -150.
    engine::SceneObject* o = Node(root, "VS" + std::to_string(j + 1),
                                  {static_cast<float>(-350 + 100 * (j % 8)), static_cast<float>(j < 8 ? 150 : -150), 0});
    auto* place = o->AddComponent<KVTCtrlItemTourVS>();
    // Element 0 must be the home side and 1 the away side, as SetData and SetEnable address the
    // parts by these numbers.
    for (size_t s = 0; s < 2; ++s) {
      const std::string side = s == 0 ? "Home" : "Away";
      place->m_lblName[s] = Label(o, "lblName" + side);
      place->m_lblNation[s] = Label(o, "lblNation" + side);
      place->m_lblScore[s] = Label(o, "lblScore" + side);
      place->m_ctrlEmblem[s] = KVTCtrlEmblem::Build(o, "Emblem" + side, 48);
    }
    popup->m_ctrlVSList[static_cast<size_t>(j)] = place;
  }
  // The positions here are the indexes SetPopup accepts and casts to the tournament type, so the
  // order must follow that enum.
  popup->m_sprTropy[0] = Node(root, "sprTropy512", {0, 0, 0});
  popup->m_sprTropy[1] = Node(root, "sprTropy1024", {0, 0, 0});
  Button(root, root, "btnExit", "OnClickExit", {400, 250, 0});
  return popup;
}
