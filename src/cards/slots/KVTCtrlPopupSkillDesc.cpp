/*
 * Shows one of a card's three skill slots and starts the paid actions on it. SetPopup copies the
 * slot's values out of the club record into members, and the click handlers then work from those
 * copies, so SetPopup must have succeeded before they run. A skill change or a socket expansion
 * first asks for confirmation, whose answer comes back by handler name, and then becomes a web
 * server request. The socket dialog lies on top of this one: it is fed from here, refreshed when
 * SetPopup runs again, and closed together with it.
 */
#include "cards/slots/KVTCtrlPopupSkillDesc.h"

#include <any>

#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTSlotDialogs.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;
using kvt::cards::eKVTSocketType;

// Handle of the shortage popup. It must stay different from kExpansionHandle (0), the one handle
// that OnPopupOK acts on.
constexpr int kShortageGP = 101;
constexpr int kSocketEnhanceBuff = 8;
constexpr float kBuffNoticeDelay = 0.5f;

const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string PopupMessage(std::u16string_view key) { return Data() ? Data()->GetPopupMessage(key) : std::u16string{}; }
KVTCtrlManager* Controls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }
// Null while no control manager exists, so callers test the result before each use.
KVTCtrlPopupSocketInfo* SocketDialog() {
  KVTCtrlManager* cm = Controls();
  return cm ? cm->GetCtrl<KVTCtrlPopupSocketInfo>(eCtrl::PopupSocketInfo) : nullptr;
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}

}  // namespace

// These names are the contract with the senders: Build puts the OnClick names into its buttons'
// relays, and OnClickSkillReset passes "OnClickChange" to the price dialog as text. Renaming one
// side alone breaks the link without a compile error.
KVTCtrlPopupSkillDesc::KVTCtrlPopupSkillDesc() {
  Handle("OnClickSkillReset", &KVTCtrlPopupSkillDesc::OnClickSkillReset);
  Handle("OnClickChange", &KVTCtrlPopupSkillDesc::OnClickChange);
  Handle("OnClickSocketInfo", &KVTCtrlPopupSkillDesc::OnClickSocketInfo);
  Handle("OnClickSocketExpantion", &KVTCtrlPopupSkillDesc::OnClickSocketExpantion);
  Handle("OnPopupOK", &KVTCtrlPopupSkillDesc::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupSkillDesc::OnClickExit);
  // Cancelling a confirmation changes nothing here, so the message gets an empty handler.
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

void KVTCtrlPopupSkillDesc::OpenFromDetail(const Opening& opening) {
  SetPopup(opening.opener, opening.playerID, opening.index);
}

// Fills the dialog from the club record and shows it; it also serves as the refresh while the
// dialog is already open. An index outside 0 to 2 or an unknown player returns before any member
// changes, so the earlier contents stay.
void KVTCtrlPopupSkillDesc::SetPopup(SceneObject* parent, int playerID, int type) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || type < 0 || type > 2) return;
  const auto record = club->GetPlayerbyPlayerID(playerID);
  if (!record) return;
  m_parent = parent;
  m_playerID = playerID;
  m_socketIndex = type;
  using C = eKVTMSGPlayer;
  // The columns of one slot lie 3 entries from those of the next, so slot 2 reads Skill1 + 6,
  // SkillLevel1 + 6 and SkillSocket1 + 6. The order of the eKVTMSGPlayer entries must keep that
  // spacing.
  const int skill = record->GetInt(static_cast<C>(static_cast<int>(C::Skill1) + 3 * type));
  const int level = record->GetInt(static_cast<C>(static_cast<int>(C::SkillLevel1) + 3 * type));
  m_iSocket = record->GetInt(static_cast<C>(static_cast<int>(C::SkillSocket1) + 3 * type));
  m_iCardType = record->GetInt(C::CardType);
  m_iPlayerGrade = record->GetInt(C::Grade);
  if (KVTCtrlFieldItemSkill* item = m_ctrlItem.Get()) item->SetData(skill, level, m_iSocket, m_iCardType, m_iPlayerGrade);
  const sDataPlayerSkill row = Data() ? Data()->GetPlayerSkill(skill) : sDataPlayerSkill{};
  SetText(m_lblName, String(u"skill", row.szName));
  // The hundreds of the skill number select the type text: skill 203 gives the key "type2".
  SetText(m_lblType, String(u"skill", text::Format(u"type{0}", skill / 100)));

  // Must be read before SetActive(true) below; it tells a first opening from a refresh, so that
  // the buff notice is not repeated on each refresh.
  const bool wasShown = sceneObject()->IsActive();
  // A socket value of -1 means the slot has no socket yet. Expansion is offered in that state
  // alone, and needs at least one socket item in the inventory.
  if (SceneObject* expand = m_btnSocketExpantion.Get())
    expand->SetActive(m_iSocket == -1 && club->GetInvenCount(kvt::cards::kSocketItem) >= 1);
  if (m_iSocket != -1) {
    // An open socket dialog holds its own copy of the level, so it is given the new values here. A
    // closed one is left closed.
    if (KVTCtrlPopupSocketInfo* socket = SocketDialog(); socket && socket->sceneObject()->IsActive())
      socket->SetSocketInfo(eKVTSocketType::Skill, playerID, m_iPlayerGrade, m_iSocket, type, m_iCardType);
    if (!wasShown && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kSocketEnhanceBuff)))
      kvt::shell::ShowEventBuff(kSocketEnhanceBuff, kBuffNoticeDelay);
  }

  KVTGlobal::Ability abil{};
  KVTGlobal::CalcSkillAbility(abil, skill, level, m_iSocket, m_iCardType);
  SetText(m_lblContent1, kvt::cards::EffectLines(abil));
  SetText(m_lblContent2, text::Format(u"{0:n0} GP", KVTGlobal::m_changeSkillGP));
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = Controls()) cm->SetCollider(sceneObject());
}

// Asks for the price first; OnClickChange runs when the price dialog sends back the name given as
// the last value.
void KVTCtrlPopupSkillDesc::OnClickSkillReset() {
  kvt::cards::OpenPriceGP({sceneObject(), String(u"label", u"e135"), String(u"label", u"skillReset"),
                           KVTGlobal::m_changeSkillGP, "OnClickChange"});
}

// The GP balance is compared here, after the confirmation, and a balance equal to the price is
// enough. The dialog stays open after the request.
void KVTCtrlPopupSkillDesc::OnClickChange() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || m_playerID < 0) return;
  if (club->GetGP() >= KVTGlobal::m_changeSkillGP) {
    KVTWebServer::inst()->RequestWebServerChangePlayerSkill(m_playerID, m_socketIndex);
  } else if (KVTCtrlManager* cm = Controls()) {
    cm->ActivePopup(kShortageGP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughGP"));
  }
}

// Passes on the values copied by the last SetPopup rather than reading the record again.
void KVTCtrlPopupSkillDesc::OnClickSocketInfo() {
  if (KVTCtrlPopupSocketInfo* socket = SocketDialog())
    socket->SetSocketInfo(eKVTSocketType::Skill, m_playerID, m_iPlayerGrade, m_iSocket, m_socketIndex, m_iCardType);
}

void KVTCtrlPopupSkillDesc::OnClickSocketExpantion() {
  const KVTClubManager* club = KVTClubManager::inst();
  // The confirmation text carries the number of socket items held, or 0 without a club manager.
  // The request itself waits for OnPopupOK.
  if (KVTCtrlManager* cm = Controls())
    cm->ActivePopup(kExpansionHandle, sceneObject(), ePopupType::Confirm,
                    text::Format(PopupMessage(u"socketExtention"), club ? club->GetInvenCount(kvt::cards::kSocketItem) : 0));
}

void KVTCtrlPopupSkillDesc::OnPopupOK(int handle) {
  if (handle != kExpansionHandle || m_playerID < 0) return;
  KVTWebServer::inst()->RequestWebServerSocketExpansion(m_playerID, static_cast<int>(eKVTSocketType::Skill), m_socketIndex);
}

// The socket dialog goes first because it shows data of this slot. ReleaseCollider pairs with the
// SetCollider call in SetPopup.
void KVTCtrlPopupSkillDesc::OnClickExit() {
  if (KVTCtrlPopupSocketInfo* socket = SocketDialog()) socket->OnClickExit();
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = Controls()) cm->ReleaseCollider(sceneObject());
}

// Creates the child objects under root and leaves root inactive, so the dialog stays hidden until
// SetPopup. Only the expansion button is kept in a member, since it is the one button that
// SetPopup shows or hides.
KVTCtrl* KVTCtrlPopupSkillDesc::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupSkillDesc>();
  engine::World& world = root->world();
  auto label = [&](const std::string& name) { return world.CreateObject(name, root)->AddComponent<engine::ui::TextLabel>(); };
  auto button = [&](const std::string& name, const std::string& message) {
    SceneObject* o = world.CreateObject(name, root);
    o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
    auto* relay = o->AddComponent<engine::ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    return o;
  };
  popup->m_lblName = label("lblName");
  popup->m_lblType = label("lblType");
  popup->m_lblContent1 = label("lblContent1");
  popup->m_lblContent2 = label("lblContent2");
  popup->m_ctrlItem = world.CreateObject("Item", root)->AddComponent<KVTCtrlFieldItemSkill>();
  popup->m_btnSocketExpantion = button("btnSocketExpantion", "OnClickSocketExpantion");
  button("btnSocketInfo", "OnClickSocketInfo");
  button("btnSkillReset", "OnClickSkillReset");
  button("btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
