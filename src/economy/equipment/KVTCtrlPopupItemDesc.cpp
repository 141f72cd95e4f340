/*
 * Shows one piece of equipment, either stored or worn by a player card, with its abilities, its
 * next upgrade and the actions open to it. SetPopupByCabinet and SetPopupByPlayer copy the item's
 * values into members and set m_eLoc; SetPopupCommon then draws everything from those members.
 * m_eLoc goes on to decide which buttons appear, which upgrade request is sent and whether the
 * opener hears of a result. Selling and socket expansion ask first and are carried out in
 * OnPopupOK, told apart by handle, while an upgrade is sent at once. OnSuccessSell and
 * OnSuccessUpgrade report the outcome.
 */
#include "economy/equipment/KVTCtrlPopupItemDesc.h"

#include <string>

#include "club/KVTClubManager.h"
#include "club/KVTClubTypes.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlManager.h"

namespace {

namespace text = engine::text;
using kvt::economy::Text;

constexpr int kBuffEquipUpgrade = 6;  // event buff kinds
constexpr int kBuffSocketEnhance = 8;
constexpr float kSocketBuffDelay = 0.5f;
constexpr float kUpgradeBuffDelay = 0.7f;
constexpr int kSocketTypeItem = 0;
constexpr int kEquipColumns = 6;  // per wear slot of a card: type, position, grade, level, failures, socket

void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
std::u16string PopupMessage(std::u16string_view key) { return Text(u"popupMsg", key); }
KVTCtrlManager* Controls() { return KVTCtrlManager::inst(); }

}  // namespace

KVTCtrlPopupItemDesc::KVTCtrlPopupItemDesc() {
  Handle("OnClickExit", &KVTCtrlPopupItemDesc::OnClickExit);
  Handle("OnClickUpgrade", &KVTCtrlPopupItemDesc::OnClickUpgrade);
  Handle("OnClickSell", &KVTCtrlPopupItemDesc::OnClickSell);
  Handle("OnClickDetach", &KVTCtrlPopupItemDesc::OnClickDetach);
  Handle("OnClickChange", &KVTCtrlPopupItemDesc::OnClickChange);
  Handle("OnClickSocketExpantion", &KVTCtrlPopupItemDesc::OnClickSocketExpantion);
  Handle("OnClickSocketInfo", &KVTCtrlPopupItemDesc::OnClickSocketInfo);
  Handle("OnPopupOK", &KVTCtrlPopupItemDesc::OnPopupOK);
}

// Gives -1 when there is no row, which is why the requests by ID test for 0 or more first.
int KVTCtrlPopupItemDesc::ItemID() const {
  const KVTCtrlItemCabinet* row = m_item.Get();
  return row ? row->GetID() : -1;
}

// The row stays referenced in m_item, because selling, upgrading and the sale message ask it for
// its ID or name later.
void KVTCtrlPopupItemDesc::SetPopupByCabinet(engine::SceneObject* parent, KVTCtrlItemCabinet* row) {
  if (!row) return;
  m_eLoc = eLoc::InCabinet;
  m_parent = parent;
  m_item = row;
  const CCabinet& data = row->m_data;
  // Despite its name, m_socketIndex holds the item's wear type, here and in SetPopupByPlayer.
  m_socketIndex = data.GetInt(eKVTMSGCabinet::WearType);
  itemType = data.GetInt(eKVTMSGCabinet::Type);
  itemPosType = data.GetInt(eKVTMSGCabinet::PosType);
  itemGrade = data.GetInt(eKVTMSGCabinet::Grade);
  itemLevel = data.GetInt(eKVTMSGCabinet::Level);
  itemLevelFail = data.GetInt(eKVTMSGCabinet::LevelFail);
  // A stored item has no player, so -1 stands for the position in the ability calculation.
  playerPos = -1;
  SetPopupCommon();
}

void KVTCtrlPopupItemDesc::OpenFromDetail(const Opening& opening) {
  SetPopupByPlayer(opening.opener, opening.playerID, opening.index);
}

void KVTCtrlPopupItemDesc::SetPopupByPlayer(engine::SceneObject* parent, int playerID, int weartype) {
  const KVTClubManager* club = KVTClubManager::inst();
  const std::shared_ptr<CPlayer> card = club ? club->GetPlayerbyPlayerID(playerID) : nullptr;
  // The wear type must be 0 to 2, since it selects a block of card columns below. On a bad value
  // or an unknown player the popup keeps its earlier state.
  if (!card || weartype < 0 || weartype > 2) return;
  m_eLoc = eLoc::InPlayer;
  m_parent = parent;
  m_playerID = playerID;
  m_socketIndex = weartype;
  // Each wear slot takes six consecutive columns. For wear type 2 the block starts 12 after
  // Equip1Type, so its level, offset 3, lies 15 after it. The offsets below must follow the column
  // order of the card record.
  const int base = static_cast<int>(eKVTMSGPlayer::Equip1Type) + kEquipColumns * weartype;
  auto column = [&](int offset) { return card->GetInt(static_cast<eKVTMSGPlayer>(base + offset)); };
  itemType = column(0);
  itemPosType = column(1);
  itemGrade = column(2);
  itemLevel = column(3);
  itemLevelFail = column(4);
  m_iSocket = column(5);
  m_iCardType = card->GetInt(eKVTMSGPlayer::CardType);
  m_iPlayerGrade = card->GetInt(eKVTMSGPlayer::Grade);
  playerPos = card->GetInt(eKVTMSGPlayer::Position);
  SetPopupCommon();
}

// Also serves as a refresh while the popup is open, so whatever should happen on opening alone
// hangs on the opening flag.
void KVTCtrlPopupItemDesc::SetPopupCommon() {
  const bool worn = m_eLoc == eLoc::InPlayer;
  // Has to be read before SetActive(true) below, after which the popup would always seem open
  // already.
  const bool opening = !sceneObject()->IsActive();
  const int socket = worn ? m_iSocket : -1;
  if (KVTCtrlFieldItemEquip* icon = m_ctrlItem.Get())
    icon->SetData(itemType, m_socketIndex, itemPosType, itemGrade, itemLevel, socket, m_iPlayerGrade);

  engine::SceneObject* expansion = m_btnSocketExpantion.Get();
  // The expansion button is for worn items without a socket (-1), and then only if the club owns
  // at least one kSocketItem. A stored item never shows it.
  if (!worn) {
    SetShown(expansion, false);
  } else if (m_iSocket != -1) {
    SetShown(expansion, false);
    // If the socket popup is already on screen, it is filled again so that it follows the item now
    // shown.
    if (Controls()->IsShown(eCtrl::PopupSocketInfo))
      kvt::economy::ShowSocketInfo({kSocketTypeItem, m_playerID, m_iPlayerGrade, m_iSocket, m_socketIndex, m_iCardType});
    if (opening) kvt::shell::ShowEventBuffIfActive(kBuffSocketEnhance, kSocketBuffDelay);
  } else {
    const KVTClubManager* club = KVTClubManager::inst();
    SetShown(expansion, club && club->GetInvenCount(kSocketItem) > 0);
  }

  // Emptied first, because the second and third texts are not written when the level has no
  // upgrade price, and would keep those of the item before.
  SetText(m_lblContent1, {});
  SetText(m_lblContent2, {});
  SetText(m_lblContent3, {});
  const int itemSocket = worn ? m_iSocket : -1;
  KVTGlobal::Ability abil{};
  KVTGlobal::CalcItemAbility(abil, itemType, m_socketIndex, itemPosType, itemGrade, itemLevel, itemSocket, m_iCardType,
                             playerPos);
  SetText(m_lblContent1, kvt::economy::AbilityLines(abil));
  const std::optional<int> cost = kvt::economy::UpgradePrice(itemLevel);
  if (cost) {
    // Reset to zero so that the second calculation starts like the first and holds nothing of the
    // current level's values.
    abil.fill(0);
    // The same item one level up: at level 4 this text gives the abilities of level 5, next to the
    // cost of getting there.
    KVTGlobal::CalcItemAbility(abil, itemType, m_socketIndex, itemPosType, itemGrade, itemLevel + 1, itemSocket,
                               m_iCardType, playerPos);
    SetText(m_lblContent2, kvt::economy::AbilityLines(abil, true));
    SetText(m_lblContent3, text::Format(u"{0} : {1:n0} SP", Text(u"label", u"reinforceCost"), *cost));
  }
  // No price for the current level means no further upgrade: the button is disabled and
  // OnClickUpgrade returns early as well.
  if (engine::ui::ImageSwapButton* b = m_btnUpgrade.Get()) b->SetIsEnabled(cost.has_value());
  // Changing is for worn items and selling for stored ones, so one of these two buttons is shown
  // at a time.
  if (engine::ui::ImageSwapButton* b = m_btnChange.Get()) b->sceneObject()->SetActive(worn);
  if (engine::ui::ImageSwapButton* b = m_btnSell.Get()) b->sceneObject()->SetActive(!worn);
  if (opening) kvt::shell::ShowEventBuffIfActive(kBuffEquipUpgrade, kUpgradeBuffDelay);
  sceneObject()->SetActive(true);
  Controls()->SetCollider(sceneObject());
}

// Works out the price anew from itemLevel and sends nothing when SP or the club is missing. A
// stored item is named to the server by its ID, a worn one by player and wear type.
void KVTCtrlPopupItemDesc::OnClickUpgrade() {
  const std::optional<int> cost = kvt::economy::UpgradePrice(itemLevel);
  if (!cost) return;
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || club->GetSP() < *cost) {
    Controls()->ActivePopup(kNotEnoughSPHandle, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
    return;
  }
  if (m_eLoc == eLoc::InCabinet) {
    if (ItemID() >= 0) KVTWebServer::inst()->RequestWebServerUpgradeEquipment(ItemID());
  } else {
    KVTWebServer::inst()->RequestWebServerPlayerUpgradeEquipment(m_playerID, m_socketIndex);
  }
}

// A grade without a table price still leads to the question, with the amount left blank.
void KVTCtrlPopupItemDesc::OnClickSell() {
  const std::optional<int> price = kvt::economy::SellPrice(itemGrade);
  const std::u16string message = PopupMessage(u"sellItem");
  Controls()->ActivePopup(kSellHandle, sceneObject(), ePopupType::Confirm,
                          price ? text::Format(message, *price) : text::Format(message, u""));
}

void KVTCtrlPopupItemDesc::OnClickSocketExpantion() {
  const KVTClubManager* club = KVTClubManager::inst();
  // The message states how many expansion items the club owns, 0 without a club.
  Controls()->ActivePopup(kExpansionHandle, sceneObject(), ePopupType::Confirm,
                          text::Format(PopupMessage(u"socketExtention"), club ? club->GetInvenCount(kSocketItem) : 0));
}

void KVTCtrlPopupItemDesc::OnPopupOK(int handle) {
  if (handle == kSellHandle) {
    // The ID is looked up when the answer arrives; if the row has gone by then, nothing is sent.
    if (ItemID() >= 0) KVTWebServer::inst()->RequestWebServerSellEquipment(ItemID());
  } else if (handle == kExpansionHandle) {
    KVTWebServer::inst()->RequestWebServerSocketExpansion(m_playerID, kSocketTypeItem, m_socketIndex);
  }
}

// The opener does the detaching: it receives the wear type, and the popup closes without a request
// of its own.
void KVTCtrlPopupItemDesc::OnClickDetach() {
  if (engine::SceneObject* opener = m_parent.Get()) opener->Send("OnClickEquipDetach", m_socketIndex, false);
  OnClickExit();
}

// Unlike detaching, this leaves the popup open while the opener handles the change.
void KVTCtrlPopupItemDesc::OnClickChange() {
  if (engine::SceneObject* opener = m_parent.Get()) opener->Send("OnClickEquipField", m_socketIndex, false);
}

void KVTCtrlPopupItemDesc::OnClickSocketInfo() {
  kvt::economy::ShowSocketInfo({kSocketTypeItem, m_playerID, m_iPlayerGrade, m_iSocket, m_socketIndex, m_iCardType});
}

void KVTCtrlPopupItemDesc::OnClickExit() {
  // The socket popup belongs to the item shown here, so it closes along with it.
  kvt::economy::CloseSocketInfo();
  sceneObject()->SetActive(false);
  Controls()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupItemDesc::OnSuccessSell() {
  const KVTCtrlItemCabinet* row = m_item.Get();
  const std::optional<int> price = kvt::economy::SellPrice(itemGrade);
  // The name is taken before OnChangedUpdate goes out below, since the opener may replace its rows
  // in response. Without a row the message has an empty name.
  const std::u16string name = row ? row->GetItemName() : std::u16string{};
  const std::u16string amount = price ? text::Format(u"{0:n0}SP", *price) : std::u16string{};
  Controls()->ActiveMessage(text::Format(Text(u"clientMsg", u"proceeds"), name, amount));
  // Only a storage opener is told, with 1 for a sale; OnSuccessUpgrade sends 2.
  if (m_eLoc == eLoc::InCabinet)
    if (engine::SceneObject* opener = m_parent.Get()) opener->Send("OnChangedUpdate", 1, false);
  OnClickExit();
}

void KVTCtrlPopupItemDesc::OnSuccessUpgrade(const CCabinet& cabinet, int32_t nParam) {
  // The members still hold the item as it was before the attempt, and cabinet is the item after
  // it. The reveal therefore has to be filled before the opener is told, as its update could load
  // new values here. This popup stays open, unlike after a sale.
  kvt::economy::ShowUpgradeReveal({itemType, m_socketIndex, itemGrade, itemLevel, itemPosType, cabinet, nParam});
  if (m_eLoc == eLoc::InCabinet)
    if (engine::SceneObject* opener = m_parent.Get()) opener->Send("OnChangedUpdate", 2, false);
}

namespace {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name) {
  return parent->world().CreateObject(name, parent);
}
// Makes a click area that sends message to target; the text must match a name registered with
// Handle in the constructor, or the click finds no handler.
engine::SceneObject* Button(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                            const std::string& message, float x, float y) {
  engine::SceneObject* o = Node(parent, name);
  o->transform().localPosition = {x, y, 0};
  o->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}

}  // namespace

KVTCtrl* KVTCtrlPopupItemDesc::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 20;
  auto* popup = root->AddComponent<KVTCtrlPopupItemDesc>();
  popup->m_ctrlItem = KVTCtrlItemCabinet::MakeIcon(root, "ItemIcon")->GetComponent<KVTCtrlFieldItemEquip>();
  popup->m_lblContent1 = Node(root, "lblContent1")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblContent2 = Node(root, "lblContent2")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblContent3 = Node(root, "lblContent3")->AddComponent<engine::ui::TextLabel>();
  // Buttons that SetPopupCommon enables or switches by place get an ImageSwapButton and a member;
  // detach, socket info and exit stay as made here.
  popup->m_btnUpgrade = Button(root, root, "btnUpgrade", "OnClickUpgrade", -180, -220)->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnChange = Button(root, root, "btnChange", "OnClickChange", -60, -220)->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnSell = Button(root, root, "btnSell", "OnClickSell", 60, -220)->AddComponent<engine::ui::ImageSwapButton>();
  Button(root, root, "btnDetach", "OnClickDetach", 180, -220);
  // Kept as a plain object, since it is merely shown or hidden and never disabled.
  popup->m_btnSocketExpantion = Button(root, root, "btnSocketExpantion", "OnClickSocketExpantion", 180, 0);
  Button(root, root, "btnSocketInfo", "OnClickSocketInfo", 180, 80);
  Button(root, root, "btnExit", "OnClickExit", 220, 260);
  // Left inactive, so that the first SetPopupCommon counts as an opening.
  root->SetActive(false);
  return popup;
}
