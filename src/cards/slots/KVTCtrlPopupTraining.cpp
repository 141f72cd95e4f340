/*
 * Runs two dialogs for a card's three training slots. KVTCtrlPopupTraining lists the camps the
 * slot may use, remembers the tapped one and, after an SP check and a confirmation, requests it
 * from the web server. KVTCtrlPopupTrainingDesc shows a slot that holds a camp: the finished
 * effect with a retraining offer, or the running training with a GP price for completing it at
 * once, along with the slot's socket. Retraining goes back to the opener as a message carrying the
 * slot index. Both dialogs take the control manager's collider in SetPopup and must give it back
 * in OnClickExit.
 */
#include "cards/slots/KVTCtrlPopupTraining.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTSlotDialogs.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;
using kvt::cards::eKVTSocketType;

// The shortage handles differ from the confirmation handles that the OnPopupOK methods test, so a
// shortage popup cannot start a request.
constexpr int kShortageGP = 101;
constexpr int kShortageSP = 102;
constexpr int kSocketEnhanceBuff = 8;
constexpr float kBuffNoticeDelay = 0.5f;

const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string String(std::u16string_view category, int number) {
  return Data() ? Data()->GetString(category, number) : std::u16string{};
}
std::u16string PopupMessage(std::u16string_view key) { return Data() ? Data()->GetPopupMessage(key) : std::u16string{}; }
KVTCtrlManager* Controls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
void SetShown(const engine::Ref<SceneObject>& obj, bool shown) {
  if (SceneObject* o = obj.Get()) o->SetActive(shown);
}
// Null while no control manager exists; callers test for it.
KVTCtrlPopupSocketInfo* SocketDialog() {
  KVTCtrlManager* cm = Controls();
  return cm ? cm->GetCtrl<KVTCtrlPopupSocketInfo>(eCtrl::PopupSocketInfo) : nullptr;
}
using C = eKVTMSGPlayer;
// The columns of one training slot lie 4 entries from those of the next, so slot 2 is the first
// slot's column + 8. It applies to the numbered columns; TrainingCampCool is read without it,
// being one value for the whole card.
C Column(C first, int slot) { return static_cast<C>(static_cast<int>(first) + 4 * slot); }

// Builds one camp row for the list. Its target and parameter are left open here, because they
// depend on the dialog and the camp; UpdateControl sets them on each row.
SceneObject* TrainingRow(SceneObject* parent) {
  engine::World& world = parent->world();
  SceneObject* row = world.CreateObject("Row", parent, false);
  row->AddComponent<engine::ui::HitBox>()->size = {400, 90, 0};
  auto* msg = row->AddComponent<Kavetor::KVTButtonMessage>();
  msg->functionName = "OnClickNation";
  auto* item = row->AddComponent<KVTCtrlItemTrainingNation>();
  item->m_sprNation = world.CreateObject("sprNation", row)->AddComponent<engine::ui::SheetImage>();
  auto label = [&](const std::string& name) { return world.CreateObject(name, row)->AddComponent<engine::ui::TextLabel>(); };
  item->m_lblNation = label("lblNation");
  item->m_lblAdven = label("lblAdven");
  item->m_lblPanal = label("lblPanal");
  item->m_lblPeriod = label("lblPeriod");
  item->m_lblPrice = label("lblPrice");
  // The row is switched on last, once its components and labels are in place.
  row->SetActive(true);
  return row;
}

}  // namespace

// ---------------------------------------------------------------- camp row

void KVTCtrlItemTrainingNation::SetData(const sDataTraining& row) {
  if (engine::ui::SheetImage* flag = m_sprNation.Get()) flag->spriteName = std::to_string(row.iNation);
  SetText(m_lblNation, text::Format(u"{0}", String(u"nation", row.iNation)));
  // The camp's ability numbers start at 1 and the string table's at 0, so ability 1 reads string
  // 0. The bracketed codes are colour markup: a red up arrow for the gain and a blue down arrow
  // for the loss.
  SetText(m_lblAdven, text::Format(u"{0}[FF3333]▲[-]", String(u"ability", row.iAdven - 1)));
  SetText(m_lblPanal, text::Format(u"[3333FF]▼[-]{0}", String(u"ability", row.iPanal - 1)));
  SetText(m_lblPeriod, text::Format(u"{0}{1}", row.iPerid, String(u"time", u"hour")));
  SetText(m_lblPrice, text::Format(u"{0:n0} SP", row.iPrice));
}

// ---------------------------------------------------------------- camp choice

KVTCtrlPopupTraining::KVTCtrlPopupTraining() {
  Handle("OnClickNation", &KVTCtrlPopupTraining::OnClickNation);
  Handle("OnClickApply", &KVTCtrlPopupTraining::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupTraining::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupTraining::OnClickExit);
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

void KVTCtrlPopupTraining::OpenFromDetail(const Opening& opening) {
  SetPopup(opening.opener, opening.playerID, opening.index);
}

// Opens the camp choice for one slot; the opener is not needed. The start button is disabled until
// OnClickNation reports a tapped row.
void KVTCtrlPopupTraining::SetPopup(SceneObject*, int playerID, int type) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = Controls()) cm->SetCollider(sceneObject());
  m_playerID = playerID;
  m_slot = type;
  if (engine::ui::ImageSwapButton* b = m_btnStart.Get()) b->SetIsEnabled(false);
  // The rows are not built here: the flag asks for the update that fills the list in
  // UpdateControl.
  m_bUpdateReserve = true;
}

// Rebuilds the camp rows between BeginAdd and EndAdd. It returns before BeginAdd when the list,
// the data or the club is absent, so a started rebuild is always ended.
void KVTCtrlPopupTraining::UpdateControl() {
  KVTCtrlList* list = m_ctrlView.Get();
  const KVTDataManager* dm = Data();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!list || !dm || !club) return;
  list->BeginAdd();
  const auto record = club->GetPlayerbyPlayerID(m_playerID);
  // Without a record the three entries stay 0, so no camp with another id is hidden.
  int camps[3] = {0, 0, 0};
  if (record)
    for (int t = 0; t < 3; ++t) camps[t] = record->GetInt(Column(C::TrainingCamp1, t));
  for (const auto& [id, row] : dm->m_mapTaining) {
    // A camp taken by another slot of the same card is left out, while this slot's own camp stays
    // on offer. With camps 3, 5 and 0 and slot 0 open, camp 5 is skipped and camp 3 is listed.
    bool usedElsewhere = false;
    for (int t = 0; t < 3; ++t) usedElsewhere |= id == camps[t] && m_slot != t;
    if (usedElsewhere) continue;
    SceneObject* obj = list->Adding(&TrainingRow);
    if (!obj) continue;
    obj->SetName(std::to_string(id));
    if (auto* item = obj->GetComponent<KVTCtrlItemTrainingNation>()) item->SetData(row);
    if (auto* msg = obj->GetComponent<Kavetor::KVTButtonMessage>()) {
      // The camp id travels with the tap and arrives in OnClickNation as the selection. Both
      // values are set on every rebuild, so a row points at the camp it shows now.
      msg->target = sceneObject();
      msg->parameter = id;
    }
  }
  list->EndAdd();
  // Arranged after EndAdd, when the set of rows is final.
  if (engine::ui::CellGrid* grid = list->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupTraining::OnClickNation(int idx) {
  m_iSelectedNation = idx;
  if (engine::ui::ImageSwapButton* b = m_btnStart.Get()) b->SetIsEnabled(true);
}

// Takes the name from the selected row's label, so the confirmation and the toast show the same
// text as the list. Empty when the list or the row is not there.
std::u16string KVTCtrlPopupTraining::NationText() const {
  const KVTCtrlList* list = m_ctrlView.Get();
  SceneObject* row = list ? list->GetListItem(m_iSelectedNation) : nullptr;
  const auto* item = row ? row->GetComponent<KVTCtrlItemTrainingNation>() : nullptr;
  return item && item->m_lblNation ? item->m_lblNation->text : std::u16string{};
}

// Does nothing without a selection (-1). The SP balance may equal the price; below it the shortage
// popup appears in place of the confirmation.
void KVTCtrlPopupTraining::OnClickApply() {
  if (m_iSelectedNation == -1) return;
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* cm = Controls();
  if (!club || !cm) return;
  const int price = Data() ? Data()->GetTraingCamp(m_iSelectedNation).iPrice : 0;
  if (club->GetSP() < price) {
    cm->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
    return;
  }
  cm->ActivePopup(kConfirmHandle, sceneObject(), ePopupType::Confirm,
                  text::Format(u"[00AAFF]{0} : {1}[-]\n{2}", String(u"label", u"trainingCamp"), NationText(),
                               PopupMessage(u"continue")));
}

// Closes the dialog for any handle once a camp is selected, but only the confirmed handle sends
// the request.
void KVTCtrlPopupTraining::OnPopupOK(int handle) {
  if (m_iSelectedNation == -1) return;
  // Read from the list row before the dialog is closed; the toast below needs it.
  const std::u16string nation = NationText();
  OnClickExit();
  if (handle != kConfirmHandle) return;
  KVTWebServer::inst()->RequestWebServerTrainingCamp(m_playerID, m_iSelectedNation, m_slot);
  const KVTDataManager* dm = Data();
  KVTToast::Show(text::Format(dm ? dm->GetClientMessage(kStartedMessage) : std::u16string{}, nation));
  KVTCardManager::bChangedJustProperty = true;
}

// Gives back the collider taken in SetPopup.
void KVTCtrlPopupTraining::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = Controls()) cm->ReleaseCollider(sceneObject());
}

// Builds the list and two buttons under root and leaves the dialog hidden. The start button is
// kept in a member because its enabled state follows the selection.
KVTCtrl* KVTCtrlPopupTraining::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupTraining>();
  engine::World& world = root->world();
  popup->m_ctrlView = kvt::shell::BuildList(root, "CampList", {{420, 500}, {420, 100}});
  SceneObject* start = world.CreateObject("btnStart", root);
  start->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = start->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickApply";
  popup->m_btnStart = start->AddComponent<engine::ui::ImageSwapButton>();
  SceneObject* exit = world.CreateObject("btnExit", root);
  exit->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* exitRelay = exit->AddComponent<engine::ui::ClickRelay>();
  exitRelay->target = root;
  exitRelay->functionName = "OnClickExit";
  root->SetActive(false);
  return popup;
}

// ---------------------------------------------------------------- slot details

KVTCtrlPopupTrainingDesc::KVTCtrlPopupTrainingDesc() {
  Handle("OnClickReTraining", &KVTCtrlPopupTrainingDesc::OnClickReTraining);
  Handle("OnPopupReTraining", &KVTCtrlPopupTrainingDesc::OnPopupReTraining);
  Handle("OnClickImmediately", &KVTCtrlPopupTrainingDesc::OnClickImmediately);
  Handle("OnPopupImmediately", &KVTCtrlPopupTrainingDesc::OnPopupImmediately);
  Handle("OnClickSocketInfo", &KVTCtrlPopupTrainingDesc::OnClickSocketInfo);
  Handle("OnClickSocketExpantion", &KVTCtrlPopupTrainingDesc::OnClickSocketExpantion);
  Handle("OnPopupOK", &KVTCtrlPopupTrainingDesc::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupTrainingDesc::OnClickExit);
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

// Rounds the time down to whole hours and takes the price of the first bound above it, so the
// bounds must ascend and the price table needs an entry for each. With a first bound of 1, 3599
// seconds count as 0 hours and get the first price, while 3600 seconds count as 1 hour and move on
// to the next bound. A result of 0 means that no completion is offered, not that it is free.
int KVTCtrlPopupTrainingDesc::ImmediateGP(int secondsLeft) {
  const int hours = std::max(0, secondsLeft) / 3600;
  for (size_t i = 0; i < KVTGlobal::m_trainingImmediateTime.size(); ++i)
    if (hours < KVTGlobal::m_trainingImmediateTime[i]) return KVTGlobal::m_trainingImmediateGP[i];
  return 0;
}

// TrainingCampCool holds the seconds left at the last card update, so the time passed since then
// is taken off. With 7200 seconds at update time 100 and a clock of 1900, 5400 remain, which
// counts as 1 hour. A wait already over is clamped to 0 and still gets the price of the lowest
// bound.
int KVTCtrlPopupTrainingDesc::CalcImmediateGP() const {
  const KVTClubManager* club = KVTClubManager::inst();
  const auto record = club ? club->GetPlayerbyPlayerID(m_playerID) : nullptr;
  if (!record) return 0;
  const double now = world().time().time;
  const double left = record->GetInt(C::TrainingCampCool) + static_cast<double>(KVTCardManager::m_fLastUpdateTime) - now;
  return ImmediateGP(static_cast<int>(std::max(0.0, left)));
}

void KVTCtrlPopupTrainingDesc::OpenFromDetail(const Opening& opening) {
  SetPopup(opening.opener, opening.playerID, opening.index, opening.fixedFormation);
}

// Shows or refreshes the details of one slot. The fourth value, the opening's fixedFormation, is
// accepted but has no effect here. A bad index or an unknown player returns before anything
// changes.
void KVTCtrlPopupTrainingDesc::SetPopup(SceneObject* parent, int playerID, int type, int) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || type < 0 || type > 2) return;
  const auto record = club->GetPlayerbyPlayerID(playerID);
  if (!record) return;
  // Kept for retraining, which is handed back to the opener.
  m_parent = parent;
  m_playerID = playerID;
  m_socketIndex = type;
  const int camp = record->GetInt(Column(C::TrainingCamp1, type));
  const int ad = record->GetInt(Column(C::TrainingCampAd1, type));
  const int pn = record->GetInt(Column(C::TrainingCampPn1, type));
  m_iSocket = record->GetInt(Column(C::TrainingCampSocket1, type));
  m_iCardType = record->GetInt(C::CardType);
  m_iPlayerGrade = record->GetInt(C::Grade);
  if (KVTCtrlFieldItemTraining* item = m_ctrlItem.Get()) item->SetData(camp, ad, pn, m_iSocket, m_iCardType, m_iPlayerGrade);
  const sDataTraining row = Data() ? Data()->GetTraingCamp(camp) : sDataTraining{};
  SetText(m_lblName, text::Format(u"{0}", String(u"nation", row.iNation)));

  // Taken before the dialog is activated, so the buff notice appears on opening and not on a
  // refresh.
  const bool wasShown = sceneObject()->IsActive();
  // -1 means no socket. Expansion then needs at least one socket item in the inventory.
  SetShown(m_btnSocketExpantion, m_iSocket == -1 && club->GetInvenCount(kvt::cards::kSocketItem) >= 1);
  if (m_iSocket != -1) {
    // Brings an open socket dialog up to date with the record, for example after an enhancement.
    if (KVTCtrlPopupSocketInfo* socket = SocketDialog(); socket && socket->sceneObject()->IsActive())
      socket->SetSocketInfo(eKVTSocketType::Training, playerID, m_iPlayerGrade, m_iSocket, type, m_iCardType);
    if (!wasShown && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kSocketEnhanceBuff)))
      kvt::shell::ShowEventBuff(kSocketEnhanceBuff, kBuffNoticeDelay);
  }

  KVTGlobal::Ability abil{};
  KVTGlobal::CalcTrainingAbility(abil, camp, ad, pn, m_iSocket, m_iCardType);
  SetText(m_lblContent1, kvt::cards::EffectLines(abil));
  // Both result values are 0 while the training runs; one that is not 0 marks it as finished. The
  // two buttons follow from this, so retraining and immediate completion are not shown together.
  const bool done = ad != 0 || pn != 0;
  SetShown(m_btnReTraining, done);
  if (done) {
    SetShown(m_btnImmediately, false);
    SetText(m_lblContent2Title, String(u"label", u"retrainingCost"));
    SetText(m_lblContent2, text::Format(u"{0:n0} GP", KVTGlobal::m_changeTrainingGP));
  } else {
    // Replaces the effect lines set above, since a running training has no result to show.
    SetText(m_lblContent1, String(u"player", u"training") + u"...");
    SetText(m_lblContent2Title, String(u"label", u"immediatelyCost"));
    // 24 or more whole hours left have no price: the completion is not offered.
    const int price = CalcImmediateGP();
    SetShown(m_btnImmediately, true);
    // Without a price the button stays visible but disabled, and the cost text is blank.
    if (SceneObject* b = m_btnImmediately.Get())
      if (auto* look = b->GetComponent<engine::ui::ImageSwapButton>()) look->SetIsEnabled(price > 0);
    SetText(m_lblContent2, price > 0 ? text::Format(u"{0:n0} GP", price) : std::u16string{});
  }
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = Controls()) cm->SetCollider(sceneObject());
}

// Opens the price dialog; its answer arrives in OnPopupReTraining, named in the last value.
void KVTCtrlPopupTrainingDesc::OnClickReTraining() {
  kvt::cards::OpenPriceGP({sceneObject(), String(u"label", u"e158"), String(u"label", u"reTraining"),
                           KVTGlobal::m_changeTrainingGP, "OnPopupReTraining"});
}

// Sends no server request itself. It closes this dialog, which also releases the collider, checks
// the GP and then sends the slot index to the opener as OnClickTrainingField.
void KVTCtrlPopupTrainingDesc::OnPopupReTraining() {
  const KVTClubManager* club = KVTClubManager::inst();
  OnClickExit();
  if (!club) return;
  if (club->GetGP() < KVTGlobal::m_changeTrainingGP) {
    if (KVTCtrlManager* cm = Controls()) cm->ActivePopup(kShortageGP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughGP"));
    return;
  }
  // The opener is held by reference and may be gone by now, in which case nothing is sent.
  if (SceneObject* opener = m_parent.Get()) opener->Send("OnClickTrainingField", engine::CallArg(m_socketIndex), false);
}

// The price is worked out anew at the tap, since the remaining time has shrunk since SetPopup
// filled the label.
void KVTCtrlPopupTrainingDesc::OnClickImmediately() {
  const int price = CalcImmediateGP();
  if (price <= 0) return;
  kvt::cards::OpenPriceGP({sceneObject(), String(u"label", u"immediate"), String(u"label", u"immediateDesc"), price,
                           "OnPopupImmediately"});
}

// Time also passes while the price dialog is open, so the price is calculated once more and the
// balance is compared with that value. It can be lower than the one shown if an hour bound was
// crossed. The request names the card alone because the waiting time belongs to the card, not to a
// slot.
void KVTCtrlPopupTrainingDesc::OnPopupImmediately() {
  const KVTClubManager* club = KVTClubManager::inst();
  const int price = CalcImmediateGP();
  OnClickExit();
  if (!club || price <= 0) return;
  if (club->GetGP() >= price) {
    KVTWebServer::inst()->RequestWebServerTrainingCampEarlyComplete(m_playerID);
  } else if (KVTCtrlManager* cm = Controls()) {
    cm->ActivePopup(kShortageGP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughGP"));
  }
}

// Hands over the values copied by the last SetPopup, with the training type so that later socket
// requests address this kind of slot.
void KVTCtrlPopupTrainingDesc::OnClickSocketInfo() {
  if (KVTCtrlPopupSocketInfo* socket = SocketDialog())
    socket->SetSocketInfo(eKVTSocketType::Training, m_playerID, m_iPlayerGrade, m_iSocket, m_socketIndex, m_iCardType);
}

// Asks for confirmation, quoting the socket items held; OnPopupOK then sends the request.
void KVTCtrlPopupTrainingDesc::OnClickSocketExpantion() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (KVTCtrlManager* cm = Controls())
    cm->ActivePopup(kExpansionHandle, sceneObject(), ePopupType::Confirm,
                    text::Format(PopupMessage(u"socketExtention"), club ? club->GetInvenCount(kvt::cards::kSocketItem) : 0));
}

// Other handles are ignored, as is a dialog that has not been given a player yet (-1).
void KVTCtrlPopupTrainingDesc::OnPopupOK(int handle) {
  if (handle != kExpansionHandle || m_playerID < 0) return;
  KVTWebServer::inst()->RequestWebServerSocketExpansion(m_playerID, static_cast<int>(eKVTSocketType::Training),
                                                        m_socketIndex);
}

// Closes the socket dialog along with this one, because it shows this slot's socket, and then
// releases the collider taken in SetPopup.
void KVTCtrlPopupTrainingDesc::OnClickExit() {
  if (KVTCtrlPopupSocketInfo* socket = SocketDialog()) socket->OnClickExit();
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = Controls()) cm->ReleaseCollider(sceneObject());
}

// Builds the children under root and leaves the dialog hidden. Three buttons are kept in members
// because SetPopup switches them with the slot's state.
KVTCtrl* KVTCtrlPopupTrainingDesc::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupTrainingDesc>();
  engine::World& world = root->world();
  auto label = [&](const std::string& name) { return world.CreateObject(name, root)->AddComponent<engine::ui::TextLabel>(); };
  auto button = [&](const std::string& name, const std::string& message) {
    SceneObject* o = world.CreateObject(name, root);
    o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
    auto* relay = o->AddComponent<engine::ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    // Every button gets this component; SetPopup looks it up on the immediate button to disable it
    // when there is no price.
    o->AddComponent<engine::ui::ImageSwapButton>();
    return o;
  };
  popup->m_lblName = label("lblName");
  popup->m_lblContent1 = label("lblContent1");
  popup->m_lblContent2 = label("lblContent2");
  popup->m_lblContent2Title = label("lblContent2Title");
  popup->m_ctrlItem = world.CreateObject("Item", root)->AddComponent<KVTCtrlFieldItemTraining>();
  popup->m_btnReTraining = button("btnReTraining", "OnClickReTraining");
  popup->m_btnImmediately = button("btnImmediately", "OnClickImmediately");
  popup->m_btnSocketExpantion = button("btnSocketExpantion", "OnClickSocketExpantion");
  button("btnSocketInfo", "OnClickSocketInfo");
  button("btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
