/*
 * Shows the socket of one slot and sends its enhancement or removal to the web server. The slot
 * dialogs call SetSocketInfo, which stores the slot's identity and level; the click handlers use
 * those values to ask for confirmation, and OnPopupOK sends the request for the confirmed handle.
 * The price and limit rules are static functions over the KVTGlobal tables. After an enhancement
 * the dialog stays open and shows the new level once a slot dialog calls SetSocketInfo again.
 */
#include "cards/slots/KVTCtrlPopupSocketInfo.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTListCompanions.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;
using kvt::cards::eKVTSocketType;

// Kept apart from kEnhanceHandle (0) and kRemoveHandle (1), which OnPopupOK answers with requests.
constexpr int kShortageSP = 102;

std::u16string String(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}
std::u16string PopupMessage(std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetPopupMessage(key) : std::u16string{};
}
KVTCtrlManager* Controls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }

}  // namespace

KVTCtrlPopupSocketInfo::KVTCtrlPopupSocketInfo() {
  Handle("OnClickSocketEnhance", &KVTCtrlPopupSocketInfo::OnClickSocketEnhance);
  Handle("OnClickSocketRemove", &KVTCtrlPopupSocketInfo::OnClickSocketRemove);
  Handle("OnPopupOK", &KVTCtrlPopupSocketInfo::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupSocketInfo::OnClickExit);
  // Declining either confirmation leaves the dialog as it is.
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

// The table is indexed by the level to be reached, not the current one: a slot without a socket
// (-1) reads entry 0, and level 2 reads entry 3. With six entries, level 4 reads the last one and
// level 5 gets 0. A level below -1 also gives 0.
int KVTCtrlPopupSocketInfo::EnhancePrice(int socket) {
  const int next = socket + 1;
  if (next < 0 || next >= static_cast<int>(KVTGlobal::m_socketEnchanceSP.size())) return 0;
  return KVTGlobal::m_socketEnchanceSP[static_cast<size_t>(next)];
}

// Both limits must hold: the level is below the grade's maximum and the table has a price for the
// next step. With a maximum of 3, level 2 may be raised and level 3 may not. A grade outside the
// table gives false.
bool KVTCtrlPopupSocketInfo::CanEnhance(int socket, int grade) {
  if (grade < 0 || grade >= static_cast<int>(KVTGlobal::m_socketEnchanceMAX.size())) return false;
  return socket < KVTGlobal::m_socketEnchanceMAX[static_cast<size_t>(grade)] && EnhancePrice(socket) > 0;
}

// Serves both to open the dialog and to refresh it while it is open. The type, player and slot
// index are stored because the later requests identify the socket by them.
void KVTCtrlPopupSocketInfo::SetSocketInfo(eKVTSocketType eType, int iPlayerID, int iPlayerGrade, int iSocket,
                                           int iSocketIndex, int iCardType) {
  sceneObject()->SetActive(true);
  m_eType = eType;
  m_iSocket = iSocket;
  m_iPlayerID = iPlayerID;
  m_iSocketIndex = iSocketIndex;
  const bool enhance = CanEnhance(iSocket, iPlayerGrade);
  if (engine::ui::ImageSwapButton* b = m_btnSocketEnhance.Get()) b->SetIsEnabled(enhance);
  // "MAX" stands for every case in which CanEnhance refuses, including a grade outside the table.
  if (engine::ui::TextLabel* cost = m_lblCost.Get())
    cost->text = enhance ? text::Format(u"{0:n0}SP", EnhancePrice(iSocket)) : std::u16string(u"MAX");
  const float factor = kvt::cards::SocketFactor(iCardType);
  // Card type 1 has its own text and the other types share the hero text. The text receives the
  // level, the factor per level and their product: level 3 with a factor of 1.5 gives 4.5.
  if (engine::ui::TextLabel* effects = m_lblEffects.Get())
    effects->text = text::Format(String(u"label", iCardType == 1 ? u"socketEffects" : u"socketEffects_Hero"), iSocket,
                                 factor, static_cast<float>(iSocket) * factor);
  // Checked again because the table is indexed directly below; a grade outside it shows a maximum
  // of 0.
  const bool graded = iPlayerGrade >= 0 && iPlayerGrade < static_cast<int>(KVTGlobal::m_socketEnchanceMAX.size());
  if (KVTCtrlProgressIcon* pips = m_ctrlSokectIcon.Get())
    pips->SetProgress(graded ? KVTGlobal::m_socketEnchanceMAX[static_cast<size_t>(iPlayerGrade)] : 0, iSocket);
}

// A zero price means there is no next level, so nothing is asked. With too little SP the shortage
// popup replaces the confirmation, and no request can follow from it.
void KVTCtrlPopupSocketInfo::OnClickSocketEnhance() {
  KVTCtrlManager* cm = Controls();
  const KVTClubManager* club = KVTClubManager::inst();
  const int price = EnhancePrice(m_iSocket);
  if (!cm || !club || price <= 0) return;
  if (club->GetSP() < price) {
    cm->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
    return;
  }
  cm->ActivePopup(kEnhanceHandle, sceneObject(), ePopupType::Confirm, text::Format(PopupMessage(u"socketEnchance"), price));
}

void KVTCtrlPopupSocketInfo::OnClickSocketRemove() {
  if (KVTCtrlManager* cm = Controls())
    cm->ActivePopup(kRemoveHandle, sceneObject(), ePopupType::Confirm,
                    text::Format(PopupMessage(u"socketRemove"), KVTGlobal::m_removeReturnHP));
}

// The handle tells which confirmation was accepted. Removal closes the dialog, while enhancement
// keeps it open for the next level.
void KVTCtrlPopupSocketInfo::OnPopupOK(int handle) {
  const int type = static_cast<int>(m_eType);
  if (handle == kRemoveHandle) {
    KVTWebServer::inst()->RequestWebServerSocketRemove(m_iPlayerID, type, m_iSocketIndex);
    OnClickExit();
  } else if (handle == kEnhanceHandle) {
    KVTWebServer::inst()->RequestWebServerSocketEnhance(m_iPlayerID, type, m_iSocketIndex);
  }
}

// Also called by the slot dialogs when they close. There is no collider to release, because
// SetSocketInfo does not take one.
void KVTCtrlPopupSocketInfo::OnClickExit() { sceneObject()->SetActive(false); }

// Each relay sends its message to root, where the constructor registered the handler of the same
// name. The dialog starts hidden.
KVTCtrl* KVTCtrlPopupSocketInfo::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupSocketInfo>();
  engine::World& world = root->world();
  auto button = [&](const std::string& name, const std::string& message) {
    SceneObject* o = world.CreateObject(name, root);
    o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
    auto* relay = o->AddComponent<engine::ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    return o->AddComponent<engine::ui::ImageSwapButton>();
  };
  popup->m_btnSocketEnhance = button("btnSocketEnhance", "OnClickSocketEnhance");
  button("btnSocketRemove", "OnClickSocketRemove");
  button("btnExit", "OnClickExit");
  popup->m_lblCost = world.CreateObject("lblCost", root)->AddComponent<engine::ui::TextLabel>();
  popup->m_lblEffects = world.CreateObject("lblEffects", root)->AddComponent<engine::ui::TextLabel>();
  popup->m_ctrlSokectIcon = world.CreateObject("SocketIcon", root)->AddComponent<KVTCtrlProgressIcon>();
  root->SetActive(false);
  return popup;
}
