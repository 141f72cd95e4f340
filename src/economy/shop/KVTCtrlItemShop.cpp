/*
 * Fills a shop row from an item record and runs the cool-down on its buy button. BuildRow makes
 * the parts and a hidden set of visual templates; SetData copies the matching template, writes the
 * texts and stores the end of the cool-down as a clock time. The StartCoolTime routine compares
 * that end with the clock each frame, so a row that was hidden meanwhile resumes at the right
 * value. SetData, OnShow and UpdateControl start it through StartCountdown, and OnHide stops it.
 */
#include "economy/shop/KVTCtrlItemShop.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

namespace {

// Reads 0 when no world is current.
double Now() { return engine::World::Current() ? engine::World::Current()->time().time : 0.0; }

// An empty copy of the template's node tree (names only) under `parent`.
engine::SceneObject* CopyTree(const engine::SceneObject* source, engine::SceneObject* parent) {
  engine::SceneObject* copy = Node(parent, source->name());
  // Children take over the active flag of their templates; the flag of the topmost copy is left to
  // the caller.
  for (const auto& child : source->children()) CopyTree(child.get(), copy)->SetActive(child->IsActive());
  return copy;
}

}  // namespace

std::u16string KVTCtrlItemShop::CoolText(float remaining) {
  // Fractions are cut off: 3725.8 gives "1:02:05" and 90000 gives "25:00:00". During the last
  // second the text is therefore already "0:00:00" while the button is still locked.
  const int hours = static_cast<int>(remaining / 3600);
  const int r = static_cast<int>(std::fmod(remaining, 3600.0f));
  return text::Format(u"{0}:{1:D2}:{2:D2}", hours, r / 60, r % 60);
}

void KVTCtrlItemShop::SetData(bool bBuyCool, float fBuyCool, const sDataItem& data, const std::u16string& szKeyPay,
                              int nPrice, bool bEnable) {
  engine::SceneObject* attach = m_trmAttach.Get();
  // Only an empty attach node gets a visual, so calling SetData again does not stack a second one.
  if (attach && attach->children().empty() && m_trmPrefabRoot) {
    const sDataShopItem shopItem = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetShopItem(data.iID) : sDataShopItem{};
    // The test for an empty name keeps an item without a template from copying whatever the search
    // returned.
    if (engine::SceneObject* source = m_trmPrefabRoot->Find(text::ToUtf8(shopItem.szTemplateName)); source && !shopItem.szTemplateName.empty()) {
      engine::SceneObject* visual = CopyTree(source, attach);
      visual->SetActive(true);
      visual->transform().localPosition = {};
    }
  }
  // Integer division: id 30012 gives 3 - 1 = 2.
  m_category = data.iID / 10000 - 1;
  // The item id travels with the button message, which is how one click handler can serve many
  // rows.
  if (Kavetor::KVTButtonMessage* button = m_btnPurchase.Get()) button->parameter = data.iID;
  SetLabel(m_lblTitle, Str(u"item", data.szKeyName));
  // These four currencies show a number with an icon. Another key, such as "FREE", shows its own
  // text in place of the price and clears the icon.
  if (szKeyPay == u"SP" || szKeyPay == u"TP" || szKeyPay == u"HP" || szKeyPay == u"GP") {
    SetLabel(m_lblPrice, text::Format(u"{0:n0}", nPrice));
    SetSprite(m_sprPriceIcon, text::Format(u"Icon_Item_{0}", Str(u"item", szKeyPay)));
  } else {
    SetLabel(m_lblPrice, text::Format(u"{0}", Str(u"item", szKeyPay)));
    SetSprite(m_sprPriceIcon, u"");
  }
  const std::u16string desc = Str(u"item", data.szKeyDes1);
  SetLabel(m_lblDec1, desc == u"_empty" ? std::u16string() : desc);
  m_bBuyCool = bBuyCool;
  if (bBuyCool) {
    StopRoutine("StartCoolTime");
    if (m_btnPurchase) m_btnPurchase->sceneObject()->SetActive(true);
    // Stored as an end time: 60 seconds received at clock 100 end at 160. A cool-down of 0 stays
    // 0, which the routine treats as over, so it unlocks the button on its first pass.
    m_fBuyCoolTime = fBuyCool == 0 ? 0.0f : static_cast<float>(Now()) + fBuyCool;
    // A hidden row only keeps the end time; OnShow starts its countdown later.
    if (IsShown()) StartCountdown();
  }
  // Comes after the general price code because it overrides it: flag -1 replaces the price given
  // by the caller with kRenamePrice, and flag 1 takes the button away.
  if (data.szKeyType == u"ChangeClubName" && KVTClubManager::HasInstance()) {
    const int flag = KVTClubManager::inst()->GetChangeClubNameFlag();
    if (flag == -1) SetLabel(m_lblPrice, text::Format(u"{0:n0}", kRenamePrice));
    if (flag == 1 && m_btnPurchase) m_btnPurchase->sceneObject()->SetActive(false);
  }
  // bEnable decides the caption only; it does not switch the button off.
  if (m_btnPurchase)
    if (engine::SceneObject* caption = m_btnPurchase->sceneObject()->Find("lblText"))
      if (auto* l = caption->GetComponent<engine::ui::TextLabel>()) l->text = Str(u"label", bEnable ? u"view" : u"purchased");
}

void KVTCtrlItemShop::StartCountdown() {
  // Stopping first keeps a single routine per row, however many callers ask for a start.
  StopRoutine("StartCoolTime");
  StartRoutine(StartCoolTime(), "StartCoolTime");
}

void KVTCtrlItemShop::OnShow() {
  // m_bBuyCool stays true after the cool-down has run out. The routine then finds an end time of
  // 0, sets the unlocked state and finishes at once.
  if (m_bBuyCool) StartCountdown();
}

void KVTCtrlItemShop::OnHide() {
  if (m_bBuyCool) StopRoutine("StartCoolTime");
}

void KVTCtrlItemShop::UpdateControl() {
  // An end time of 0 means nothing is left to count, so a finished row is not restarted here.
  if (m_fBuyCoolTime > 0 && IsShown()) StartCountdown();
}

engine::Routine KVTCtrlItemShop::StartCoolTime() {
  engine::SceneObject* button = m_btnPurchase ? m_btnPurchase->sceneObject() : nullptr;
  if (!button) co_return;
  engine::Ref<engine::SceneObject> active = button->Find("sprActive");
  engine::Ref<engine::ui::TextLabel> caption;
  if (engine::SceneObject* c = button->Find("lblText")) caption = c->GetComponent<engine::ui::TextLabel>();
  engine::Ref<engine::ui::HitBox> collider = button->GetComponent<engine::ui::HitBox>();
  while (true) {
    const float remaining = std::max(0.0f, m_fBuyCoolTime - static_cast<float>(Now()));
    if (remaining <= 0) {
      SetShown(active, true);
      if (engine::ui::HitBox* hit = collider.Get()) hit->SetEnabled(true);
      SetLabel(caption, Str(u"label", u"view"));
      // Resetting the end time keeps UpdateControl from starting the routine again.
      m_fBuyCoolTime = 0;
      co_return;
    }
    SetShown(active, false);
    // With the hit box off the button takes no taps while the time runs.
    if (engine::ui::HitBox* hit = collider.Get()) hit->SetEnabled(false);
    SetLabel(caption, CoolText(remaining));
    co_await engine::WaitFrame{};
  }
}

engine::SceneObject* KVTCtrlItemShop::BuildRow(engine::SceneObject* parent, engine::SceneObject* screen) {
  engine::SceneObject* row = Node(parent, "ItemShop");
  auto* item = row->AddComponent<KVTCtrlItemShop>();
  item->m_lblTitle = MakeLabel(row, "lblTitle");
  item->m_lblDec1 = MakeLabel(row, "lblDec1");
  item->m_lblPrice = MakeLabel(row, "lblPrice");
  item->m_sprPriceIcon = MakeSprite(row, "sprPriceIcon");
  // The click goes to the screen, not to the row; the row only keeps the button so that it can set
  // its parameter and state.
  MakeButton(row, screen, "btnPurchase", "OnClickPurchase");
  engine::SceneObject* button = row->Find("btnPurchase");
  item->m_btnPurchase = button->GetComponent<Kavetor::KVTButtonMessage>();
  MakeLabel(button, "lblText");
  Node(button, "sprActive");
  item->m_trmAttach = Node(row, "Attach");
  engine::SceneObject* templates = Node(row, "PrefabRoot");
  item->m_trmPrefabRoot = templates;
  std::set<std::u16string> names;
  // Several shop items may share a template name; the set makes each template once.
  if (KVTDataManager::HasInstance())
    for (const auto& [id, shopItem] : KVTDataManager::inst()->m_mapShopItem) names.insert(shopItem.szTemplateName);
  for (const std::u16string& name : names) {
    if (name.empty()) continue;
    engine::SceneObject* visual = Node(templates, text::ToUtf8(name));
    Node(visual, "GPEvent");
  }
  // The templates stay hidden as a group, and SetData activates the copy it takes from them.
  templates->SetActive(false);
  return row;
}
