/*
 * Sells all normal items up to a chosen grade in one go. A tab click counts the matching rows of
 * the storage screen and adds up their prices, which feed the result line, the confirmation and
 * the closing message. The sale runs in steps: OnClickSell asks, OnPopupOK sends the request, and
 * OnSuccessSell reports and closes. The numbers shown are worked out here, while the request
 * carries just the grade.
 */
#include "economy/equipment/KVTCtrlPopupCabinetSell.h"

#include <algorithm>
#include <string>

#include "economy/KVTPanelCabinet.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTEquipBuild.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

namespace text = engine::text;
constexpr int kNormalType = 1;
constexpr int kGradeTabs = 6;  // grades 1 to 6

}  // namespace

KVTCtrlPopupCabinetSell::KVTCtrlPopupCabinetSell() {
  Handle("OnClickSellGradeType", &KVTCtrlPopupCabinetSell::OnClickSellGradeType);
  Handle("OnClickSell", &KVTCtrlPopupCabinetSell::OnClickSell);
  Handle("OnClickExit", &KVTCtrlPopupCabinetSell::OnClickExit);
  // Called back by the confirmation that OnClickSell opens with this object as its target.
  Handle("OnPopupOK", &KVTCtrlPopupCabinetSell::OnPopupOK);
}

void KVTCtrlPopupCabinetSell::SetPopup() {
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  // The 2 is the toggle group Build gives the tabs. The first tab's result is then worked out by a
  // direct call, so the popup does not open with figures from an earlier visit.
  kvt::economy::FirstTabOn(sceneObject(), 2);
  OnClickSellGradeType(1);
}

// The index is a ceiling, not an exact grade. With normal items of grades 1, 3 and 4, tab 3 counts
// two and adds the prices of grades 1 and 3.
void KVTCtrlPopupCabinetSell::OnClickSellGradeType(int idx) {
  m_iSelectIndex = idx;
  m_selectedCount = 0;
  m_proceeds = 0;
  const KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
  // If no enabled storage screen is found, the count stays 0 and the sell button is disabled.
  const KVTPanelCabinet* storage = pm ? pm->GetEnablePanel<KVTPanelCabinet>(eKVTPanel::Cabinet) : nullptr;
  const KVTCtrlList* view = storage ? storage->m_ctrlView.Get() : nullptr;
  if (view) {
    for (int i = 0; i < view->GetChildCount(); ++i) {
      const engine::SceneObject* row = view->GetChild(i);
      if (!row || row->name() == "remove") continue;
      const auto* item = row->GetComponent<KVTCtrlItemCabinet>();
      // Visibility is not tested, so items hidden by the storage screen's tab filter are counted
      // as well.
      if (!item || item->m_iType != kNormalType || item->m_iGrade > idx) continue;
      ++m_selectedCount;
      // A grade past the price table is sold too, for no shown amount.
      m_proceeds += kvt::economy::SellPrice(item->m_iGrade).value_or(0);
    }
  }
  if (engine::ui::ImageSwapButton* b = m_btnSell.Get()) b->SetIsEnabled(m_selectedCount > 0);
  // The clamp keeps the table index within 0 to 6 whatever the message carries; the tabs
  // themselves send 1 to 6.
  const std::u16string& gradeName = KVTGlobal::m_szGradeName[static_cast<size_t>(std::clamp(idx, 0, 6))];
  if (engine::ui::TextLabel* l = m_lblResult.Get())
    l->text = text::Format(kvt::economy::Text(u"cabinet", u"sellResult"), gradeName, m_selectedCount, m_proceeds);
}

void KVTCtrlPopupCabinetSell::OnClickSell() {
  if (m_iSelectIndex == 0) return;
  KVTCtrlManager::inst()->ActivePopup(kConfirmHandle, sceneObject(), ePopupType::Confirm,
                                      text::Format(kvt::economy::Text(u"popupMsg", u"sellItem"), m_proceeds));
}

void KVTCtrlPopupCabinetSell::OnPopupOK(int handle) {
  // The handle tells this popup's own confirmation from others that may report to the same object.
  if (handle != kConfirmHandle) return;
  // No item ids are sent, only the grade ceiling, so the choice of items falls to the server.
  KVTWebServer::inst()->RequestWebServerSellEquipmentGrade(m_iSelectIndex);
}

// The amount comes from m_proceeds, so that sum has to survive from the tab click until this
// reply.
void KVTCtrlPopupCabinetSell::OnSuccessSell(int32_t) {
  KVTCtrlManager::inst()->ActiveMessage(text::Format(kvt::economy::Text(u"clientMsg", u"proceeds"),
                                                     kvt::economy::Text(u"label", u"item"),
                                                     text::Format(u"{0:n0}SP", m_proceeds)));
  OnClickExit();
}

void KVTCtrlPopupCabinetSell::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupCabinetSell::Build(engine::SceneObject* root) {
  using namespace kvt::economy;
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 15;
  auto* popup = root->AddComponent<KVTCtrlPopupCabinetSell>();
  engine::SceneObject* tabs = Node(root, "Tabs");
  // Tab i sends grade i + 1, and the six tabs stand 100 apart, from x = -250 for grade 1 to 250
  // for grade 6.
  for (int i = 0; i < kGradeTabs; ++i) {
    engine::SceneObject* tab = MessageButton(tabs, root, "btnTab" + std::to_string(i + 1), "OnClickSellGradeType", i + 1);
    tab->transform().localPosition = {-250.0f + 100.0f * static_cast<float>(i), 150, 0};
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = 2;
  }
  popup->m_lblResult = Node(root, "lblResult")->AddComponent<engine::ui::TextLabel>();
  engine::SceneObject* sell = MessageButton(root, root, "btnSell", "OnClickSell");
  sell->transform().localPosition = {0, -200, 0};
  popup->m_btnSell = sell->AddComponent<engine::ui::ImageSwapButton>();
  MessageButton(root, root, "btnExit", "OnClickExit")->transform().localPosition = {220, 260, 0};
  // Built hidden; SetPopup activates it.
  root->SetActive(false);
  return popup;
}
