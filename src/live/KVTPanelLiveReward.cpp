/*
 * Runs the reward pick as a chain of routines. OnShow clears the last showing's state and starts
 * BeginReward, which fills the three slots from the held match result and then either picks at
 * once (auto mode) or counts down to a random pick. Each pick, by user or routine, goes through
 * OnClickReward, which sends the request and starts BeginEffectScene_Result to wait for the
 * answer. The server's reply comes in through OnSeccessReceiveItem, whose bSuccessResult releases
 * the waiting routines. m_iCount, the number of picks on this showing, decides whether one more is
 * offered.
 */
#include "live/KVTPanelLiveReward.h"

#include <memory>
#include <string>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"

namespace text = engine::text;
using MR = eKVTMSGMatchResult;

namespace {

constexpr int kMatchResultSPBuff = 3;  // event buff: more SP from match results
constexpr int kSPBuff = 10001;         // association buff: the stadium's SP bonus

void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}
void ShowView(const engine::Ref<KVTCtrl>& view, bool shown) {
  if (KVTCtrl* v = view.Get()) v->sceneObject()->SetActive(shown);
}
bool Shown(const engine::Ref<engine::SceneObject>& obj) { return obj && obj->IsActive(); }

// Does nothing when the view is gone or no hook is installed, so the screen still runs without
// reward drawing.
void FillReward(const engine::Ref<KVTCtrl>& view, const CReceiveItem& item) {
  if (KVTCtrl* v = view.Get(); v && KVTLiveRewardHooks::SetReceiveItem) KVTLiveRewardHooks::SetReceiveItem(v, item);
}

// A reward view as the shop and events subsystem makes it; a bare control without it.
KVTCtrl* MakeRewardView(engine::SceneObject* root, const std::string& name) {
  // A hook that returns null also falls through to the bare control below.
  if (KVTLiveRewardHooks::MakeRewardItem)
    if (KVTCtrl* view = KVTLiveRewardHooks::MakeRewardItem(root, name)) return view;
  return root->world().CreateObject(name, root)->AddComponent<KVTCtrl>();
}

bool AutoOn() {
  const KVTLiveManager* live = KVTLiveManager::inst();
  return live && live->IsAutoEnable();
}

std::u16string Label(std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(u"label", key) : std::u16string{};
}

}  // namespace

// The buttons and the price confirmation name their handlers by these strings, so a rename here
// must be matched in Build and in OnClickPopupOneMore.
KVTPanelLiveReward::KVTPanelLiveReward() {
  Handle("OnClickReward0", &KVTPanelLiveReward::OnClickReward0);
  Handle("OnClickReward1", &KVTPanelLiveReward::OnClickReward1);
  Handle("OnClickReward2", &KVTPanelLiveReward::OnClickReward2);
  Handle("OnClickPopupOneMore", &KVTPanelLiveReward::OnClickPopupOneMore);
  Handle("OnClickOneMore", &KVTPanelLiveReward::OnClickOneMore);
  Handle("OnClickExit", &KVTPanelLiveReward::OnClickExit);
}

void KVTPanelLiveReward::OnShow() {
  KVTPanel::OnShow();
  if (KVTCtrlManager* cm = KVTCtrlManager::inst(); cm && cm->IsShown(eCtrl::PopupChatting))
    cm->SetShown(eCtrl::PopupChatting, false);
  // The panel can be shown again, so the pick state starts over; a leftover m_iCount would
  // withhold the "one more" offer.
  m_iRewardIndex = -1;
  m_iCount = 0;
  m_introPlays = 0;
  m_bWayOut = false;
  Show(m_btnOneMore, false);
  Show(m_btnExit, false);
  if (m_lblSelect) m_lblSelect->sceneObject()->SetActive(false);
  // The backs must start hidden: BeginReward takes the first back being active as the sign that
  // the intro has run.
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<size_t>(k);
    ShowView(m_trmPreviewItem[i], false);
    ShowView(m_pfRewardItem[i], false);
    Show(m_btnRewardBack[i], false);
    Show(m_trmSelectAssistPanel[i], false);
  }
  kvt::shell::HideAllBuffs();
  if (const KVTClubManager* club = KVTClubManager::inst()) {
    kvt::shell::ShowEventBuffIfActive(kMatchResultSPBuff, 0.0f);
    // The association buff is shown only for a level above 0.
    if (const int level = club->IsEnableAssosiationBuff_SP(); level > 0) kvt::shell::ShowAssosiationBuff(kSPBuff, level, 0.3f);
  }
  StartRoutine(BeginReward(), "BeginReward");
}

void KVTPanelLiveReward::PlayIntro() {
  ++m_introPlays;
  for (int k = 0; k < kSlots; ++k) {
    Show(m_btnRewardBack[static_cast<size_t>(k)], true);
    Show(m_trmSelectAssistPanel[static_cast<size_t>(k)], true);
  }
}

// Without a held result the slots are filled with zeros and the pick goes on, since what is
// granted comes from the server's reply and not from these columns.
engine::Routine KVTPanelLiveReward::BeginReward() {
  float time = 0;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* loading = cm->GetCtrl<KVTCtrlLoading>(eCtrl::Loading)) loading->LoadingCloseForce();
  const auto& held = KVTLiveManager::cMatchResultList;
  const CMatchResult* result = held ? held->First() : nullptr;
  if (!result) engine::Log::Warning("Reward pick: no match result is held; the cards hold no rewards");
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<size_t>(k);
    // Each slot's columns lie 4 after the previous slot's, so for slot 2 the item id is read from
    // RewardItem0 + 8.
    auto col = [&](MR c) { return result ? result->GetInt(static_cast<int32_t>(c) + 4 * k) : 0; };
    if (KVTCtrl* preview = m_trmPreviewItem[i].Get(); preview && KVTLiveRewardHooks::SetPreviewItem)
      KVTLiveRewardHooks::SetPreviewItem(preview, col(MR::RewardItemType0), MaterialReward3D);
    CReceiveItem item;
    item.SetInt(eKVTMSGReceiveItem::ItemID, col(MR::RewardItem0));
    item.SetInt(eKVTMSGReceiveItem::Count, col(MR::RewardItemCount0));
    item.SetInt(eKVTMSGReceiveItem::Param, col(MR::RewardItemParam0));
    FillReward(m_pfRewardItem[i], item);
  }
  if (AutoOn()) {
    // The flag marks the pick as the routine's own, so OnClickReward doesn't stop the routine it
    // is being called from.
    m_bRoutinePick = true;
    OnClickReward(engine::Random::Range(0, kSlots));
    m_bRoutinePick = false;
    time = 0;
    while (true) {
      // Switching auto mode off during the wait ends the routine without leaving, and the exit is
      // then up to the user.
      if (!AutoOn()) co_return;
      // Both conditions must hold: a reply after 1 s leaves at about 3 s, a reply after 5 s leaves
      // at about 5 s.
      if (time >= kAutoLeaveSeconds && bSuccessResult) break;
      co_await engine::WaitFrame{};
      time += world().time().deltaTime;
    }
    OnClickExit();
    co_return;
  }
  PlayIntro();
  while (!Shown(m_btnRewardBack[0])) {
    co_await engine::WaitFrame{};
    time += world().time().deltaTime;
    // Plays the intro again after each further 3 s in which the first back hasn't become active.
    if (time > 3.0f) {
      PlayIntro();
      time = 0;
    }
  }
  if (m_lblSelect) m_lblSelect->sceneObject()->SetActive(true);
  time = 0;
  const std::u16string prompt = Label(u"e32");
  while (time < kPickSeconds) {
    // Runs from 9 down to 0: at 0.5 s it shows 9, at 9.5 s it shows 0, and the loop ends before it
    // could go negative.
    if (m_lblSelect) m_lblSelect->text = text::Format(u"{0}.. ({1})", prompt, 9 - static_cast<int>(time));
    co_await engine::WaitFrame{};
    time += world().time().deltaTime;
  }
  m_bRoutinePick = true;
  OnClickReward(engine::Random::Range(0, kSlots));
  m_bRoutinePick = false;
}

// The common path of all picks; an index outside 0 to 2 is ignored before any state changes.
void KVTPanelLiveReward::OnClickReward(int idx) {
  if (idx < 0 || idx >= kSlots) return;
  // A user's pick ends the countdown, which would otherwise make a second, random pick. In auto
  // mode the routine must live on, because it also leaves the screen.
  if (!AutoOn() && !m_bRoutinePick) StopRoutine("BeginReward");
  m_iRewardIndex = idx;
  if (m_lblSelect) m_lblSelect->sceneObject()->SetActive(false);
  for (auto& hint : m_trmSelectAssistPanel) Show(hint, false);
  ++m_iCount;
  // Cleared before the request goes out, or the success of an earlier pick would end the new wait
  // at once.
  bSuccessResult = false;
  m_bWayOut = false;
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerMatchReward(opp.eMatchType, opp.iClubID, idx);
  StartRoutine(BeginEffectScene_Result(), "BeginEffectScene_Result");
}

// Hides all the backs first, so that no other card can be pressed while the answer is pending.
engine::Routine KVTPanelLiveReward::BeginEffectScene_Result() {
  for (auto& back : m_btnRewardBack) Show(back, false);
  bool seen = false;
  int gone = 0;
  while (!bSuccessResult) {
    // The request counts as answered only after it has been seen pending and then found missing on
    // two checks in a row. The extra frame gives the items time to arrive; if they do,
    // bSuccessResult ends the loop first.
    if (KVTWebServer::IsExistSameMessage(eKVTMessage::MatchReward)) {
      seen = true;
      gone = 0;
    } else if (seen && ++gone > 1) {
      // Answered without the items: the server may still have granted the pick.
      engine::Log::Warning("Reward pick: \"MatchReward\" was answered without the items; only the exit is offered");
      // Also makes OnClickPopupOneMore and OnClickOneMore refuse, so a confirmation already open
      // can't lead to another pick.
      m_bWayOut = true;
      Show(m_btnOneMore, false);
      Show(m_btnExit, true);
      co_return;
    }
    co_await engine::WaitFrame{};
  }
  if (auto* audio = Kavetor::KVTAudioManager::inst()) audio->PlayAudioClip(Kavetor::eKVTAudioClip::GetEnd, 1.0f, 1.0f);
  co_await engine::WaitSeconds{1.0f};
}

// Reveals the picked slot with the received items, each set into that same view in turn.
void KVTPanelLiveReward::OnSeccessReceiveItem(const CReceiveItemList& cReceiveItemList) {
  if (m_iRewardIndex >= 0 && m_iRewardIndex < kSlots) {
    const engine::Ref<KVTCtrl>& slot = m_pfRewardItem[static_cast<size_t>(m_iRewardIndex)];
    ShowView(slot, true);
    for (const CReceiveItem& item : cReceiveItemList.cReceiveItem) FillReward(slot, item);
  }
  // True after the first pick only: the second raises m_iCount to 2 and leaves just the exit.
  Show(m_btnOneMore, m_iCount == 1);
  Show(m_btnExit, true);
  // Set last, once the buttons are in place, since it lets BeginEffectScene_Result and the
  // auto-mode wait go on.
  bSuccessResult = true;
}

void KVTPanelLiveReward::OnFailedReceiveItem() { OnClickExit(); }

// Opens the price confirmation only; the cards are turned back in OnClickOneMore, which is passed
// by name as the handler.
void KVTPanelLiveReward::OnClickPopupOneMore() {
  if (AutoOn() || m_bWayOut || m_iCount != 1) return;
  if (!KVTLiveRewardHooks::OpenPriceGP) {
    engine::Log::Warning("Reward pick: no GP price confirmation to open");
    return;
  }
  KVTLiveRewardHooks::OpenPriceGP(this, Label(u"e124"), Label(u"e125"), kOneMorePrice, "OnClickOneMore");
}

// Checks the state again, as it may have changed while the confirmation was open. Nothing is sent
// here: the request goes out with the next card, which also raises m_iCount to 2. No countdown
// runs this time, so the prompt has no number.
void KVTPanelLiveReward::OnClickOneMore() {
  if (m_bWayOut || m_iCount != 1) return;
  if (m_lblSelect) {
    m_lblSelect->sceneObject()->SetActive(true);
    m_lblSelect->text = text::Format(u"{0}", Label(u"e32"));
  }
  Show(m_btnOneMore, false);
  Show(m_btnExit, false);
  for (int k = 0; k < kSlots; ++k) {
    // The card already taken stays revealed: after a first pick of 1, only 0 and 2 can be chosen.
    if (k == m_iRewardIndex) continue;
    Show(m_btnRewardBack[static_cast<size_t>(k)], true);
    Show(m_trmSelectAssistPanel[static_cast<size_t>(k)], true);
  }
}

// Leaves by way of the shared back button, so this exit follows the same path as a press on it.
void KVTPanelLiveReward::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* back = cm->GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton)) back->OnClickBack();
}

KVTPanel* KVTPanelLiveReward::Build(engine::SceneObject* root) {
  using kvt::club::MakeButton;
  using kvt::club::MakeLabel;
  engine::World& world = root->world();
  auto* screen = root->AddComponent<KVTPanelLiveReward>();
  const char* picks[kSlots] = {"OnClickReward0", "OnClickReward1", "OnClickReward2"};
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<size_t>(k);
    const std::string n = std::to_string(k);
    // Places the cards at x = -300, 0 and 300.
    const float x = -300.0f + 300.0f * static_cast<float>(k);
    screen->m_trmPreviewItem[i] = MakeRewardView(root, "Preview" + n);
    screen->m_pfRewardItem[i] = MakeRewardView(root, "Reward" + n);
    screen->m_btnRewardBack[i] = MakeButton(root, root, "RewardBack" + n, picks[k], x, 0, 200, 300);
    screen->m_trmSelectAssistPanel[i] = world.CreateObject("SelectAssist" + n, root);
  }
  for (int m = 0; m < kPreviewMaterials; ++m)
    screen->MaterialReward3D.push_back(std::make_shared<engine::Material>("MaterialReward3D" + std::to_string(m)));
  screen->m_lblSelect = MakeLabel(root, "lblSelect", 0, 250);
  screen->m_btnOneMore = MakeButton(root, root, "btnOneMore", "OnClickPopupOneMore", -150, -250);
  screen->m_btnExit = MakeButton(root, root, "btnExit", "OnClickExit", 150, -250);
  return screen;
}
