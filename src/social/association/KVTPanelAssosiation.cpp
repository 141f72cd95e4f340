/*
 * Runs the association screen: clicks become server requests or dialogs, and the replies redraw
 * the tabs. Build creates the scene and wires buttons by handler name, and the constructor
 * registers those names. Switching a tab asks for its data, and the matching OnReceive method
 * fills the list later. The information reply also sets the leader flags, member count, level and
 * fund that other tabs and dialogs read, so it has to arrive first. List rows are named by number,
 * and clicks find a row again by that name.
 */
#include "social/association/KVTPanelAssosiation.h"

#include <string>

#include "club/DownloadTextureEmblem.h"
#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "social/association/KVTCtrlItemAssosiation.h"
#include "social/association/KVTCtrlItemAssosiationBuff.h"
#include "social/association/KVTCtrlItemAssosiationMember.h"
#include "social/association/KVTCtrlItemAssosiationShopList.h"
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"
#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"
#include "social/association/KVTCtrlPopupAssosiationChangeName.h"
#include "social/association/KVTCtrlPopupAssosiationDonation.h"
#include "social/association/KVTCtrlPopupAssosiationFound.h"
#include "social/association/KVTCtrlPopupAssosiationInvite.h"
#include "social/association/KVTCtrlPopupAssosiationLevelUp.h"
#include "social/association/KVTCtrlPopupAssosiationMandate.h"
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"

namespace {

using engine::text::Format;
using A = eKVTMSGAssociationInfo;
using B = eKVTMSGAssociationBuildingInfo;
using M = eKVTMSGAssociationMember;
using S = eKVTMSGShop;
using eTab = KVTPanelAssosiation::eTab;

// Both singletons may be absent, so the callers check the pointer before using it.
KVTDataManager* Data() { return KVTDataManager::inst(); }
KVTWebServer* Server() { return KVTWebServer::inst(); }

// Without the data manager the result is an empty string, so labels are still built, only without
// their text.
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}

void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}

void Show(const engine::Ref<engine::ui::ImageSwapButton>& button, bool shown) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->sceneObject()->SetActive(shown);
}

void Enable(const engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// The input field takes touches (and so editing) or not.
void SetEditable(const engine::Ref<engine::ui::TextField>& field, bool editable) {
  // Only the hit box is switched, so the field stays visible and keeps its text. This relies on
  // the hit box sitting on the same object as the field, as Input builds it.
  if (engine::ui::TextField* f = field.Get())
    if (auto* box = f->sceneObject()->GetComponent<engine::ui::HitBox>()) box->SetEnabled(editable);
}

std::u16string FieldText(const engine::Ref<engine::ui::TextField>& field) {
  const engine::ui::TextField* f = field.Get();
  return f ? f->value() : std::u16string{};
}

// Returns 0 when there is no club manager.
int MyClubID() {
  const KVTClubManager* club = KVTClubManager::inst();
  return club ? club->GetMyClubID() : 0;
}

// Finds a list row by its numeric name and returns its Row component. Null comes back for a
// missing list, an unknown name, a row without that component, and a row already on its way out
// (marked for destroy or renamed "remove"). Click handlers depend on this, since a list can be
// refilled between drawing and clicking.
template <class Row>
Row* RowIn(const KVTCtrlList* list, int name) {
  engine::SceneObject* o = list ? list->GetListItem(name) : nullptr;
  if (!o || o->IsMarkedForDestroy() || o->name() == "remove") return nullptr;
  return o->GetComponent<Row>();
}

// Empties the list and fills it with one row per record in one batch; `fill` names and sets a row.
template <class Rows, class Fill>
void FillList(KVTCtrlList* view, const KVTRowTemplate& rowTemplate, const Rows& records, bool fromStart, Fill fill) {
  // Old rows go before new ones are added, because row names are lookup keys and a leftover row
  // could share a name with a new one. The grid is arranged once, after the batch is closed,
  // instead of after each row.
  if (!view) return;
  view->DeleteAllItem();
  view->BeginAdd();
  for (const auto& record : records)
    if (engine::SceneObject* o = view->Adding(rowTemplate)) fill(o, record);
  view->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), fromStart);
}

// Opens the dialog of `slot` through its own SetPopup.
template <class Dialog, class... Args>
void OpenDialog(eCtrl slot, const Args&... args) {
  // Nothing opens when the manager or the dialog in that slot is missing. The arguments are passed
  // on to that dialog's own SetPopup, so they must fit its signature.
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* dialog = controls->GetCtrl<Dialog>(slot)) dialog->SetPopup(args...);
}

}  // namespace

// Levels below 1 get the fixed minimum without a table lookup; level 1 and up read the level
// table. Without the data manager such a level yields 0.
int KVTPanelAssosiation::GetMemberLimit(int level) {
  if (level < 1) return KVTGlobal::associationMemberMin;
  return Data() ? Data()->GetAssociationLevel(level).iLimitMember : 0;
}

// Each string must match the function name a button sends, character for character. Build, for
// example, gives the tab buttons "OnClickTab" with the tab number as parameter. Renaming a handler
// means changing both places.
KVTPanelAssosiation::KVTPanelAssosiation() {
  Handle("OnClickTab", &KVTPanelAssosiation::OnClickTab);
  Handle("OnClickFound", &KVTPanelAssosiation::OnClickFound);
  Handle("OnClickClosure", &KVTPanelAssosiation::OnClickClosure);
  Handle("OnClickLeave", &KVTPanelAssosiation::OnClickLeave);
  Handle("OnClickMemberList", &KVTPanelAssosiation::OnClickMemberList);
  Handle("OnClickMemberRelease", &KVTPanelAssosiation::OnClickMemberRelease);
  Handle("OnClickMemberMandate", &KVTPanelAssosiation::OnClickMemberMandate);
  Handle("OnPopupOK", &KVTPanelAssosiation::OnPopupOK);
  Handle("OnClickInvite", &KVTPanelAssosiation::OnClickInvite);
  Handle("OnClickChangeName", &KVTPanelAssosiation::OnClickChangeName);
  Handle("OnClickAssosiationEmblemEdit", &KVTPanelAssosiation::OnClickAssosiationEmblemEdit);
  Handle("OnClickLevelUp", &KVTPanelAssosiation::OnClickLevelUp);
  Handle("OnClickDonate", &KVTPanelAssosiation::OnClickDonate);
  Handle("OnClickAssociationAttendance", &KVTPanelAssosiation::OnClickAssociationAttendance);
  Handle("OnClickUpgrade", &KVTPanelAssosiation::OnClickUpgrade);
  Handle("OnClickAdjust", &KVTPanelAssosiation::OnClickAdjust);
  Handle("OnClickFind", &KVTPanelAssosiation::OnClickFind);
  Handle("OnClickAssociationIntroduce", &KVTPanelAssosiation::OnClickAssociationIntroduce);
  Handle("OnClickAssociationNotice", &KVTPanelAssosiation::OnClickAssociationNotice);
  Handle("OnClickMemberDetails", &KVTPanelAssosiation::OnClickMemberDetails);
  Handle("OnClickContact", &KVTPanelAssosiation::OnClickContact);
  Handle("OnClickItemBuy", &KVTPanelAssosiation::OnClickItemBuy);
}

void KVTPanelAssosiation::OnUpdatePanel() {
  // The first tab is opened only while m_bInit is set, and the flag is cleared at the end, so
  // later updates leave the chosen tab alone.
  if (!m_bInit) return;
  OnClickTab(0);
  InitToggle();
  m_bInit = false;
}

void KVTPanelAssosiation::ShowTab() {
  // The information list sits inside the "Info" object, so that tab needs both switched on: the
  // list in this loop and its parent below. The other three lists hang directly under the root.
  for (size_t t = 0; t < m_ctrlView.size(); ++t)
    if (KVTCtrlList* list = m_ctrlView[t].Get()) list->sceneObject()->SetActive(static_cast<int>(t) == m_iCurTab);
  if (engine::SceneObject* info = sceneObject()->FindChild("Info")) info->SetActive(m_iCurTab == static_cast<int>(eTab::Info));
}

void KVTPanelAssosiation::OnClickTab(int idx) {
  // The accepted range is the four eTab values, 0 to 3. Anything else returns before state
  // changes, so m_iCurTab stays a valid index into m_ctrlView.
  if (idx < 0 || idx > 3) return;
  // A purchase is answered on the shop tab only; leaving it gives the answer up.
  m_bPurchaseAwaited = false;
  KVTWebServer* ws = Server();
  switch (static_cast<eTab>(idx)) {
    case eTab::Info:
      if (ws) ws->RequestWebServerAssociationInfo();
      break;
    case eTab::Member:
      // Members and shop are asked for only with an association. The count is 0 until an
      // information reply sets it, so before that reply the tab is shown but no request goes out.
      if (ws && m_iCurMemberCount != 0) ws->RequestWebServerAssociationMemberList();
      break;
    case eTab::Search:
      // Opening the tab searches with an empty text; OnClickFind sends the same request with the
      // typed one.
      if (ws) ws->RequestWebServerAssociationSearchList(u"");
      break;
    case eTab::Shop:
      if (ws && m_iCurMemberCount != 0) ws->RequestWebServerAssociationShopList();
      break;
  }
  // The tab changes at once, without waiting for the reply. ShowTab reads m_iCurTab, so the
  // assignment has to come first.
  m_iCurTab = idx;
  ShowTab();
}

void KVTPanelAssosiation::OnClickFound() {
  const KVTClubManager* club = KVTClubManager::inst();
  // At level 29 the limit message appears, at level 30 the founding dialog opens. A missing club
  // manager is treated like a level that is too low.
  if (!club || club->GetClubLevel() < kFoundClubLevel) {
    Toast(Data() ? Data()->GetClientMessage(u"assosiationLevelLimit") : std::u16string{});
    return;
  }
  OpenDialog<KVTCtrlPopupAssosiationFound>(eCtrl::PopupAssoFound);
}

// Only asks for confirmation. The handle comes back through OnPopupOK, which sends the actual
// request; leaving and releasing work the same way.
void KVTPanelAssosiation::OnClickClosure() {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(kHandleClosure, sceneObject(), ePopupType::Coution,
                          Data() ? Data()->GetPopupMessage(u"assosiationClosure") : std::u16string{});
}

void KVTPanelAssosiation::OnClickLeave() {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(kHandleLeave, sceneObject(), ePopupType::Coution,
                          Data() ? Data()->GetPopupMessage(u"assosiationLeave") : std::u16string{});
}

// The index is the member's club ID, since member rows are named by it, and not a position in the
// list.
void KVTPanelAssosiation::OnClickMemberList(int index) { m_targetClubID = index; }

const KVTCtrl* KVTPanelAssosiation::SelectedMemberRow() const {
  // The user's own club is refused here, so neither release nor mandate can be started on oneself.
  // Both handlers go through this one check.
  if (m_targetClubID == -1 || m_targetClubID == MyClubID()) return nullptr;
  return RowIn<KVTCtrlItemAssosiationMember>(List(eTab::Member), m_targetClubID);
}

void KVTPanelAssosiation::OnClickMemberRelease() {
  const KVTCtrl* row = SelectedMemberRow();
  if (!row) return;
  // The member's name is put into the message text, so the user sees who is about to be released.
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(kHandleRelease, sceneObject(), ePopupType::Coution,
                          Format(Data() ? Data()->GetPopupMessage(u"assosiationRelease") : std::u16string{}, row->GetItemName()));
}

void KVTPanelAssosiation::OnClickMemberMandate() {
  const KVTCtrl* row = SelectedMemberRow();
  if (!row) return;
  // The dialog receives both the club ID and the name, so it does not depend on the row staying in
  // the list.
  OpenDialog<KVTCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate, m_targetClubID, row->GetItemName());
}

void KVTPanelAssosiation::OnPopupOK(int handle) {
  KVTWebServer* ws = Server();
  if (!ws) return;
  // The handle tells which confirmation was accepted. Release takes the member from
  // m_targetClubID, as the popup returns only the handle. Unknown handles are ignored.
  switch (handle) {
    case kHandleClosure: ws->RequestWebServerAssociationClose(); break;
    case kHandleRelease: ws->RequestWebServerAssociationExpulsion(m_targetClubID); break;
    case kHandleLeave: ws->RequestWebServerAssociationLeave(); break;
    default: break;
  }
}

void KVTPanelAssosiation::OnClickInvite() { OpenDialog<KVTCtrlPopupAssosiationInvite>(eCtrl::PopupAssoInvite); }
void KVTPanelAssosiation::OnClickChangeName() { OpenDialog<KVTCtrlPopupAssosiationChangeName>(eCtrl::PopupAssoChangeName, m_iContribution); }

void KVTPanelAssosiation::OnClickAssosiationEmblemEdit() {
  // The emblem button is not disabled for other members, unlike the name button, so the leader
  // check is made at the click.
  if (m_bLeader) OpenDialog<KVTCtrlPopupAssosiationChangeEmblem>(eCtrl::PopupAssoChangeEmblem, m_strEmblem);
}

// Level and fund are the values from the latest replies; the dialog gets copies of what this
// screen last showed.
void KVTPanelAssosiation::OnClickLevelUp() { OpenDialog<KVTCtrlPopupAssosiationLevelUp>(eCtrl::PopupAssoLevelUp, m_iLevel, m_iContribution); }
void KVTPanelAssosiation::OnClickDonate() { OpenDialog<KVTCtrlPopupAssosiationDonation>(eCtrl::PopupAssoDonation); }

void KVTPanelAssosiation::OnClickAssociationAttendance() {
  if (KVTWebServer* ws = Server()) ws->RequestWebServerAssociationAttendance();
}

void KVTPanelAssosiation::OnClickUpgrade(int buffIndex) {
  const auto* row = RowIn<KVTCtrlItemAssosiationBuff>(List(eTab::Info), buffIndex);
  if (!row) return;
  // A building at level 30 only gets a message, while one at level 29 can still open the dialog
  // for its last step. The level is read from the row, which the information and building replies
  // keep current.
  if (row->iBuffLevel == kBuildingMaxLevel) {
    Toast(Data() ? Data()->GetString(u"serverMsg", 2) : std::u16string{});
    return;
  }
  OpenDialog<KVTCtrlPopupAssosiationUpgrade>(eCtrl::PopupAssoUpgrade, buffIndex, row->iBuffLevel, m_iContribution);
}

void KVTPanelAssosiation::OnClickAdjust(int buffIndex) {
  const auto* row = RowIn<KVTCtrlItemAssosiationBuff>(List(eTab::Info), buffIndex);
  if (!row) return;
  // The member count goes along besides the building's level and the fund; the upgrade dialog does
  // without it.
  OpenDialog<KVTCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust, buffIndex, row->iBuffLevel, m_iContribution, m_iCurMemberCount);
}

void KVTPanelAssosiation::OnClickFind() {
  // The text is converted before the check, so the string that is checked is exactly the one that
  // is sent. The two text handlers below check first and convert when sending.
  const std::u16string text = Fa::faConvert(FieldText(m_inputFind));
  if (!KVTGlobal::IsValidString(text, true, false)) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerAssociationSearchList(text);
}

void KVTPanelAssosiation::OnClickAssociationIntroduce() {
  const std::u16string text = FieldText(m_inpIntroduce);
  // An empty introduction skips the check and is sent, which lets the leader clear it. The notice
  // has no such exception.
  if (!text.empty() && !KVTGlobal::IsValidString(text, false, false)) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerAssociationIntroduceChange(Fa::faConvert(text));
}

void KVTPanelAssosiation::OnClickAssociationNotice() {
  const std::u16string text = FieldText(m_inpNotice);
  if (!KVTGlobal::IsValidString(text, false, false)) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerAssociationNoticeChange(Fa::faConvert(text));
}

void KVTPanelAssosiation::OnClickMemberDetails(int index) {
  // Row names are club IDs, so values of 0 and below cannot stand for a club and are dropped
  // before the lookup.
  if (index <= 0) return;
  if (const auto* row = RowIn<KVTCtrlItemAssosiationMember>(List(eTab::Member), index))
    if (KVTWebServer* ws = Server()) ws->RequestWebServerChatClubInfo(row->GetItemName());
}

void KVTPanelAssosiation::OnClickContact(int index) {
  if (index <= 0) return;
  // Search rows are named by the leader's club ID, so the index here is that ID and not one of the
  // association itself.
  if (const auto* row = RowIn<KVTCtrlItemAssosiation>(List(eTab::Search), index))
    if (KVTWebServer* ws = Server()) ws->RequestWebServerChatClubInfo(row->GetItemName());
}

void KVTPanelAssosiation::OnClickItemBuy(int index) {
  if (KVTWebServer* ws = Server()) ws->RequestWebServerAssociationBuyItem(index);
  // The item is remembered because the information reply does not say what was bought. The flag
  // makes the next information reply count as the answer to this purchase.
  m_purcapurchasedItemID = index;
  m_bPurchaseAwaited = true;
}

// ---- replies ----

void KVTPanelAssosiation::OnReceiveAssociationInfo(const CAssociationInfo* info, const CAssociationMember* me) {
  // The flag is read and cleared before anything else, so one purchase is announced at most once,
  // even when the reply carries no association.
  const bool purchase = m_bPurchaseAwaited;
  m_bPurchaseAwaited = false;
  if (info) {
    m_iMyContribution = me ? me->GetInt(M::Contribution) : 0;
    if (purchase) {
      // The points label is refreshed here because the rest of this method does not touch it;
      // otherwise it changes only with a shop list reply.
      kvt::club::SetLabel(m_lblMyContribution, Format(u"{0} : {1:n0}", Text(u"label", u"myContribute"), m_iMyContribution));
      const sDataItem item = Data() ? Data()->GetItem(m_purcapurchasedItemID) : sDataItem{};
      Toast(Format(Data() ? Data()->GetClientMessage(u"purchase") : std::u16string{}, Text(u"item", item.szKeyName)));
      // On the shop tab the reply ends here, so the buttons, fund and building list of the
      // information tab keep their earlier state. They are redrawn when that tab is opened again
      // and its own request is answered.
      if (m_iCurTab == static_cast<int>(eTab::Shop)) return;
    }
  }

  // Hiding everything first means each branch below only has to show what applies, and no button
  // survives from an earlier role or association. The mandate and release buttons are left out, as
  // they belong to the member list.
  for (auto* button : {&m_btnFound, &m_btnClosure, &m_btnLeave, &m_btnDonate, &m_btnAttendance, &m_btnInvite, &m_btnChangeName,
                       &m_btnLevelUp})
    Show(*button, false);

  // No record means no association: the page with the found button is shown, and the count of 0
  // stops OnClickTab from requesting members and shop.
  if (!info) {
    SetActive(m_objPage[0], true);
    SetActive(m_objPage[1], false);
    Show(m_btnFound, true);
    m_iCurMemberCount = 0;
    m_bLeader = m_bSubLeader = false;
    kvt::club::SetLabel(m_lblCount, u"-");
    return;
  }

  SetActive(m_objPage[1], true);
  SetActive(m_objPage[0], false);
  Show(m_btnInvite, true);
  Show(m_btnChangeName, true);
  Show(m_btnLevelUp, true);
  m_iCurMemberCount = info->GetInt(A::MemberCount);
  // Without the own member record the club counts as a plain member.
  const int myClub = MyClubID();
  m_bLeader = me && myClub == info->GetInt(A::LeaderClubID);
  // The leader test comes first, so at most one of the two flags is set even if both columns name
  // the same club.
  m_bSubLeader = me && !m_bLeader && myClub == info->GetInt(A::SubLeaderClubID);

  // These buttons stay visible for everyone and are only disabled for those without the right.
  // Inviting is open to leader and sub-leader, renaming and levelling up to the leader alone.
  Enable(m_btnInvite, m_bLeader || m_bSubLeader);
  Enable(m_btnChangeName, m_bLeader);
  Enable(m_btnLevelUp, m_bLeader);
  if (m_bLeader) {
    Show(m_btnClosure, true);
    // A leader can close the association only when nobody else is in it: a count of 1 enables the
    // button, 2 disables it. Other members get the leave button in the same place.
    Enable(m_btnClosure, m_iCurMemberCount < 2);
  } else {
    Show(m_btnLeave, true);
  }
  SetEditable(m_inpIntroduce, m_bLeader);
  SetEditable(m_inpNotice, m_bLeader);

  Show(m_btnDonate, true);
  // Without the own member record the button is shown but disabled; the same holds for attendance.
  Enable(m_btnDonate, me && me->GetInt(M::Donation) == 1);
  Show(m_btnAttendance, true);
  Enable(m_btnAttendance, me && me->GetInt(M::Attendance) == 1);

  m_iLevel = info->GetInt(A::Level);
  m_iContribution = info->GetInt(A::Contribution);
  const int limit = GetMemberLimit(m_iLevel);

  kvt::club::SetLabel(m_lblLevel, Format(u"[030303]Lv.[-]{0}", m_iLevel));
  kvt::club::SetLabel(m_lblName, Format(u"{0}", info->GetText(A::Name)));
  kvt::club::SetLabel(m_lblFoundDate, Format(u"Since.\n{0}", info->GetText(A::CreateTime)));
  kvt::club::SetLabel(m_lblLeaderName, Format(u"{0}", info->GetText(A::LeaderClubName)));
  kvt::club::SetLabel(m_lblFunds, Format(u"{0:n0}", m_iContribution));
  // Current members against the level's limit, so 3 members with a limit of 10 read "3/10".
  kvt::club::SetLabel(m_lblCount, Format(u"{0}/{1}", m_iCurMemberCount, limit));
  if (engine::ui::TextField* field = m_inpIntroduce.Get()) field->SetValue(Format(u"{0}", info->GetText(A::Introduce)));
  if (engine::ui::TextField* field = m_inpNotice.Get()) field->SetValue(Format(u"{0}", info->GetText(A::Notice)));

  // Building k: level at column 17 + 2k, seconds left at 18 + 2k.
  struct sBuilding {
    int index, level, time;
  };
  std::array<sBuilding, KVTGlobal::assosiationBuffMax> buildings{};
  // Building numbers start at 1 and array slots at 0. Building 1 lands in slot 0 from columns 19
  // and 20, building 2 in slot 1 from columns 21 and 22.
  for (int k = 1; k <= KVTGlobal::assosiationBuffMax; ++k)
    buildings[static_cast<size_t>(k - 1)] = {k, info->GetInt(static_cast<A>(17 + 2 * k)), info->GetInt(static_cast<A>(18 + 2 * k))};
  const bool manager = m_bLeader || m_bSubLeader;
  FillList(List(eTab::Info), m_ctrlPrefabBuff, buildings, false, [manager](engine::SceneObject* o, const sBuilding& b) {
    // The building number becomes the row name. OnClickUpgrade, OnClickAdjust and
    // OnReceiveAssociationBuff look rows up by it, so changing the name breaks all three.
    o->SetName(std::to_string(b.index));
    if (auto* row = o->GetComponent<KVTCtrlItemAssosiationBuff>()) row->SetData(b.index, b.level, b.time, manager);
  });

  m_strEmblem = info->GetText(A::Emblem);
  // Stored addresses carry no scheme, so it is added here for both the own emblem and the default.
  // m_strEmblem itself stays empty when there is none, and that is what the emblem dialog
  // receives.
  if (DownloadTextureEmblem* picture = m_sprPicture.Get())
    picture->SetTexture(Format(u"http://{0}", m_strEmblem.empty() ? m_szDefaultEmblem : m_strEmblem));
}

// Updates the existing building rows in place instead of rebuilding the list. The record is read
// from the club manager, so it must be stored there before this call. Rows not yet created by an
// information reply are skipped.
void KVTPanelAssosiation::OnReceiveAssociationBuff() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || !club->cAssociationBuildingInfo) return;
  const CAssociationBuildingInfo& info = *club->cAssociationBuildingInfo;
  const bool manager = m_bLeader || m_bSubLeader;
  // Building k: level at column 1 + 2k, seconds left at 2 + 2k.
  for (int k = 1; k <= KVTGlobal::assosiationBuffMax; ++k)
    if (auto* row = RowIn<KVTCtrlItemAssosiationBuff>(List(eTab::Info), k))
      row->SetData(k, info.GetInt(static_cast<B>(1 + 2 * k)), info.GetInt(static_cast<B>(2 + 2 * k)), manager);
  m_iContribution = info.GetInt(B::Contribution);
  kvt::club::SetLabel(m_lblFunds, Format(u"{0:n0}", m_iContribution));
}

void KVTPanelAssosiation::OnReceiveAssociationMemberList(const CAssociationMemberList& list) {
  FillList(List(eTab::Member), m_pfItemMember, list.cAssociationMember, true, [](engine::SceneObject* o, const CAssociationMember& m) {
    // The club ID as row name is what lets SelectedMemberRow and OnClickMemberDetails find the row
    // from a number.
    o->SetName(engine::text::ToUtf8(m.GetText(M::ClubID)));
    if (auto* row = o->GetComponent<KVTCtrlItemAssosiationMember>()) row->SetData(m);
  });
  // The leader flag comes from the last information reply, since the member list does not update
  // it.
  Enable(m_btnMandate, m_bLeader);
  Enable(m_btnRelease, m_bLeader);
  // The rows were just replaced, so the earlier selection is dropped and a member must be picked
  // again before release or mandate.
  m_targetClubID = -1;
}

void KVTPanelAssosiation::OnReceiveAssociationSearchList(const CAssociationInfoList& list) {
  FillList(List(eTab::Search), m_pfItemList, list.cAssociationInfo, true, [](engine::SceneObject* o, const CAssociationInfo& a) {
    o->SetName(engine::text::ToUtf8(a.GetText(A::LeaderClubID)));
    if (auto* row = o->GetComponent<KVTCtrlItemAssosiation>()) row->SetData(a);
  });
}

void KVTPanelAssosiation::OnReceiveAssociationShopList(const CShopList& list) {
  // Each row receives the user's points along with its item. They come from the last information
  // reply, so a refill after a purchase uses the reduced or otherwise updated figure.
  const int mine = m_iMyContribution;
  FillList(List(eTab::Shop), m_pfItemShopList, list.cShop, true, [mine](engine::SceneObject* o, const CShop& s) {
    o->SetName(engine::text::ToUtf8(s.GetText(S::ItemID)));
    if (auto* row = o->GetComponent<KVTCtrlItemAssosiationShopList>()) row->SetData(s, mine);
  });
  kvt::club::SetLabel(m_lblMyContribution, Format(u"{0} : {1:n0}", Text(u"label", u"myContribute"), m_iMyContribution));
}

// ---- scene ----

namespace {

// The parent is set at creation, so the position is relative to it and the object is hidden
// whenever the parent is.
engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

// Builds a clickable button whose click calls the handler named by message on target. The target
// is the root, which holds the panel component, even when the button sits deeper in the scene.
engine::ui::ImageSwapButton* Button(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                    const std::string& message, engine::Vector3 pos) {
  engine::SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o->AddComponent<engine::ui::ImageSwapButton>();
}

engine::ui::TextLabel* Label(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos) {
  auto* label = Node(parent, name, pos)->AddComponent<engine::ui::TextLabel>();
  label->width = 240;
  label->height = 40;
  return label;
}

engine::ui::TextField* Input(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos) {
  engine::SceneObject* o = Node(parent, name, pos);
  // The hit box must be on the field's own object, because SetEditable looks for it there.
  o->AddComponent<engine::ui::HitBox>()->size = {300, 50, 0};
  auto* label = o->AddComponent<engine::ui::TextLabel>();
  label->width = 300;
  label->height = 40;
  return o->AddComponent<engine::ui::TextField>();
}

}  // namespace

KVTPanel* KVTPanelAssosiation::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelAssosiation>();
  for (int t = 0; t < 4; ++t) {
    // Names count from 1 while the parameter counts from 0: t = 0 gives btnTab1 at x = -450, t = 3
    // gives btnTab4 at x = 0. The parameter is the eTab value that OnClickTab expects.
    engine::SceneObject* tab = Node(root, "btnTab" + std::to_string(t + 1), {static_cast<float>(-450 + 150 * t), 300, 0});
    tab->AddComponent<engine::ui::HitBox>()->size = {140, 60, 0};
    auto* msg = tab->AddComponent<Kavetor::KVTButtonMessage>();
    msg->target = root;
    msg->functionName = "OnClickTab";
    msg->parameter = t;
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = 1;
  }

  // The information tab: the two pages and the building list.
  engine::SceneObject* info = Node(root, "Info");
  engine::SceneObject* none = Node(info, "PageNone");
  engine::SceneObject* page = Node(info, "PageAssosiation");
  // The order matters: slot 0 is the page without an association, slot 1 the page with one, and
  // the information reply addresses them by these indexes.
  screen->m_objPage = {engine::Ref<engine::SceneObject>(none), engine::Ref<engine::SceneObject>(page)};
  screen->m_btnFound = Button(none, root, "btnFound", "OnClickFound", {0, 0, 0});

  screen->m_lblName = Label(page, "lblName", {-400, 220, 0});
  screen->m_lblLevel = Label(page, "lblLevel", {-400, 180, 0});
  screen->m_lblFoundDate = Label(page, "lblFoundDate", {-400, 140, 0});
  screen->m_lblLeaderName = Label(page, "lblLeaderName", {-400, 100, 0});
  screen->m_lblFunds = Label(page, "lblFunds", {-400, 60, 0});
  // This label and the member count hang under the root and not under the page, so they stay
  // visible on all four tabs.
  screen->m_lblMyContribution = Label(root, "lblMyContribution", {300, 250, 0});
  screen->m_lblCount = Label(root, "lblCount", {300, 300, 0});
  engine::SceneObject* picture = Node(page, "sprPicture", {-500, 180, 0});
  picture->AddComponent<engine::ui::TextureImage>();
  screen->m_sprPicture = picture->AddComponent<DownloadTextureEmblem>();
  screen->m_sprPicture->mDefaultTex = KVTCtrlItemAssosiation::DefaultPicture();
  Button(page, root, "btnEmblem", "OnClickAssosiationEmblemEdit", {-500, 100, 0});
  screen->m_inpIntroduce = Input(page, "inpIntroduce", {-100, 200, 0});
  Button(page, root, "btnIntroduce", "OnClickAssociationIntroduce", {120, 200, 0});
  screen->m_inpNotice = Input(page, "inpNotice", {-100, 140, 0});
  Button(page, root, "btnNotice", "OnClickAssociationNotice", {120, 140, 0});
  // Closing and leaving share one position, because the information reply shows only one of them,
  // depending on whether the user is the leader.
  screen->m_btnClosure = Button(page, root, "btnClosure", "OnClickClosure", {-450, -280, 0});
  screen->m_btnLeave = Button(page, root, "btnLeave", "OnClickLeave", {-450, -280, 0});
  screen->m_btnDonate = Button(page, root, "btnDonate", "OnClickDonate", {-300, -280, 0});
  screen->m_btnAttendance = Button(page, root, "btnAttendance", "OnClickAssociationAttendance", {-150, -280, 0});
  screen->m_btnInvite = Button(page, root, "btnInvite", "OnClickInvite", {0, -280, 0});
  screen->m_btnChangeName = Button(page, root, "btnChangeName", "OnClickChangeName", {150, -280, 0});
  screen->m_btnLevelUp = Button(page, root, "btnLevelUp", "OnClickLevelUp", {300, -280, 0});

  kvt::shell::ListLayout layout;
  layout.viewSize = {900, 360};
  layout.cellSize = {900, 100};
  const char* names[4] = {"lstBuff", "lstMember", "lstSearch", "lstShop"};
  // Slots follow the eTab order, since List indexes the array by tab value. The building list goes
  // under the association page, so it also disappears when there is no association.
  for (size_t t = 0; t < 4; ++t) screen->m_ctrlView[t] = kvt::shell::BuildList(t == 0 ? page : root, names[t], layout);

  // The members tab's tools sit with its list; the search field with the search list.
  KVTCtrlList* members = screen->m_ctrlView[1].Get();
  // As children of the list object these buttons appear and vanish with the members tab, without
  // extra handling in ShowTab.
  screen->m_btnMandate = Button(members->sceneObject(), root, "btnMandate", "OnClickMemberMandate", {300, -280, 0});
  screen->m_btnRelease = Button(members->sceneObject(), root, "btnRelease", "OnClickMemberRelease", {450, -280, 0});
  KVTCtrlList* search = screen->m_ctrlView[2].Get();
  screen->m_inputFind = Input(search->sceneObject(), "inputFind", {0, -280, 0});
  Button(search->sceneObject(), root, "btnFind", "OnClickFind", {250, -280, 0});

  screen->m_ctrlPrefabBuff = KVTCtrlItemAssosiationBuff::Template(root);
  screen->m_pfItemList = KVTCtrlItemAssosiation::Template(root);
  screen->m_pfItemMember = KVTCtrlItemAssosiationMember::Template(root);
  screen->m_pfItemShopList = KVTCtrlItemAssosiationShopList::Template(root);
  // Both pages start hidden, so neither state is shown before the first information reply decides
  // between them.
  none->SetActive(false);
  page->SetActive(false);
  return screen;
}
