/*
 * Shows one card of the club's player list in a popup and turns its buttons into server requests.
 * SetDetailData checks the card's index, reads the record and fills the page; the click handlers
 * then act on the copied detail card. Selling and cancelling training first ask for confirmation
 * and continue in OnPopupOK. After a slot change, OnUpdatePopupData waits on m_bIsUpdating, which
 * SetDetailData clears once the new record is in place. CalcTraining runs beside this as a
 * countdown for a card in the training camp.
 */
#include "cards/KVTCtrlPopupDetail.h"

#include <algorithm>
#include <cmath>

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

constexpr int kTrainingCamp = 999;
constexpr int kReserve = 1000;
constexpr int kOpenedMission = 5009;
constexpr int kRenamedMission = 5010;
constexpr int kSkillMission = 5011;
constexpr int kUnsavedLineupMessage = 80;
constexpr int kStorageFull = 171000001;

// Null until the manager exists; the text helpers below then return empty strings.
const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string ClientMessage(std::u16string_view key) { return String(u"clientMsg", key); }
// An empty reference is ignored, so a popup built with fewer widgets can still be filled.
void SetShown(const engine::Ref<SceneObject>& obj, bool shown) {
  if (SceneObject* o = obj.Get()) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
bool CurrentIsCardScreen() {
  const KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
  return pm && pm->GetCurPanel() == eKVTPanel::Player;
}
KVTWebServer* Server() { return KVTWebServer::inst(); }
// A null card counts as kReserve, so callers for whom that matters test the card first, as
// OnClickSell does.
int Slot(const KVTCtrlCard* card) { return card ? static_cast<int>(card->GetFixedFormation()) : kReserve; }

}  // namespace

KVTCtrlPopupDetail::KVTCtrlPopupDetail() {
  // These names must match the messages that Build gives to the buttons; OnPopupOK and
  // OnClickEquipDetach have no button there.
  Handle("OnClickExit", &KVTCtrlPopupDetail::OnClickExit);
  Handle("OnClickNameChange", &KVTCtrlPopupDetail::OnClickNameChange);
  Handle("OnClickLock", &KVTCtrlPopupDetail::OnClickLock);
  Handle("OnClickSell", &KVTCtrlPopupDetail::OnClickSell);
  Handle("OnClickTrainingCancel", &KVTCtrlPopupDetail::OnClickTrainingCancel);
  Handle("OnClickTrainingComplete", &KVTCtrlPopupDetail::OnClickTrainingComplete);
  Handle("OnPopupOK", &KVTCtrlPopupDetail::OnPopupOK);
  Handle("OnClickEquipDetach", &KVTCtrlPopupDetail::OnClickEquipDetach);
}

int KVTCtrlPopupDetail::PlayerID() const {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  // -1 means that there is no detail card yet, and the handlers give up on an id below 0.
  return card ? card->GetID() : -1;
}

void KVTCtrlPopupDetail::SetDetailData(const KVTCtrlCard* card, int panelKind) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!card || card->GetID() < 0 || !club) return;
  const int idx = card->GetIndex();
  const auto& players = club->m_cMyPlayerList.cPlayer;
  // The index may lie outside the present list or point to an empty entry. A refused call leaves
  // the popup and m_bIsUpdating as they were.
  if (idx < 0 || static_cast<size_t>(idx) >= players.size() || !players[static_cast<size_t>(idx)]) return;
  const CPlayer& record = *players[static_cast<size_t>(idx)];
  m_panelKind = panelKind;
  sceneObject()->SetActive(true);
  KVTCtrlCard* detail = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Card");
  if (detail) detail->CopyPlayerData(eDisplayCardType::Detail, idx);

  // The live view shows the tactics page and the apply button; the detail fields keep what they
  // last held.
  m_IsLivePanel = panelKind == 2;
  SetShown(m_ctrlDetail, !m_IsLivePanel);
  SetShown(m_ctrlTactics, m_IsLivePanel);
  SetShown(m_btnApply, m_IsLivePanel);
  if (m_IsLivePanel) {
    // Needed on this early return too, or a waiting OnUpdatePopupData would go on waiting.
    m_bIsUpdating = false;
    return;
  }

  const int license = record.GetInt(eKVTMSGPlayer::License);
  if (engine::ui::TextField* name = m_inpName.Get())
    name->SetValue(KVTGlobal::GetRealPlayerCardName(record.GetText(eKVTMSGPlayer::Name), license));
  if (detail && detail->m_lblPosition) SetText(m_lblPosition, detail->m_lblPosition->text);

  // Reduced to 0 or 1 because it serves as an index into m_btnLock and is flipped with 1 -
  // m_iLock.
  m_iLock = record.GetInt(eKVTMSGPlayer::Locking) != 0 ? 1 : 0;
  // Taken from the card passed in, not from the copy; when set, it blocks both trading and
  // selling.
  m_iInterLock = card->m_bSubLineup ? 1 : 0;
  for (int i = 0; i < 2; ++i) SetShown(m_btnLock[static_cast<size_t>(i)], i == m_iLock);

  // The clamp keeps the grade usable as an index into the name and experience tables.
  const int grade = std::clamp(record.GetInt(eKVTMSGPlayer::Grade), 0, 6);
  const int gradeExp = record.GetInt(eKVTMSGPlayer::GradeExp);
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  SetText(m_lblGrade, KVTGlobal::m_szGradeName[static_cast<size_t>(grade)]);
  if (engine::ui::TextLabel* l = m_lblGrade.Get(); l && cards) l->color = KVTCardManager::ColorAt(cards->m_GradeColor, grade);
  // A need of 0 stands for the last grade: "MAX" and a full bar. Otherwise 30 of 120 shows
  // "30/120" and a bar at about a quarter.
  const int need = KVTGlobal::m_gradeExp[static_cast<size_t>(grade)];
  SetText(m_lblGradeExp, need == 0 ? std::u16string(u"MAX") : text::Format(u"{0}/{1}", gradeExp, need));
  if (engine::ui::ProgressBar* bar = m_ctrlSliderGrade.Get())
    bar->SetValue(need == 0 ? 1.0f : static_cast<float>(gradeExp) / (static_cast<float>(need) + 0.0001f));

  const int level = record.GetInt(eKVTMSGPlayer::Level);
  const int maxLevel = record.GetInt(eKVTMSGPlayer::MaxLevel);
  const int levelExp = record.GetInt(eKVTMSGPlayer::LevelExp);
  // Without the data manager this is 0, so the bar below tests for 0 before dividing.
  const int next = Data() ? Data()->GetPlayerLevel(level + 1, record.GetInt(eKVTMSGPlayer::CardType)) : 0;
  SetText(m_lblLevel, text::Format(u"{0}/{1}", level, maxLevel));
  SetText(m_lblLevelExp, level == maxLevel ? std::u16string(u"MAX") : text::Format(u"{0}/{1}", levelExp, next));
  if (engine::ui::ProgressBar* bar = m_ctrlSliderLevel.Get())
    bar->SetValue(next == 0 ? 1.0f : (static_cast<float>(levelExp) + 0.0001f) / static_cast<float>(next));

  const int slot = Slot(detail);
  if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) {
    // A card in the training camp hides this text, as the cancel button carries the countdown
    // instead. Reserve cards and cards in another slot get different texts.
    state->sceneObject()->SetActive(slot != kTrainingCamp);
    state->text = String(u"player", slot == kReserve ? u"trainingstate0" : u"trainingstate1");
  }
  SetShown(m_btnTrainingCancel, slot == kTrainingCamp);
  // Hidden at first; CalcTraining shows it when the time has run out.
  SetShown(m_btnTrainingComplete, false);

  if (engine::ui::ImageSwapButton* trade = m_btnTrade.Get()) {
    trade->sceneObject()->SetActive(panelKind == 0);
    // Trading has the same conditions as OnClickSell: in reserve, not locked and not in the sub
    // lineup.
    trade->SetIsEnabled(slot == kReserve && m_iLock == 0 && m_iInterLock == 0);
  }
  if (engine::ui::ImageSwapButton* tactics = m_btnTactics.Get())
    tactics->SetIsEnabled(detail && detail->GetPosition() != eKVTPosition::GK);
  // On the card screen the popup cannot be closed by itself, and OnClickExit makes the same test.
  SetShown(m_btnExit, !CurrentIsCardScreen());

  // Stopping first prevents two countdowns at once, and ends the old one when the new card is not
  // in training.
  StopRoutine("CalcTraining");
  if (slot == kTrainingCamp) StartRoutine(CalcTraining(), "CalcTraining");
  Server()->RequestWebServerMissionTutorialClear(kOpenedMission);
  // Cleared last, so that OnUpdatePopupData goes on when the whole page shows the new record.
  m_bIsUpdating = false;
}

void KVTCtrlPopupDetail::OnClickExit() {
  if (CurrentIsCardScreen()) return;
  sceneObject()->SetActive(false);
}

void KVTCtrlPopupDetail::OnClickNameChange() {
  const engine::ui::TextField* input = m_inpName.Get();
  const int id = PlayerID();
  if (!input || id < 0) return;
  const std::u16string name = input->value();
  if (!KVTGlobal::IsValidString(name, true, true)) return;
  Server()->RequestWebServerChangePlayerName(id, Fa::faConvert(name));
  Server()->RequestWebServerMissionTutorialClear(kRenamedMission);
  KVTCardManager::bChangedJustProperty = true;
}

void KVTCtrlPopupDetail::OnClickLock() {
  const int id = PlayerID();
  if (id < 0) return;
  // The request must be made before m_iLock flips, or it would send the old state. The flip does
  // not wait for a reply, and the two buttons change places when SetDetailData next runs.
  Server()->RequestWebServerLockPlayerCard(id, 1 - m_iLock);
  KVTCardManager::bChangedJustProperty = true;
  m_iLock = 1 - m_iLock;
}

void KVTCtrlPopupDetail::OnClickSell() {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  // Repeats the conditions here because the sell button is not disabled by SetDetailData. What
  // follows merely asks; OnPopupOK sends the sale.
  if (!card || Slot(card) != kReserve || m_iLock != 0 || m_iInterLock != 0) return;
  const int grade = std::clamp(card->GetGrade(), 0, 6);
  const KVTDataManager* dm = Data();
  const std::u16string message = dm ? dm->GetPopupMessage(u"sellPlayer") : std::u16string{};
  KVTCtrlManager::inst()->ActivePopup(kSellHandle, sceneObject(), ePopupType::Confirm,
                                      text::Format(message, KVTGlobal::m_playerSellSP[static_cast<size_t>(grade)]));
}

void KVTCtrlPopupDetail::OnClickTrainingCancel() {
  const KVTDataManager* dm = Data();
  KVTCtrlManager::inst()->ActivePopup(kTrainingCancelHandle, sceneObject(), ePopupType::Confirm,
                                      dm ? dm->GetPopupMessage(u"cancelTraining") : std::u16string{});
}

void KVTCtrlPopupDetail::OnClickTrainingComplete() {
  if (PlayerID() < 0) return;
  Server()->RequestWebServerTrainingCampComplete(PlayerID());
  KVTCardManager::bChangedJustProperty = true;
}

void KVTCtrlPopupDetail::OnPopupOK(int handle) {
  // Read when the answer comes, so the action applies to the card shown at that moment.
  const int id = PlayerID();
  if (id < 0) return;
  // The handle tells which question was confirmed; other handles do nothing.
  if (handle == kTrainingCancelHandle) {
    Server()->RequestWebServerTrainingCampCancel(id);
    KVTToast::Show(ClientMessage(u"cancel"));
  } else if (handle == kSellHandle) {
    KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
    // While the card screen is current, the sale goes through it; elsewhere the request is sent
    // from here.
    KVTPanelPlayer* screen = pm && pm->GetCurPanel() == eKVTPanel::Player ? pm->GetPanel<KVTPanelPlayer>(eKVTPanel::Player) : nullptr;
    if (screen)
      screen->OnSellCurrentPlayer();
    else
      Server()->RequestWebServerSellPlayerCard(id);
  }
}

void KVTCtrlPopupDetail::OnClickEquipDetach(int idx) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (PlayerID() < 0 || !club) return;
  // Detaching needs a free place in the cabinet: at 50 of 50 the player gets a toast and no
  // request is sent.
  if (club->GetClubCabinetCount() >= club->GetClubCabinetMaxCount()) {
    const KVTDataManager* dm = Data();
    KVTToast::Show(dm ? dm->GetServerErrorMessage(static_cast<eKVTServerErrorMessage>(kStorageFull)) : std::u16string{});
    return;
  }
  Server()->RequestWebServerDetachEquipment(PlayerID(), idx);
}

std::u16string KVTCtrlPopupDetail::CountdownText(int seconds) {
  // 3725 seconds give "<1:02:05>"; a negative value counts as 0. Hours are not padded and can go
  // beyond 24.
  const int remain = std::max(0, seconds);
  const int hours = remain / 3600;
  const int rest = remain % 3600;
  return text::Format(u"<{0}:{1:D2}:{2:D2}>", hours, rest / 60, rest % 60);
}

engine::Routine KVTCtrlPopupDetail::CalcTraining() {
  for (;;) {
    // Read again in each pass, so the routine ends when the card is gone or has left the training
    // camp.
    KVTCtrlCard* card = m_fpCardDetail.Get();
    if (!card || Slot(card) != kTrainingCamp || card->m_fTrainingRemainTime <= 0) co_return;
    const float now = static_cast<float>(world().time().time);
    // m_fTrainingRemainTime is compared with the world clock, so it acts as an end time: 130 at
    // time 100 leaves 30 seconds. The cast drops fractions, so less than one second left counts as
    // finished.
    const int remain = static_cast<int>(std::max(0.0f, card->m_fTrainingRemainTime - now));
    if (remain <= 0) {
      card->m_fTrainingRemainTime = 0;
      SetShown(m_btnTrainingCancel, false);
      if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) state->sceneObject()->SetActive(true);
      SetShown(m_btnTrainingComplete, true);
      co_return;
    }
    // The title is found by the name that Build gave it; if it is absent, the countdown text is
    // left out.
    if (SceneObject* cancel = m_btnTrainingCancel.Get())
      if (SceneObject* title = cancel->FindChild("lblTitle"))
        if (auto* label = title->GetComponent<engine::ui::TextLabel>())
          label->text = String(u"label", u"e158_1") + u"\n" + CountdownText(remain);
    if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) state->sceneObject()->SetActive(false);
    SetShown(m_btnTrainingComplete, false);
    co_await engine::WaitFrame{};
  }
}

engine::Routine KVTCtrlPopupDetail::OnUpdatePopupData(eKVTMessage eType, int32_t iParam) {
  // The popup can be destroyed while this routine waits, so it is reached through a reference that
  // is tested after each wait.
  engine::Ref<KVTCtrlPopupDetail> self = this;
  // Must be set before the wait begins. Routines that overlap share the flag, so one SetDetailData
  // releases them all.
  m_bIsUpdating = true;
  KVTCardManager::bChangedJustProperty = true;
  while (self && self->m_bIsUpdating) co_await engine::WaitFrame{};
  if (!self) co_return;
  auto toast = [](const std::u16string& t) { KVTToast::Show(t); };
  switch (eType) {
    case eKVTMessage::ChangePlayerSkill:
      toast(ClientMessage(u"complete"));
      Server()->RequestWebServerMissionTutorialClear(kSkillMission);
      break;
    case eKVTMessage::SocketExpansion: toast(ClientMessage(u"complete")); break;
    case eKVTMessage::SocketEnhance:
      // A nonzero iParam selects the failure text.
      toast(String(u"label", iParam != 0 ? u"socketEnchanceFailed" : u"socketEnchanceSuccess"));
      break;
    case eKVTMessage::SocketRemove: toast(text::Format(ClientMessage(u"delete"), String(u"label", u"socket"))); break;
    default: break;
  }
  // The slot dialog that is shown opens again on the new record.
  if (const KVTCtrlManager* cm = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr) {
    // At most one message goes out, for the first of the three dialogs found open, with the slot
    // index as it stands after the wait.
    const engine::CallArg slot(self->m_iSelectedSocketIndex);
    if (cm->IsShown(eCtrl::PopupSkillDesc))
      self->sceneObject()->Send("OnClickSkillItem", slot, false);
    else if (cm->IsShown(eCtrl::PopupItemDesc))
      self->sceneObject()->Send("OnClickEquipItem", slot, false);
    else if (cm->IsShown(eCtrl::PopupTrainingDesc))
      self->sceneObject()->Send("OnClickTrainingItem", slot, false);
  }
}

void KVTCtrlPopupDetail::OnSuccessTrainingCampComplete(int32_t iResult) {
  // The camp list is requested whatever the result; the toast is for result 0.
  Server()->RequestWebServerTrainingCampList();
  KVTCardManager::bChangedJustProperty = true;
  if (iResult == 0) KVTToast::Show(ClientMessage(u"complete"));
}

// No toast here, because OnPopupOK already showed one when the cancel was confirmed.
void KVTCtrlPopupDetail::OnSuccessTrainingCampCancel(int32_t) {
  Server()->RequestWebServerTrainingCampList();
  KVTCardManager::bChangedJustProperty = true;
}

namespace {

SceneObject* Node(SceneObject* parent, const std::string& name) { return parent->world().CreateObject(name, parent); }
SceneObject* Button(SceneObject* parent, SceneObject* target, const std::string& name, const std::string& message) {
  SceneObject* o = Node(parent, name);
  o->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  // The button sits under parent, but its click goes to target; Build passes the root there, which
  // holds the popup component and its handlers.
  relay->target = target;
  relay->functionName = message;
  return o;
}
engine::ui::TextLabel* Label(SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::TextLabel>();
}

}  // namespace

// Creates the object tree in code and stores the widgets that SetDetailData fills later. Nodes
// that are found again by name must keep that name.
KVTCtrl* KVTCtrlPopupDetail::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupDetail>();
  SceneObject* page = Node(root, "Detail");
  popup->m_ctrlDetail = page;
  popup->m_ctrlTactics = Node(root, "Tactics");
  // SetDetailData passes this same name to EnsureDetailCard.
  Node(root, "Card");
  SceneObject* nameObj = Node(page, "inpName");
  nameObj->AddComponent<engine::ui::TextLabel>();
  popup->m_inpName = nameObj->AddComponent<engine::ui::TextField>();
  Button(page, root, "btnNameChange", "OnClickNameChange");
  // Entry 0 shows while the card is unlocked and entry 1 while it is locked. Both send the same
  // message, since OnClickLock toggles.
  popup->m_btnLock[0] = Button(page, root, "btnLock", "OnClickLock");
  popup->m_btnLock[1] = Button(page, root, "btnUnlock", "OnClickLock");
  Button(page, root, "btnSell", "OnClickSell");
  popup->m_btnTrade = Button(page, root, "btnTrade", "OnClickTrade")->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnTactics = Button(page, root, "btnTactics", "OnClickPrivateTacticsOpen")->AddComponent<engine::ui::ImageSwapButton>();
  SceneObject* cancel = Button(page, root, "btnTrainingCancel", "OnClickTrainingCancel");
  Label(cancel, "lblTitle");
  popup->m_btnTrainingCancel = cancel;
  popup->m_btnTrainingComplete = Button(page, root, "btnTrainingComplete", "OnClickTrainingComplete");
  popup->m_lblTrainingState = Label(page, "lblTrainingState");
  popup->m_lblGrade = Label(page, "lblGrade");
  popup->m_lblGradeExp = Label(page, "lblGradeExp");
  popup->m_lblLevel = Label(page, "lblLevel");
  popup->m_lblLevelExp = Label(page, "lblLevelExp");
  popup->m_lblPosition = Label(page, "lblPosition");
  popup->m_ctrlSliderGrade = Node(page, "sliderGrade")->AddComponent<engine::ui::ProgressBar>();
  popup->m_ctrlSliderLevel = Node(page, "sliderLevel")->AddComponent<engine::ui::ProgressBar>();
  // Placed under the root, not the detail page, so hiding that page in the live view does not hide
  // it.
  popup->m_btnExit = Button(root, root, "btnExit", "OnClickExit");
  popup->m_btnApply = Node(root, "btnApply");
  // Starts hidden; SetDetailData activates it when it has a valid card.
  root->SetActive(false);
  return popup;
}
