/*
 * Runs the shop screen from the catalogue reply to the follow-up of a purchase. OnUpdatePanel
 * requests the catalogue, SetList unpacks the reply and OnSetList creates or refills one row per
 * item, after which OnClickTab shows the rows of the current tab only. A purchase tap stores the
 * item id in m_nSelectedIndex, and OnSuccessBuy uses that id to decide how to read and show the
 * reply. Cooldowns and the event flag are kept as state of the panel and reach the rows when
 * OnSetList next runs.
 */
#include "economy/shop/KVTPanelShop.h"

#include <algorithm>

#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/events/KVTTimeLeft.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/shop/KVTCtrlItemShop.h"
#include "economy/shop/KVTCtrlPopupShopDesc.h"
#include "economy/shop/KVTCtrlPopupVIP.h"
#include "engine/Log.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTReplyList.h"
#include "shell/KVTTutorialManager.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

namespace {

double Now() { return engine::World::Current() ? engine::World::Current()->time().time : 0.0; }
KVTWebServer* Server() { return KVTWebServer::inst(); }
KVTCtrlManager* Ctrls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }
// Gives a blank record when there is no data manager; callers take iID 0 as not found.
sDataItem Item(int id) { return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetItem(id) : sDataItem{}; }
void Toast(const std::u16string& textLine) {
  if (KVTCtrlManager* cm = Ctrls()) cm->ActiveMessage(textLine);
}

}  // namespace

// The names must match the strings the buttons and popups send, such as the "OnClickVIP" that
// Build gives to btnVIP.
KVTPanelShop::KVTPanelShop() {
  Handle("OnClickTab", &KVTPanelShop::OnClickTab);
  Handle("OnClickPurchase", &KVTPanelShop::OnClickPurchase);
  Handle("OnClickVIP", &KVTPanelShop::OnClickVIP);
  Handle("OnPopupOK", &KVTPanelShop::OnPopupOK);
}

// The banners wait for SetEventCool and the bottom bars for the first OnClickTab.
void KVTPanelShop::OnCreate() {
  KVTPanel::OnCreate();
  ShowBanners(false);
  for (const auto& bar : m_BottomMenu) SetShown(bar, false);
}

// A guided entry counts for one visit; the next opening must not be taken for another one.
void KVTPanelShop::OnHide() { m_bIsGuide = false; }

void KVTPanelShop::Tick() {
  KVTPanel::Tick();
  // Rewritten on each tick while the honour tab is open, so a changed balance shows without a
  // separate notice. The balance is argument 0 and its caption argument 1, though the caption is
  // printed first.
  if (m_iCurCategory == kHonorTab && KVTClubManager::HasInstance())
    SetLabel(m_lblHonorPoint, text::Format(u"{1} : {0:n0} HP", KVTClubManager::inst()->GetHP(), Str(u"item", u"honerPoint")));
}

// Only records the wanted tab; OnUpdatePanel opens it while m_bInit is set, so this has to run
// before that.
void KVTPanelShop::SetGuideEnter(int iCategory) {
  m_bIsGuide = true;
  m_iCurCategory = iCategory;
  KVTPanelManager::inst()->m_eCurPanel = eKVTPanel::Shop;
}

void KVTPanelShop::OnUpdatePanel() {
  // The catalogue request and the choice of the first tab happen once per m_bInit; the VIP bar and
  // the scroll lock below are renewed on each call.
  if (m_bInit) {
    if (KVTWebServer* server = Server()) server->RequestWebServerShopList();
    if (m_bIsGuide) {
      OnClickTab(m_iCurCategory);
      // Tabs count from 0 but the toggles from 1, so category 5 belongs to btnTab6.
      SetToggle(kTabGroup, m_iCurCategory + 1);
    } else {
      OnClickTab(0);
      InitToggle();
    }
    m_bInit = false;
  }
  if (KVTClubManager::HasInstance()) SetShopVIP(KVTClubManager::inst()->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::VIP));
  const bool basicTour = KVTTutorialManager::HasInstance() && KVTTutorialManager::inst()->IsProgress(eTutorialStage::Basic);
  // The tab strip cannot be scrolled during the basic tutorial stage.
  if (engine::ui::ScrollArea* scroll = m_scrollMenu.Get()) scroll->SetEnabled(!basicTour);
}

void KVTPanelShop::SetList(const std::any& list) {
  // A reply that comes after the screen was closed is dropped.
  if (!sceneObject()->IsActive()) return;
  if (const CShopList* shop = KVTReplyListAs<CShopList>(list, "KVTPanelShop")) OnSetList(*shop);
}

// Only stores the list. The rows read it in OnSetList, so cooldowns arriving after the catalogue
// show with the next one.
void KVTPanelShop::SetBuyCool(const CShopBuyCoolList& list) { m_cShopBuyCoolList = list; }

// Merges a catalogue into the list view: a row already present for an item is refilled in place,
// and one is added only when none is found. The copy in m_cShopList is made first because FindShop
// serves later taps from it, even when there is no view.
void KVTPanelShop::OnSetList(const CShopList& list) {
  m_cShopList = list;
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  for (const CShop& row : m_cShopList.cShop) {
    const int id = row.GetInt(eKVTMSGShop::ItemID);
    const sDataItem data = Item(id);
    if (data.iID == 0) {
      engine::Log::Warning("KVTPanelShop: item " + std::to_string(id) + " of the catalogue is not in the Item table");
      continue;
    }
    engine::SceneObject* obj = view->GetListItem(id);
    if (!obj) {
      obj = view->AddItem(m_pfItem);
      if (!obj) continue;
      obj->SetName(std::to_string(id));
    }
    const int limit = row.GetInt(eKVTMSGShop::BuyLimitCount);
    // A limit of 0 means no limit. With a limit of 3, two purchases leave the item enabled and the
    // third disables it.
    const bool enabled = limit == 0 || row.GetInt(eKVTMSGShop::BuyCount) < limit;
    // Kept apart from the seconds, so that an entry with a BuyCool of 0 still counts as cooling
    // down.
    bool inCool = false;
    float cool = 0;
    for (const CShopBuyCool& c : m_cShopBuyCoolList.cShopBuyCool)
      if (c.GetInt(eKVTMSGShopBuyCool::BuyItemID) == id) {
        inCool = true;
        cool = static_cast<float>(c.GetInt(eKVTMSGShopBuyCool::BuyCool));
      }
    auto* item = obj->GetComponent<KVTCtrlItemShop>();
    if (!item) continue;
    item->SetData(inCool, cool, data, row.GetText(eKVTMSGShop::PayType), row.GetInt(eKVTMSGShop::Price), enabled);
    // Takes the event flag as it is now; SetEventCool does not touch the rows itself.
    if (engine::SceneObject* attach = item->m_trmAttach.Get(); attach && !attach->children().empty())
      if (engine::SceneObject* marker = attach->children().front()->Find("GPEvent")) marker->SetActive(bEventProgress);
  }
  // New rows have not been filtered yet, so the current tab is applied again.
  OnClickTab(m_iCurCategory);
}

// Switches tabs by activating the rows of one category and hiding the rest, without asking the
// server. The grid is arranged after that, once the visible rows are settled.
void KVTPanelShop::OnClickTab(int tabIdx) {
  if (KVTCtrlList* view = m_ctrlView.Get()) {
    for (int i = 0; i < view->GetChildCount(); ++i)
      if (engine::SceneObject* row = view->GetChild(i))
        if (auto* item = row->GetComponent<KVTCtrlItemShop>()) row->SetActive(item->GetCategory() == tabIdx);
    view->RefreshAllItem();
  }
  m_iCurCategory = tabIdx;
  if (KVTCtrlList* view = m_ctrlView.Get())
    if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  // Tabs 0 to 4 share the first bottom bar; tab 5 has the second, which holds the honour line.
  SetShown(m_BottomMenu[0], tabIdx < kHonorTab);
  SetShown(m_BottomMenu[1], tabIdx == kHonorTab);
}

// Walks the VIP rows, which must be in ascending order of need, to the first one not below the
// points. With level 1 at 100 and level 2 at 300, 150 points give level 1, "(150/300)" and a bar
// of 50/200 = 0.25; exactly 300 give level 2 and a full bar. If all rows lie below the points,
// level 24 and the 1100000 limit stand, and from that limit on the level is 25.
void KVTPanelShop::SetShopVIP(int points) {
  int prev = 0;
  int level = kVIPTop;
  int next = kVIPMaxPoints;
  if (KVTDataManager::HasInstance())
    for (const sDataVIP& row : KVTDataManager::inst()->GetShopVIPList()) {
      if (row.iLevel == 0) continue;
      if (row.iNeedGP < points) {
        prev = row.iNeedGP;
        continue;
      }
      level = row.iNeedGP == points ? row.iLevel : row.iLevel - 1;
      next = row.iNeedGP == points ? points : row.iNeedGP;
      break;
    }
  if (points >= kVIPMaxPoints) level = kVIPMax;
  m_iShopVIPLevel = level;
  SetLabel(m_lblVIPLevel, text::Format(u"VIP [030303]Lv.[-]{0}", level));
  SetLabel(m_lblVIPLevelExp, text::Format(u"({0}/{1})", points, next));
  // Equal thresholds (a row needing exactly the points of the row before) make a full bar.
  const float bar = next == prev ? 1.0f : std::min(1.0f, static_cast<float>(points - prev) / static_cast<float>(next - prev));
  if (engine::ui::ProgressBar* slider = m_sliderVIP.Get()) slider->SetValue(bar);
}

void KVTPanelShop::SetEventCool(int32_t remainSec) {
  // Stopped first in every case, so that two countdowns never write the same label and an old one
  // cannot end a renewed event.
  StopRoutine("StartEventCoolTime");
  if (remainSec <= 0) {
    bEventProgress = false;
    ShowBanners(false);
    return;
  }
  bEventProgress = true;
  ShowBanners(true);
  if (IsShown()) StartRoutine(StartEventCoolTime(remainSec), "StartEventCoolTime");
}

// Counts against a fixed end time instead of subtracting frame times, so rounding does not add up.
// Started with 90 seconds at world time 10, it ends at 100 and has 59.5 left at 40.5.
engine::Routine KVTPanelShop::StartEventCoolTime(int remainSec) {
  const double end = remainSec + Now();
  while (true) {
    const double remaining = std::max(0.0, end - Now());
    if (remaining <= 0) {
      ShowBanners(false);
      bEventProgress = false;
      co_return;
    }
    SetLabel(m_lblEventCooltime, kvt::economy::TimeLeftText(remaining));
    bEventProgress = true;
    co_await engine::WaitFrame{};
  }
}

void KVTPanelShop::ShowBanners(bool shown) {
  for (const auto& banner : m_trmEventBanner) SetShown(banner, shown);
}

// The pointer leads into m_cShopList and is valid only until OnSetList replaces that list.
const CShop* KVTPanelShop::FindShop(int id) const {
  for (const CShop& row : m_cShopList.cShop)
    if (row.GetInt(eKVTMSGShop::ItemID) == id) return &row;
  return nullptr;
}

// Here idx is the item id, not the position of the row; an id outside the catalogue starts no
// purchase.
void KVTPanelShop::OnClickPurchase(int idx) {
  if (const CShop* row = FindShop(idx)) {
    // Stored before anything is sent, since OnSuccessBuy finds the bought item through it.
    m_nSelectedIndex = idx;
    if (idx == kFreeCard) {
      Server()->RequestWebServerBuyPlayerCard(kFreeCard, 1);
    } else if (KVTCtrlManager* cm = Ctrls()) {
      if (auto* dialog = cm->GetCtrl<KVTCtrlPopupShopDesc>(eCtrl::PopupShopDesc)) {
        const int limit = row->GetInt(eKVTMSGShop::BuyLimitCount);
        dialog->SetPopup(sceneObject(), idx, row->GetText(eKVTMSGShop::PayType), row->GetInt(eKVTMSGShop::Price), 1,
                         limit == 0 || row->GetInt(eKVTMSGShop::BuyCount) < limit);
      }
    }
  }
  if (KVTTutorialManager::HasInstance()) KVTTutorialManager::inst()->AddStep();
}

// The kind of the bought item decides which record list the reply is read as: players for "card",
// cabinet items for "equip", received items for "TrophyExchange". The other kinds do not read
// kObject and show a message.
void KVTPanelShop::OnSuccessBuy(int32_t /*iResult*/, const std::any& kObject) {
  const sDataItem data = Item(m_nSelectedIndex);
  if (data.iID == 0) return;
  KVTCtrlManager* cm = Ctrls();
  if (!cm) return;
  const std::u16string& kind = data.szKeyType;
  if (kind == u"card") {
    if (const auto* cards = KVTReplyListAs<CPlayerList>(kObject, "KVTPanelShop.OnSuccessBuy"))
      if (auto* reveal = cm->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet)) reveal->SetPopup(*cards);
    if (m_nSelectedIndex == kFreeCard) {
      // The free card is bought without the dialog, so the panel itself renews the catalogue and
      // closes the loading display.
      Server()->RequestWebServerShopList();
      if (auto* loading = cm->GetCtrl<KVTCtrlLoading>(eCtrl::Loading)) loading->LoadingCloseForce();
    }
  } else if (kind == u"equip") {
    if (const auto* items = KVTReplyListAs<CCabinetList>(kObject, "KVTPanelShop.OnSuccessBuy"))
      if (auto* reveal = cm->GetCtrl<KVTCtrlPopupEquipGet>(eCtrl::PopupEquipGet)) reveal->SetPopup(*items);
  } else if (kind == u"SP") {
    Toast(text::Format(KVTDataManager::inst()->GetClientMessage(u"purchase"), Str(u"item", data.szKeyName)));
  } else if (kind == u"TrophyExchange") {
    if (const auto* items = KVTReplyListAs<CReceiveItemList>(kObject, "KVTPanelShop.OnSuccessBuy"))
      if (auto* box = cm->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D)) box->SetPopup(*items);
  } else {
    Toast(text::Format(KVTDataManager::inst()->GetClientMessage(u"purchase"), Str(u"item", data.szKeyName)));
    if (m_nSelectedIndex == kRefreshAfterBuy) Server()->RequestWebServerShopList();
    const KVTClubManager* club = KVTClubManager::inst();
    // Offers immediate use only when the balance is low: 10 match points or fewer, or 40 condition
    // points or fewer. The first argument, 0 or 1, comes back as the handle in OnPopupOK.
    if (kind == u"MP" && club->GetClubMatchPoint() <= kMatchPointsShort)
      cm->ActivePopup(0, sceneObject(), ePopupType::Confirm, KVTDataManager::inst()->GetPopupMessage(u"ImmediatelyUse"));
    else if (kind == u"CP" && club->GetClubConditionPoint() <= kConditionShort)
      cm->ActivePopup(1, sceneObject(), ePopupType::Confirm, KVTDataManager::inst()->GetPopupMessage(u"ImmediatelyUse"));
  }
}

void KVTPanelShop::OnClickVIP() {
  if (KVTCtrlManager* cm = Ctrls())
    if (auto* vip = cm->GetCtrl<KVTCtrlPopupVIP>(eCtrl::PopupVIP)) vip->SetPopup(m_iShopVIPLevel);
}

// The first half of immediate use: it asks for the mail and notes the wanted kind, and SetMailList
// carries on when the list arrives.
void KVTPanelShop::OnPopupOK(int handle) {
  if (handle != 0 && handle != 1) return;
  Server()->RequestWebServerMailList(0);
  curReceivedItem = handle == 0 ? u"MP" : u"CP";
}

void KVTPanelShop::SetMailList(const CMailList& list) {
  const CMail* first = list.First();
  if (!first) return;
  // Only the first mail is examined, and it is received if its item has the noted kind. The empty
  // check keeps an item without a type from matching before any choice was made.
  if (Item(first->GetInt(eKVTMSGMail::ItemID)).szKeyType == curReceivedItem && !curReceivedItem.empty())
    Server()->RequestWebServerReceiveMail(first->GetInt(eKVTMSGMail::ID));
}

KVTPanel* KVTPanelShop::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelShop>();
  engine::SceneObject* tabs = Node(root, "trmTab");
  screen->m_scrollMenu = tabs->AddComponent<engine::ui::ScrollArea>();
  for (int i = 1; i <= kTabCount; ++i) {
    engine::SceneObject* tab = Node(tabs, "btnTab" + std::to_string(i));
    tab->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
    auto* toggle = tab->AddComponent<engine::ui::ToggleSwitch>();
    toggle->group = kTabGroup;
    toggle->onChange.Add([screen, toggle, i] {
      // A change also fires on the toggle being switched off; without this test that one would
      // open its own tab again.
      if (toggle->value()) screen->OnClickTab(i - 1);
    });
  }
  screen->m_ctrlView = kvt::shell::BuildList(root, "ShopView", {{680, 800}, {680, 140}});
  // The template passes only the parent, so the lambda carries the panel's root along for
  // BuildRow.
  screen->m_pfItem = [root](engine::SceneObject* parent) { return KVTCtrlItemShop::BuildRow(parent, root); };
  engine::SceneObject* vip = Node(root, "VIP");
  auto* bar = Node(vip, "sliderVIP")->AddComponent<engine::ui::ProgressBar>();
  screen->m_sliderVIP = bar;
  screen->m_lblVIPLevel = MakeLabel(vip, "lblVIPLevel");
  screen->m_lblVIPLevelExp = MakeLabel(vip, "lblVIPLevelExp");
  MakeButton(vip, root, "btnVIP", "OnClickVIP");
  for (int i = 1; i <= 2; ++i) screen->m_trmEventBanner.push_back(Node(root, "EventBanner" + std::to_string(i)));
  screen->m_lblEventCooltime = MakeLabel(root, "lblEventCooltime");
  // Both bars must exist before the honour label, which is created under the second.
  screen->m_BottomMenu[0] = Node(root, "BottomMenu1");
  screen->m_BottomMenu[1] = Node(root, "BottomMenu2");
  screen->m_lblHonorPoint = MakeLabel(screen->m_BottomMenu[1].Get(), "lblHonorPoint");
  return screen;
}
