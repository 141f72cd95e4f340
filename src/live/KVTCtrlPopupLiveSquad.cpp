#include "live/KVTCtrlPopupLiveSquad.h"

#include <algorithm>
#include <span>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace text = engine::text;
using P = eKVTMSGPlayer;

namespace {

void Toast(const std::u16string& key) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(key));
}
void Toast(int number) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(number));
}

const CPlayer* CardAt(int index) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || index < 0) return nullptr;
  const auto& list = club->m_cMyPlayerList.cPlayer;
  return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

void sTempTactics::CopyTo(const sTempTactics& temp, bool bUseFMT) {
  Initialize();
  m_iStrategyAttack = temp.m_iStrategyAttack;
  m_iStrategyDefense = temp.m_iStrategyDefense;
  m_iChangeCount = temp.m_iChangeCount;
  m_listFMT = bUseFMT ? KVTCardManager::m_listFMT : temp.m_listFMT;
  m_listChagnedID = temp.m_listChagnedID;
  m_RoleID = temp.m_RoleID;
}

bool sTempTactics::IsChanged(int32_t id) const {
  return std::find(m_listChagnedID.begin(), m_listChagnedID.end(), id) != m_listChagnedID.end();
}

int KVTCtrlPopupLiveSquad::SlotOf(int index) {
  const auto& fmt = KVTCardManager::m_listFMT;
  return index >= 0 && static_cast<size_t>(index) < fmt.size() ? fmt[static_cast<size_t>(index)] : kNoSlot + 1;
}
int32_t KVTCtrlPopupLiveSquad::IdOf(int index) {
  const CPlayer* card = CardAt(index);
  return card ? card->GetInt(P::ID) : 0;
}
bool KVTCtrlPopupLiveSquad::IsKeeper(int index) {
  const CPlayer* card = CardAt(index);
  return card && card->GetInt(P::Position) == 0;
}

KVTCtrlPopupLiveSquad::KVTCtrlPopupLiveSquad() {
  // The live screen's squad button opens and closes the popup by name.
  Handle("SetPopup", &KVTCtrlPopupLiveSquad::SetPopup);
  Handle("OnClickExit", &KVTCtrlPopupLiveSquad::OnClickExit);
}

void KVTCtrlPopupLiveSquad::OnCreate() {
  m_kSrcTactics.Initialize();
  m_kDestTactics.Initialize();
}

void KVTCtrlPopupLiveSquad::SetPopup() {
  sceneObject()->SetActive(true);
  if (!m_bCopyTempSquad) {
    m_kSrcTactics.Initialize();
    const KVT_TACTICS& mine = KVTLiveTeam::m_pkTeamData[0].kTactics;
    m_kSrcTactics.m_iStrategyAttack = mine.iAttackStyle;
    m_kSrcTactics.m_iStrategyDefense = mine.iDefenseStyle;
    if (const KVTLiveManager* live = KVTLiveManager::inst()) m_kSrcTactics.m_RoleID = live->m_cLiveInfo.m_MyRoleID;
    m_kSrcTactics.m_listFMT = KVTCardManager::m_listFMT;
    m_bCopyTempSquad = true;
  }
  m_kDestTactics.Initialize();
  m_kDestTactics.CopyTo(m_kSrcTactics, false);
  OnClickStrategyAttack(m_kDestTactics.m_iStrategyAttack);
  OnClickStrategyDefense(m_kDestTactics.m_iStrategyDefense);
  m_iSrc = m_iDest = -1;
  ShowCount();
}

void KVTCtrlPopupLiveSquad::ShowCount() {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (m_lblChangeCount)
    m_lblChangeCount->text = text::Format(dm ? dm->GetString(u"live", u"swapCount") : std::u16string{u"{0}"},
                                          m_kDestTactics.m_iChangeCount);
}

void KVTCtrlPopupLiveSquad::OnClickExit() {
  if (m_bCopyTempSquad) KVTCardManager::m_listFMT = m_kSrcTactics.m_listFMT;
  m_iSrc = m_iDest = -1;
  KVTCardManager::m_bChangedLineup = false;
  sceneObject()->SetActive(false);
}

void KVTCtrlPopupLiveSquad::OnClickStrategyAttack(int idx) {
  m_kDestTactics.m_iStrategyAttack = idx;
  for (int k = 0; k < 5; ++k) m_toogleAttack[static_cast<size_t>(k)] = k == idx;
}

void KVTCtrlPopupLiveSquad::OnClickStrategyDefense(int idx) {
  m_kDestTactics.m_iStrategyDefense = idx;
  for (int k = 0; k < 5; ++k) m_toogleDefense[static_cast<size_t>(k)] = k == idx;
}

eKVTRollPos KVTCtrlPopupLiveSquad::GetRollPos(int32_t playerID) const {
  for (size_t r = 0; r < m_kDestTactics.m_RoleID.size(); ++r)
    if (m_kDestTactics.m_RoleID[r] == playerID) return static_cast<eKVTRollPos>(r);
  return static_cast<eKVTRollPos>(-1);
}

void KVTCtrlPopupLiveSquad::OnClickCard(int index) {
  if (index == m_iSrc) return;
  m_iSrc = index;
  m_iDest = -1;
}

void KVTCtrlPopupLiveSquad::OnClickField() { m_iSrc = -1; }

bool KVTCtrlPopupLiveSquad::IsSwapEnable() {
  const int a = SlotOf(m_iSrc), b = SlotOf(m_iDest);
  bool ok = false;
  if (a >= kBench && b >= kBench) {
    ok = true;
  } else if (IsKeeper(m_iSrc)) {
    ok = IsKeeper(m_iDest) || (a != 0 && b == 0);
  } else {
    ok = !IsKeeper(m_iDest) || (b != 0 && a >= kBench);
  }
  if (!ok) Toast(u"impossible");
  return ok;
}

void KVTCtrlPopupLiveSquad::OnSwapCard(int index) {
  if (m_iSrc < 0) {
    m_iSrc = index;
    m_iDest = -1;
    return;
  }
  m_iDest = index == m_iSrc ? -1 : index;
  if (m_iDest >= 0 && IsSwapEnable()) {
    const int a = SlotOf(m_iSrc), b = SlotOf(m_iDest);
    if (a < kBench && b < kBench) {
      Exchange(a, b);
    } else if (m_kDestTactics.m_iChangeCount <= 0) {
      Toast(u"impossible");
    } else if (a >= kBench && b >= kBench) {
      // two substitutes: nothing
    } else {
      const int32_t s = IdOf(m_iSrc), d = IdOf(m_iDest);
      if (!m_kDestTactics.IsChanged(s) && !m_kDestTactics.IsChanged(d)) {
        const int32_t incoming = a >= kBench ? s : d;
        const int32_t outgoing = a >= kBench ? d : s;
        --m_kDestTactics.m_iChangeCount;
        ShowCount();
        m_kDestTactics.m_mSwapIndex[incoming] = outgoing;
        m_kDestTactics.m_listChagnedID.push_back(outgoing);
        m_kDestTactics.m_listChagnedID.push_back(incoming);
        Exchange(a, b);
      }
    }
  }
  m_iSrc = m_iDest = -1;
}

void KVTCtrlPopupLiveSquad::Exchange(int a, int b) {
  if (a >= kBench || b >= kBench) {
    const int32_t s = IdOf(m_iSrc), d = IdOf(m_iDest);
    for (int32_t& holder : m_kDestTactics.m_RoleID) {
      if (holder == s) holder = d;
      else if (holder == d) holder = s;
    }
  }
  auto& fmt = KVTCardManager::m_listFMT;
  std::swap(fmt[static_cast<size_t>(m_iSrc)], fmt[static_cast<size_t>(m_iDest)]);
}

void KVTCtrlPopupLiveSquad::OnMoveField(int slot) {
  if (m_iSrc < 0) return;
  if (IsKeeper(m_iSrc)) {
    Toast(u"impossible");
  } else if (SlotOf(m_iSrc) < kBench && slot >= 0 && slot < kBench) {
    KVTCardManager::ChagneFMT(m_iSrc, slot);
  }
  m_iSrc = m_iDest = -1;
}

void KVTCtrlPopupLiveSquad::OnClickApply() {
  KVT_TACTICS& mine = KVTLiveTeam::m_pkTeamData[0].kTactics;
  mine.iAttackStyle = m_kDestTactics.m_iStrategyAttack;
  mine.iDefenseStyle = m_kDestTactics.m_iStrategyDefense;
  if (KVTLiveManager* live = KVTLiveManager::inst()) {
    auto& info = live->m_cLiveInfo;
    for (const auto& [incoming, outgoing] : m_kDestTactics.m_mSwapIndex) {
      int in = -1, out = -1;
      for (int k = 0; k < KVTLiveTeam::kTeamSize && static_cast<size_t>(k) < info.allPlayerModel.size(); ++k) {
        const KVTLivePlayer* model = info.allPlayerModel[static_cast<size_t>(k)].Get();
        if (!model) continue;
        if (model->m_iPlayerID == incoming) in = k;
        if (model->m_iPlayerID == outgoing) out = k;
      }
      if (in < 0 || out < 0) {
        engine::Log::Warning("Live squad: a substituted player has no model; the substitution is not shown");
        continue;
      }
      KVTLivePlayer* inModel = info.allPlayerModel[static_cast<size_t>(in)].Get();
      KVTLivePlayer* outModel = info.allPlayerModel[static_cast<size_t>(out)].Get();
      std::swap(inModel->m_iIndex, outModel->m_iIndex);
      std::swap(info.allPlayerIndex[static_cast<size_t>(in)], info.allPlayerIndex[static_cast<size_t>(out)]);
    }
  }
  ChangePersonalTactics();
  m_kSrcTactics.CopyTo(m_kDestTactics, true);
  Toast(82);
  OnClickExit();
}

void KVTCtrlPopupLiveSquad::ChangePersonalTactics() {
  KVTLiveManager* live = KVTLiveManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!live || !club) return;
  auto& info = live->m_cLiveInfo;
  KVTLiveTeam::STRUCT_TEAM& team = KVTLiveTeam::m_pkTeamData[0];
  std::array<int32_t, 9> licence{};
  for (size_t i = 0; i < info.listMyPlayer.size() && i < team.krgPlayerList.size(); ++i) {
    if (!info.listMyPlayer[i]) continue;
    for (size_t r = 0; r < 9; ++r)
      if (m_kDestTactics.m_RoleID[r] == info.listMyPlayer[i]->GetInt(P::ID)) licence[r] = team.krgPlayerList[i].iLicenseID;
  }
  STRUCT_SET_PIECE& sp = team.kTactics.kSetPiece;
  sp.iCaptain = licence[0];
  sp.iTargeter = licence[1];
  sp.iPlayMaker = licence[2];
  sp.iThrowerLeft = licence[3];
  sp.iThrowerRight = licence[4];
  sp.iFreeKickerLeft = licence[5];
  sp.iFreeKickerRight = licence[6];
  sp.iCornerKickerLeft = licence[7];
  sp.iCornerKickerRight = licence[8];
  const auto& clubList = club->m_cMyPlayerList.cPlayer;
  for (size_t j = 0; j < info.listMyPlayer.size(); ++j) {
    const auto it = std::find(clubList.begin(), clubList.end(), info.listMyPlayer[j]);
    if (it == clubList.end()) continue;
    const int slot = SlotOf(static_cast<int>(it - clubList.begin()));
    if (slot > kNoSlot || slot < 0) continue;
    const KVTLiveTeam::Cell cell = KVTLiveTeam::CellOf(slot);
    const int32_t e = j < info.allPlayerIndex.size() ? info.allPlayerIndex[j] : -1;
    if (e < 0 || e >= KVTLiveTeam::kTeamSize) continue;
    STRUCT_PLAYER_INSTRUCTION& ins = team.kTactics.krgPlayer[static_cast<size_t>(e)];
    ins.kPosition = {cell.x, cell.y};
    ins.kOverlap = {cell.x, cell.y == 0 ? 0 : cell.y - 1};
    team.krgPlayerList[static_cast<size_t>(e)].iFormation = slot;
    KVTLiveTeam::MakePersonalTactics(team.kTactics.iAttackStyle, team.kTactics.iDefenseStyle, *info.listMyPlayer[j],
                                     ins);
    KVTLiveTeam::MakePersonalSetPiece(std::span<int32_t, 6>(ins.byrgPersonalSetPiece), cell.x, cell.y);
  }
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  KVTLiveTeam::MakeStat({&info.listMyPlayer, &opp.listPlayer}, {&club->m_cMyClubInfo, &opp.cClubInfo}, opp.eMatchType,
                        opp.iLevel);
  live->SetTataicsData(0, team.kTactics);
  live->SetTataicsData(1, KVTLiveTeam::m_pkTeamData[1].kTactics);
  if (bChangePersonalTactics) {
    Toast(81);
    bChangePersonalTactics = false;
  }
}

void KVTCtrlPopupLiveSquad::OnUpdatePersonalTactics() {
  bChangePersonalTactics = true;
  ChangePersonalTactics();
}

void KVTCtrlPopupLiveSquad::OnClickSave() {
  std::vector<int32_t> ids, slots;
  for (int slot = 0; slot <= 32 && ids.size() < 18; ++slot)
    for (size_t i = 0; i < KVTCardManager::m_listFMT.size(); ++i)
      if (KVTCardManager::m_listFMT[i] == slot) {
        ids.push_back(IdOf(static_cast<int>(i)));
        slots.push_back(slot);
        break;
      }
  OnClickApply();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (ids.size() == 18) {
    Toast(u"save");
    if (KVTWebServer* ws = KVTWebServer::inst())
      ws->RequestWebServerSaveSquad(ids, slots, m_kDestTactics.m_iStrategyAttack, m_kDestTactics.m_iStrategyDefense,
                                    std::vector<int32_t>(m_kDestTactics.m_RoleID.begin(), m_kDestTactics.m_RoleID.end()));
  } else if (cm) {
    cm->ActiveMessage(u"Error : Invalid Squad...");
  }
  KVTCardManager::bChangedJustProperty = true;
}

KVTCtrl* KVTCtrlPopupLiveSquad::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupLiveSquad>();
  popup->m_lblChangeCount = kvt::club::MakeLabel(root, "lblChangeCount", 0, 250);
  kvt::club::MakeButton(root, root, "btnApply", "OnClickApply", -150, -250);
  kvt::club::MakeButton(root, root, "btnSave", "OnClickSave", 150, -250);
  return popup;
}
