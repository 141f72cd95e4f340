/*
 * Drives a live match through stages that each rely on what the one before left behind.
 * BeginLiveMode fills m_cLiveInfo and the shared opponent record, uploads both teams, then waits
 * frame by frame on m_bAwaitingStart, which MatchStart clears when the server accepts.
 * SetEnableLive creates the engine instance and sets m_bEnableMatch, without which FixedTick does
 * nothing. EndLiveMode undoes these steps and also serves a failed start. Lookups by engine index
 * go through allPlayerIndex, because substitutions can part a model's position from the engine
 * index it shows.
 */
#include "live/KVTLiveManager.h"

#include <algorithm>
#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveState.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlAuto.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {
using P = eKVTMSGPlayer;
constexpr int kModels = KVTLiveEngine::kMatchPlayers;
constexpr int kTeam = KVTLiveEngine::kTeamPlayers;
}  // namespace

// The nine role ids are read from consecutive club fields beginning at Captain, so this relies on
// the order of eKVTMSGClubInfo. Without a club manager they are all 0.
void KVTLiveManager::cLiveInfoSaved::Initialize() {
  for (int i = 0; i < kModels; ++i) allPlayerIndex[static_cast<size_t>(i)] = i;
  listMyPlayer.clear();
  const CClubInfo* club = KVTClubManager::HasInstance() ? &KVTClubManager::inst()->m_cMyClubInfo : nullptr;
  for (int r = 0; r < 9; ++r)
    m_MyRoleID[static_cast<size_t>(r)] =
        club ? club->GetInt(CClubInfo::Index(eKVTMSGClubInfo::Captain) + r) : 0;
}

// These settings are static and outlive the manager object, so a new run in the same process would
// otherwise start with the values of the last one.
void KVTLiveManager::ResetClassSettings() {
  m_fGameSpeed = 1.0f;
  m_fAnimSpeed = 0.0f;
  m_fAccumtime = 0.0f;
  m_iUniformSets = {};
  m_bEnableMatch = false;
  cMatchResultList.reset();
  m_curCameraType = eLiveCamMode::Dynamic1;
  m_curUseQuickview = false;
  m_curNameViewType = 0;
  m_bVibrationAlram = false;
  m_bArcadeEvent = false;
}

void KVTLiveManager::OnCreate() {
  iAnimBaseSpeed = 120;
  m_audioVolume = 1.0f;
  if (m_testRoot) m_testRoot->SetActive(false);
  m_iUniformSets = {};
  m_cLiveInfo = cLiveInfoSaved{};
  if (m_LiveRoot) m_LiveRoot->sceneObject()->SetActive(false);
}

// Covers a manager that goes away in mid-match: the engine instance is destroyed here if
// SetEnableLive(false) has not already done it.
void KVTLiveManager::OnDestroy() {
  if (m_bEnableMatch) {
    KVTLiveMarshalling::Interface_DestroyFootballGame();
    m_bEnableMatch = false;
  }
}

// ---------------------------------------------------------------- the road of a match

engine::Routine KVTLiveManager::BeginLiveMode(eKVTMatchType eMode, CMatchAddStatsList cAddStatsList, CClubInfo cClubInfo,
                                              CPlayerList cPlayerList) {
  // Noted before the panel can change, since a failed start has to return to this screen.
  if (KVTPanelManager* pm = KVTPanelManager::inst()) m_eBeginPanel = pm->GetCurPanel();
  m_bAwaitingStart = false;
  if (!bSceneDivide) {
    if (m_LiveRoot) {
      m_LiveRoot->sceneObject()->SetActive(true);
      m_LiveRoot->EnableCamera(true);
    }
  } else {
    // A root already in the world is used as it is; the builder runs only when none is found.
    if (!world().FindObject("LiveRoot") && m_buildSeparateLiveRoot) m_buildSeparateLiveRoot(world());
    engine::SceneObject* root = world().FindObject("LiveRoot");
    while (!root) {
      co_await engine::WaitFrame{};
      root = world().FindObject("LiveRoot");
    }
    // Once under the manager, the root is found by the path "<manager name>/LiveRoot", which
    // EndLiveMode looks up first.
    root->SetParent(sceneObject());
    root->transform().localPosition = {0, 0, 0};
    root->transform().localScale = {1, 1, 1};
    m_LiveRoot = root->GetComponent<KVTLiveState>();
  }
  SetLiveMode(eMode, cAddStatsList, cClubInfo, cPlayerList);
  // The upload reads the team data, so SetLiveMode has to come first.
  if (!UpdateTeamData()) {
    engine::Log::Error("Live match: the teams could not be uploaded to the match engine; the match is not started");
    PutAwayAfterFailedStart();
    co_return;
  }
  KVTWebServer* server = KVTWebServer::inst();
  if (!server) co_return;
  // The request moves matchStartTime when it is really sent. An unchanged value afterwards is the
  // only sign here that it was dropped, and waiting would then be pointless.
  const float before = server->matchStartTime;
  server->RequestWebServerMatchStart(eMode, KVTLiveTeam::Opponent().iClubID);
  if (server->matchStartTime == before) {
    // Dropped by the 3 s rule: no reply will come.
    engine::Log::Warning("Live match: \"MatchStart\" was not sent again within 3 s; back to the mode screen");
    PutAwayAfterFailedStart();
    co_return;
  }
  // The answer comes through the reply dispatcher: a success calls MatchStart. Once the request
  // has left the slot without one (a refused reply, a negative result, a reply that could not be
  // read), the live match goes back to where it was begun.
  m_bAwaitingStart = true;
  while (m_bAwaitingStart && !KVTWebServer::IsExistSameMessage(eKVTMessage::MatchStart)) co_await engine::WaitFrame{};
  while (m_bAwaitingStart && KVTWebServer::IsExistSameMessage(eKVTMessage::MatchStart)) co_await engine::WaitFrame{};
  // The waits also end when MatchStart or EndLiveMode clears the flag. If it is still set here,
  // the request has left the slot without a success.
  if (m_bAwaitingStart) {
    engine::Log::Warning("Live match: \"MatchStart\" was answered without starting the match; back to the mode screen");
    PutAwayAfterFailedStart();
  }
}

void KVTLiveManager::SetLiveMode(eKVTMatchType eMode, const CMatchAddStatsList& cAddStatsList, const CClubInfo& cClubInfo,
                                 const CPlayerList& cPlayerList) {
  m_cLiveInfo.Initialize();
  KVTClubManager* club = KVTClubManager::inst();
  // Must follow Initialize, which empties this list.
  if (club) club->GetSquadPlayerList(m_cLiveInfo.listMyPlayer);

  // The opponent record is shared and keeps its values between matches, so its player list is
  // cleared below before the new lineup is appended.
  KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  opp.iClubID = cClubInfo.GetInt(eKVTMSGClubInfo::ID);
  opp.iLevel = cClubInfo.GetInt(eKVTMSGClubInfo::Level);
  opp.iCondition = cClubInfo.GetInt(eKVTMSGClubInfo::ConditionPoint);
  opp.iEmblem = cClubInfo.GetInt(eKVTMSGClubInfo::TeamEmblem);
  opp.szName = cClubInfo.GetText(eKVTMSGClubInfo::Name);
  opp.eMatchType = eMode;
  opp.listPlayer.clear();
  opp.cAddStatsList = cAddStatsList;
  opp.cClubInfo = cClubInfo;

  // An Infinity match whose opponent is not an AI falls through to the last branch and uses the
  // cards handed in, as do the match types not named here.
  if (eMode == eKVTMatchType::Infinity && opp.isAI) {
    CreateRandomTeam_Infinity(opp.iLevel, opp.listPlayer);
  } else if (eMode == eKVTMatchType::AMatch) {
    CreateAMatchTeam(cClubInfo, opp.listPlayer);
  } else if (eMode == eKVTMatchType::Arcade) {
    CreateRandomTeam(opp.iLevel, opp.listPlayer);
  } else {
    for (const auto& card : cPlayerList.cPlayer)
      if (card) opp.listPlayer.push_back(card);
  }

  // Stands in when there is no club manager, so MakeTeam gets a valid club pointer in either case.
  // Being static, it also outlives the call.
  static const CClubInfo kNoClub;
  const CClubInfo* myClub = club ? &club->m_cMyClubInfo : &kNoClub;
  KVTLiveTeam::MakeTeam({&m_cLiveInfo.listMyPlayer, &opp.listPlayer}, {myClub, &opp.cClubInfo}, eMode, opp.iLevel);
}

// Sends each side's club, then its tactics, then its players, and stops at the first call whose
// entry point cannot be resolved. The caller then does not ask the server for a match.
bool KVTLiveManager::UpdateTeamData() {
  for (int32_t t = 0; t < 2; ++t) {
    const KVTLiveTeam::STRUCT_TEAM& team = KVTLiveTeam::m_pkTeamData[static_cast<size_t>(t)];
    if (!KVTLiveMarshalling::Interface_SetClubData(t, team.kClub)) return false;
    if (!KVTLiveMarshalling::Interface_SetArticlesData(t, team.kTactics)) return false;
    for (const KVT_PLAYER& p : team.krgPlayerList)
      if (!KVTLiveMarshalling::Interface_SetPRData(t, p)) return false;
  }
  return true;
}

void KVTLiveManager::MatchStart() {
  // Cleared first, so that BeginLiveMode, when next resumed, leaves its waits without treating the
  // start as failed.
  m_bAwaitingStart = false;
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(eKVTPanel::LivePrevious);
  if (m_LiveRoot) m_LiveRoot->InitCamera();
  CreatePlayerModels();
}

// The live root goes away as at the end of a match, and the screen the match was begun from is
// the current one.
void KVTLiveManager::PutAwayAfterFailedStart() {
  // Copied because EndLiveMode resets m_eBeginPanel.
  const std::optional<eKVTPanel> back = m_eBeginPanel;
  EndLiveMode();
  if (back)
    if (KVTPanelManager* pm = KVTPanelManager::inst(); pm && pm->GetCurPanel() != *back) pm->SetCurPanel(*back);
}

void KVTLiveManager::CreatePlayerModels() {
  auto& models = m_cLiveInfo.allPlayerModel;
  std::erase_if(models, [](const engine::Ref<KVTLivePlayer>& m) { return !m; });
  // A root that stays in the scene keeps its models from match to match, so they are made once.
  // With a separate scene the root is new each time and so are they.
  if (!bSceneDivide && !models.empty()) return;
  if (!m_LiveRoot || !m_LiveRoot->m_makePlayer) return;
  models.clear();
  engine::SceneObject* attach =
      m_LiveRoot->m_trmPlayerAttachRoot ? m_LiveRoot->m_trmPlayerAttachRoot.Get() : m_LiveRoot->sceneObject();
  for (int index = 0; index < kModels; ++index) {
    KVTLivePlayer* model = m_LiveRoot->m_makePlayer(attach);
    if (!model) continue;
    // Lines the models up two units apart, so index 3 stands at x = 6, until play places them.
    model->transform().localPosition = {2.0f * static_cast<float>(index), 0, 0};
    model->transform().localAngles = {0, 0, 0};
    // The second argument is the number within the team: with 18 to a team, index 20 becomes 2.
    model->SetBaseInfo(index, index % kTeam);
    model->sceneObject()->SetActive(true);
    models.emplace_back(model);
  }
}

void KVTLiveManager::SetEnableLive(bool bEnable) {
  if (bEnable) {
    KVTLiveMarshalling::Interface_CreateFootballGame();
    KVTLiveState::iHomeAddvantage = 0;
    // The two volumes are factors: 0.5 for live effects and 0.8 for effects give 0.4.
    SetAudioVolume(KVTDataManager::m_fVolumeLiveEffect * KVTDataManager::m_fVolumeEffect);
    SetPlayerCustume();
  } else {
    KVTLiveMarshalling::Interface_DestroyFootballGame();
  }
  // Exactly one listener is switched on: the match's own during play, the 2D one otherwise.
  if (m_audioListener) m_audioListener->SetEnabled(bEnable);
  if (m_audioListener2D) m_audioListener2D->SetEnabled(!bEnable);
  m_bEnableMatch = bEnable;
  m_fGameSpeed = 1.0f;
}

void KVTLiveManager::SetPlayerCustume() {
  const auto& mine = m_cLiveInfo.listMyPlayer;
  const auto& theirs = KVTLiveTeam::Opponent().listPlayer;
  for (int index = 0; index < kModels; ++index) {
    const auto i = static_cast<size_t>(index);
    if (i >= m_cLiveInfo.allPlayerModel.size()) break;
    KVTLivePlayer* model = m_cLiveInfo.allPlayerModel[i].Get();
    if (!model) continue;
    // The user's players fill the first kTeam indices and the opponents the rest. With 18 to a
    // team, model 20 takes card 2 of the opponent's list.
    const bool opponent = index >= kTeam;
    const auto& list = opponent ? theirs : mine;
    const size_t k = opponent ? i - kTeam : i;
    if (k >= list.size() || !list[k]) continue;
    const CPlayer& card = *list[k];
    model->m_iPlayerID = card.GetInt(P::ID);
    const bool keeper = card.GetInt(P::Position) == 0;
    // The uniform index adds 2 for a keeper and 1 for the opponent: 0 is the user's outfield, 1
    // the opponent's outfield, 2 the user's keeper, 3 the opponent's keeper.
    model->SetCustume(KVTGlobal::GetRealPlayerCardName(card.GetText(P::Name), card.GetInt(P::License)),
                      card.GetText(P::Level), static_cast<eKVTPosition>(card.GetInt(P::Position)),
                      card.GetInt(P::License), card.GetInt(P::Height), card.GetInt(P::Weight),
                      m_iUniformSets[static_cast<size_t>((keeper ? 2 : 0) + (opponent ? 1 : 0))]);
  }
}

void KVTLiveManager::FixedTick() {
  // A hidden live root pauses the match too, as the engine's time moves on only through this tick.
  if (!m_bEnableMatch || !m_LiveRoot || !m_LiveRoot->sceneObject()->IsShown()) return;
  m_LiveRoot->UpdateCamera();
  if (m_LiveRoot->m_Ball) m_LiveRoot->m_Ball->UpdateBall();
  // At game speed 1 and base speed 120 this is 1.2, so a fixed step of 0.02 s advances the engine
  // by 0.024 s. Despite its name, m_fAccumtime holds this one step and not a running sum.
  m_fAnimSpeed = m_fGameSpeed * static_cast<float>(iAnimBaseSpeed) * 0.01f;
  m_fAccumtime = m_fAnimSpeed * world().time().fixedDeltaTime;
  KVTLiveMarshalling::Interface_UpdateFootballGame(m_fAccumtime);
}

// Also called after a failed start, when no engine instance was created by SetEnableLive.
void KVTLiveManager::EndLiveMode() {
  SetEnableLive(false);
  m_bAwaitingStart = false;
  m_eBeginPanel.reset();
  if (bSceneDivide) {
    // The first path finds a root that BeginLiveMode has adopted, the second one still standing at
    // the top of the world.
    if (engine::SceneObject* root = world().FindObject(sceneObject()->name() + "/LiveRoot")) world().DestroyAtOnce(root);
    else if (engine::SceneObject* top = world().FindObject("LiveRoot")) world().DestroyAtOnce(top);
    m_LiveRoot.Reset();
    // The models hang below the root and went with it, so their references are dropped as well.
    m_cLiveInfo.allPlayerModel.clear();
  } else if (m_LiveRoot) {
    m_LiveRoot->EnableCamera(false);
    m_LiveRoot->DisableSound();
    m_LiveRoot->sceneObject()->SetActive(false);
  }
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WriteOptionFile();
}

void KVTLiveManager::SetTataicsData(int32_t team, const KVT_TACTICS& tactics) {
  KVTLiveMarshalling::Interface_ArticlesDataChange(team, tactics);
}

// ---------------------------------------------------------------- sounds, names, auto play

void KVTLiveManager::SetAudioVolume(float volume) {
  m_audioVolume = volume;
  for (auto& src : m_audioSrc)
    if (src) src->volume = volume;
}

// Sets the volume back to the common level on each call, so a cut made by an earlier
// PlayAudioSource does not add up with the next.
engine::AudioSource* KVTLiveManager::GetAudioSource(eKVTLiveAudioSource source) {
  const auto i = static_cast<size_t>(source);
  if (i >= m_audioSrc.size() || !m_audioSrc[i]) return nullptr;
  engine::AudioSource* src = m_audioSrc[i].Get();
  src->volume = m_audioVolume;
  return src;
}

void KVTLiveManager::PlayAudioSource(eKVTLiveAudioSource source, float fSubVol) {
  engine::AudioSource* src = GetAudioSource(source);
  if (!src) return;
  // fSubVol is the share taken away: volume 0.8 with 0.25 leaves 0.6. A share above 1 ends at 0
  // and not below.
  src->volume = std::max(0.0f, src->volume - src->volume * fSubVol);
  // A source already sounding is not restarted; it just takes the new volume.
  if (!src->isPlaying()) src->Play();
}

void KVTLiveManager::StopAudioSource(eKVTLiveAudioSource source) {
  engine::AudioSource* src = GetAudioSource(source);
  if (src && src->isPlaying()) src->Stop();
}

void KVTLiveManager::ChangeNameType(int type) {
  // With -1 the type stays as it is and the name cards are merely refreshed.
  if (type != -1) m_curNameViewType = type;
  for (auto& model : m_cLiveInfo.allPlayerModel)
    if (model) model->SetNameCard();
}

void KVTLiveManager::SetAutoEnable(bool bEnable) {
  // The flag is kept even when no overlay exists to show it.
  m_bAutoMatch = bEnable;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* overlay = cm->GetCtrl<KVTCtrlAuto>(eCtrl::PopupAuto)) overlay->SetAutoEnable(bEnable);
}

// ---------------------------------------------------------------- engine indices

int KVTLiveManager::FindPlayerPosition(int32_t engineIndex) const {
  if (engineIndex < 0 || engineIndex >= kModels) {
    engine::Log::Warning("Live match: engine player index " + std::to_string(engineIndex) + " is outside 0 to 35");
    return -1;
  }
  const auto& map = m_cLiveInfo.allPlayerIndex;
  // The map is searched by value: if position 3 holds 14 after a substitution, engine index 14
  // gives 3.
  const auto it = std::find(map.begin(), map.end(), engineIndex);
  return it == map.end() ? -1 : static_cast<int>(it - map.begin());
}

KVTLivePlayer* KVTLiveManager::FindPlayerModel(int32_t engineIndex) const {
  const int pos = FindPlayerPosition(engineIndex);
  // The model list can be shorter than the index map, for example empty before CreatePlayerModels
  // has run.
  if (pos < 0 || pos >= static_cast<int>(m_cLiveInfo.allPlayerModel.size())) return nullptr;
  return m_cLiveInfo.allPlayerModel[static_cast<size_t>(pos)].Get();
}
