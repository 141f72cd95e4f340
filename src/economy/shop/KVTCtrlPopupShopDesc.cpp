/*
 * Shows a shop item with price, balance and purchase limits, sends the order and presents what was
 * bought. SetPopup stores the item, currency, price and count, and SetPopupData derives all texts
 * and the state of the buy button from them; a count tab changes the count and runs SetPopupData
 * again. OnClickBuy sends the request and leaves the popup open, and OnSuccessBuy reads the reply
 * by item kind, opens the fitting result popup and closes this one.
 */
#include "economy/shop/KVTCtrlPopupShopDesc.h"

#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "club/KVTClubManager.h"
#include "data/KVTGlobal.h"
#include "economy/KVTEconomyWidgets.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTReplyList.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

namespace {

// The counts offered by the tabs, in order: btnTab1 buys 1, btnTab2 buys 5 and btnTab3 buys 10.
constexpr int kCounts[] = {1, 5, 10};
sDataItem Item(int id) { return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetItem(id) : sDataItem{}; }
// Only these kinds can be bought several at a time; the tabs and the bulk discount both depend on
// it.
bool Counted(const std::u16string& kind) { return kind == u"card" || kind == u"equip"; }
void Toast(const std::u16string& line) {
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ActiveMessage(line);
}

}  // namespace

int KVTCtrlPopupShopDesc::Total(const std::u16string& kind, const std::u16string& payKey, int count, int price) {
  // The discount needs a counted kind, payment in GP and at least 2 pieces; otherwise the total is
  // plain count times price.
  int total = count * price;
  if (Counted(kind) && payKey == u"GP" && count >= 2) {
    const float d = KVTGlobal::m_shopDiscount[count == kBulkTop ? 2 : 1];
    // The discount is cut to a whole number before it is taken off: 5 pieces at 33 make 165, a
    // rate of 0.1 gives 16.5, cut to 16, and the total is 149.
    total -= static_cast<int>(static_cast<float>(total) * d);
  }
  return total;
}

KVTCtrlPopupShopDesc::KVTCtrlPopupShopDesc() {
  Handle("OnClickItemCount", &KVTCtrlPopupShopDesc::OnClickItemCount);
  Handle("OnClickBuy", &KVTCtrlPopupShopDesc::OnClickBuy);
  Handle("OnClickExit", &KVTCtrlPopupShopDesc::OnClickExit);
}

void KVTCtrlPopupShopDesc::SetPopup(engine::SceneObject* parent, int idx, const std::u16string& szKeyPay, int nPrice,
                                    int nCount, bool bEnable) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  m_bEnable = bEnable;
  m_parent = parent;
  m_nSelectedIndex = idx;
  m_szKeyPay = szKeyPay;
  m_nPrice = nPrice;
  m_nItemCount = nCount;
  const sDataItem data = Item(idx);
  if (engine::SceneObject* counts = m_trmItemCount.Get()) {
    // The switches keep the choice of the last opening, so the first tab is turned on again. The
    // group test leaves unrelated switches alone.
    for (auto* toggle : counts->GetComponentsBelow<engine::ui::ToggleSwitch>(true))
      if (toggle->group == kCountGroup && toggle->sceneObject()->name() == "btnTab1") toggle->Set(true, false);
    counts->SetActive(szKeyPay != u"FREE" && Counted(data.szKeyType));
  }
  SetPopupData(data);
}

// Despite its name, idx is the number of pieces, not the position of a tab.
void KVTCtrlPopupShopDesc::OnClickItemCount(int idx) {
  m_nItemCount = idx;
  SetPopupData(Item(m_nSelectedIndex));
}

void KVTCtrlPopupShopDesc::SetPopupData(const sDataItem& data) {
  const std::u16string& kind = data.szKeyType;
  SetLabel(m_lblTitle, Str(u"item", data.szKeyName));
  SetLabel(m_lblDesc, Str(u"shopitem", Num(data.iID)));
  const std::u16string payText = Str(u"item", m_szKeyPay);
  int total = Total(kind, m_szKeyPay, m_nItemCount, m_nPrice);
  SetLabel(m_lblPrice, text::Format(u"{0:n0} {1}", total, payText));
  // These labels must be emptied first: the popup is reused, and the balance lines below are
  // appended to what the content labels hold.
  SetLabel(m_lblVIPPoint, {});
  SetLabel(m_lblContent1, {});
  SetLabel(m_lblContent2, {});
  bool buy = true;
  const KVTClubManager* club = KVTClubManager::inst();
  // Stays 0 for a key outside the four currencies, "FREE" included.
  int balance = 0;
  if (m_szKeyPay == u"GP") balance = club->GetGP();
  if (m_szKeyPay == u"SP") balance = club->GetSP();
  if (m_szKeyPay == u"TP") balance = club->GetTP();
  if (m_szKeyPay == u"HP") balance = club->GetHP();
  if (m_szKeyPay == u"GP") {
    SetLabel(m_lblVIPPoint, text::Format(Str(u"shop", u"getvippoint"), total));
    // The bonus takes the first line in both content labels, each ending in a line break, so that
    // captions and amounts stay level with each other.
    if (!data.szKeyDes2.empty()) {
      SetLabel(m_lblContent1, text::Format(u"{0}\n", Str(u"item", u"bonus")));
      SetLabel(m_lblContent2, text::Format(u"+{0:n0} {1}\n", data.G2, Str(u"item", data.szKeyDes2)));
    }
  }
  // With flag -1 the fixed price replaces the total as well as the label, so the balance check
  // further down uses it too. Flag 1 rules the purchase out.
  if (data.iType == kRenameType) {
    const int flag = club->GetChangeClubNameFlag();
    if (flag == -1) {
      SetLabel(m_lblPrice, text::Format(u"{0:n0} {1}", kRenamePrice, payText));
      total = kRenamePrice;
    }
    if (flag == 1) buy = false;
  }
  if (m_szKeyPay == u"FREE") {
    SetLabel(m_lblPrice, text::Format(u"{0}", payText));
  } else {
    const int after = balance - total;
    SetLabel(m_lblContent1, LabelText(m_lblContent1) + Str(u"shop", u"beforemoney") + u"\n" + Str(u"shop", u"postmoney"));
    SetLabel(m_lblContent2, LabelText(m_lblContent2) + text::Format(u"{0:n0} {1}", balance, payText) + u"\n" +
                                text::Format(u"{0}{1:n0}[-] {2}", after >= 0 ? u"[ffffff]" : u"[ff0000]", after, payText));
  }

  const auto errorText = [](int code) {
    return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetServerErrorMessage(code) : std::u16string();
  };
  // The whole count has to fit: 98 cards with room for 100 refuse 5 but accept 2. As this runs on
  // every refill, changing the tab checks again and can repeat the message.
  if (kind == u"card" && club->GetClubPlayerCardCount() + m_nItemCount > club->GetClubPlayerCardMaxCount()) {
    Toast(errorText(16000101));
    buy = false;
  }
  if (kind == u"equip" && club->GetClubCabinetCount() + m_nItemCount > club->GetClubCabinetMaxCount()) {
    Toast(errorText(17000201));
    buy = false;
  }
  // Shows how many expansions are left and blocks the purchase at none: a maximum of 10 with 7
  // bought leaves 3. A negative rest is shown as 0. The text replaces the description set above.
  const auto expansion = [&](int max, int bought) {
    int left = max - bought;
    if (left <= 0) {
      buy = false;
      left = 0;
    }
    SetLabel(m_lblDesc, text::Format(Str(u"shopitem", Num(data.iID)), left));
  };
  if (kind == u"SlotExtent") expansion(kSlotExtentMax, club->GetClubExpansionPlayerCardCount());
  if (kind == u"CabientExtent") expansion(kCabinetExtentMax, club->GetClubExpansionCabinetCount());
  // A "FREE" item compares a balance of 0 with its total, so its price has to be 0 for the button
  // to stay enabled.
  if (balance < total) buy = false;
  EnableButton(m_btnBuy, m_bEnable && buy);
  // This label follows the caller's flag alone; a low balance or a full club locks the button
  // without showing it.
  if (engine::ui::TextLabel* disable = m_lblDisable.Get()) disable->sceneObject()->SetActive(!m_bEnable);
}

void KVTCtrlPopupShopDesc::OnClickBuy() {
  const sDataItem data = Item(m_nSelectedIndex);
  // An unknown item has id 0 and sends nothing. The request carries the item and the count but not
  // the displayed total.
  if (data.iID != 0) KVTWebServer::inst()->RequestWebServerBuyShopItem(data, m_nItemCount);
}

// The type expected in kObject depends on the item kind: a player list for cards, a cabinet list
// for equipment, a received-item list for a trophy exchange. If it cannot be read as that type, no
// result popup opens, but this popup still closes.
void KVTCtrlPopupShopDesc::OnSuccessBuy(int32_t /*iResult*/, const std::any& kObject) {
  const sDataItem data = Item(m_nSelectedIndex);
  KVTCtrlManager* cm = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr;
  const std::u16string& kind = data.szKeyType;
  if (data.iID != 0 && cm) {
    const auto purchased = [&] {
      Toast(text::Format(KVTDataManager::inst()->GetClientMessage(u"purchase"), Str(u"item", data.szKeyName)));
    };
    if (kind == u"card") {
      if (const auto* cards = KVTReplyListAs<CPlayerList>(kObject, "KVTCtrlPopupShopDesc.OnSuccessBuy"))
        if (auto* reveal = cm->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet)) reveal->SetPopup(*cards);
      // The shop list is requested again after this item, whether or not the card list could be
      // read.
      if (data.iID == 10004) KVTWebServer::inst()->RequestWebServerShopList();
    } else if (kind == u"equip") {
      if (const auto* items = KVTReplyListAs<CCabinetList>(kObject, "KVTCtrlPopupShopDesc.OnSuccessBuy"))
        if (auto* reveal = cm->GetCtrl<KVTCtrlPopupEquipGet>(eCtrl::PopupEquipGet)) reveal->SetPopup(*items);
    } else if (kind == u"SP") {
      purchased();
    } else if (kind == u"TrophyExchange") {
      if (const auto* items = KVTReplyListAs<CReceiveItemList>(kObject, "KVTCtrlPopupShopDesc.OnSuccessBuy"))
        if (auto* box = cm->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D)) box->SetPopup(*items);
    } else {
      purchased();
      if (data.iID == 40011) KVTWebServer::inst()->RequestWebServerShopList();
      const KVTClubManager* club = KVTClubManager::inst();
      const std::u16string question = KVTDataManager::inst()->GetPopupMessage(u"ImmediatelyUse");
      // A purchase made while the points are low, at most 10 for MP or 40 for CP, is followed by
      // an offer to use the item at once. The question goes to the opener, with 0 for MP and 1 for
      // CP to tell the two apart.
      if (kind == u"MP" && club->GetClubMatchPoint() <= 10)
        cm->ActivePopup(0, m_parent.Get(), ePopupType::Confirm, question);
      else if (kind == u"CP" && club->GetClubConditionPoint() <= 40)
        cm->ActivePopup(1, m_parent.Get(), ePopupType::Confirm, question);
    }
  }
  // Reached on every path, also when the item or the control manager is missing, so the collider
  // claim does not outlast the purchase.
  OnClickExit();
}

void KVTCtrlPopupShopDesc::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupShopDesc::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupShopDesc>();
  engine::SceneObject* counts = Node(root, "ItemCount");
  popup->m_trmItemCount = counts;
  for (size_t i = 0; i < std::size(kCounts); ++i) {
    engine::SceneObject* tab = Node(counts, "btnTab" + std::to_string(i + 1));
    tab->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
    auto* toggle = tab->AddComponent<engine::ui::ToggleSwitch>();
    toggle->group = kCountGroup;
    const int count = kCounts[i];
    // The value test ignores a tab that is being switched off, so only the newly chosen one
    // refills the popup. The count is captured by value because the handler outlives the loop.
    toggle->onChange.Add([popup, toggle, count] {
      if (toggle->value()) popup->OnClickItemCount(count);
    });
  }
  popup->m_lblTitle = MakeLabel(root, "lblTitle");
  popup->m_lblPrice = MakeLabel(root, "lblPrice");
  popup->m_lblContent1 = MakeLabel(root, "lblContent1");
  popup->m_lblContent2 = MakeLabel(root, "lblContent2");
  popup->m_btnBuy = MakeButton(root, root, "btnBuy", "OnClickBuy");
  popup->m_lblVIPPoint = MakeLabel(root, "lblVIPPoint");
  popup->m_lblDesc = MakeLabel(root, "lblDesc");
  popup->m_lblDisable = MakeLabel(root, "lblDisable");
  MakeButton(root, root, "btnExit", "OnClickExit");
  // Built hidden; SetPopup is what activates it.
  root->SetActive(false);
  return popup;
}
