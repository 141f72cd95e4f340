/*
 * Shows one of four tab controls at a time and builds the screen's objects. Taps on the tab
 * toggles and panel updates both end in OnClickTab, which records the tab, activates its control
 * and hides the others. Collection-book replies are handed to the fourth tab's control.
 */
#include "club/KVTPanelClub.h"

#include <string>

#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlMyInfo.h"
#include "engine/World.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTPanelManager.h"

namespace ui = engine::ui;

KVTPanelClub::KVTPanelClub() {
  Handle("OnClickTab", &KVTPanelClub::OnClickTab);
}

void KVTPanelClub::SetGuideEnter(int iCategory) {
  m_bIsGuide = true;
  m_iCurCategory = iCategory;
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->m_eCurPanel = eKVTPanel::ClubManage;
}

KVTCtrl* KVTPanelClub::Tab(int idx) const {
  switch (idx) {
    case 0: return m_ctrlMyInfo.Get();
    case 1: return m_ctrlHistory.Get();
    case 2: return m_ctrlInven.Get();
    case 3: return m_ctrlIllust.Get();
    default: return nullptr;
  }
}

void KVTPanelClub::OnUpdatePanel() {
  // With m_bInit unset the update shows the current tab again; with it set the screen is opening
  // and picks its first tab.
  if (!m_bInit) {
    OnClickTab(m_iCurrentMainTab);
    return;
  }
  if (m_bIsGuide) {
    OnClickTab(m_iCurCategory);
    // Toggles count from 1 and tabs from 0: category 2 opens m_ctrlInven and switches on toggle 3.
    SetToggle(kTabGroup, m_iCurCategory + 1);
  } else {
    OnClickTab(0);
    InitToggle();
  }
  m_bInit = false;
}

void KVTPanelClub::OnClickTab(int idx) {
  // An index outside 0 to 3 changes nothing, so the current tab stays.
  if (idx < 0 || idx >= kTabCount) return;
  m_iCurrentMainTab = idx;
  for (int i = 0; i < kTabCount; ++i)
    if (KVTCtrl* tab = Tab(i)) tab->sceneObject()->SetActive(i == idx);
  // Tabs 0 and 1 are refreshed here, after their objects became active.
  if (KVTCtrl* tab = Tab(idx); tab && idx <= 1) tab->bUpdateCtrl(true);
  if (engine::SceneObject* help = m_helpRoot.Get()) help->SetActive(idx == 0);
}

void KVTPanelClub::OnSetCollectionPlayerList(const CCollectionPlayerList& list) {
  // The control is held as a plain KVTCtrl, so the cast finds out whether it takes these replies;
  // if not, the reply is dropped.
  if (auto* book = dynamic_cast<KVTPanelClubManageReceiver*>(m_ctrlIllust.Get())) book->OnSetCollectionPlayerList(list);
}

void KVTPanelClub::OnSetCollectionPlayerRegister(int32_t param) {
  if (auto* book = dynamic_cast<KVTPanelClubManageReceiver*>(m_ctrlIllust.Get())) book->OnSetCollectionPlayerRegister(param);
}

void KVTPanelClub::OnCollectionPlayerRegisterRefused() {
  if (auto* book = dynamic_cast<KVTPanelClubManageReceiver*>(m_ctrlIllust.Get())) book->OnCollectionPlayerRegisterRefused();
}

KVTPanel* KVTPanelClub::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelClub>();
  engine::World& world = root->world();
  screen->m_ctrlMyInfo = KVTCtrlMyInfo::Build(world.CreateObject("ctrlMyInfo", root));
  screen->m_ctrlHistory = world.CreateObject("ctrlHistory", root)->AddComponent<KVTCtrl>();
  screen->m_ctrlInven = world.CreateObject("ctrlInven", root)->AddComponent<KVTCtrl>();
  screen->m_ctrlIllust = world.CreateObject("ctrlIllust", root)->AddComponent<KVTCtrl>();
  screen->m_helpRoot = world.CreateObject("helpRoot", root);
  engine::SceneObject* tabs = world.CreateObject("trmTab", root);
  tabs->transform().localPosition = {0, 330, 0};
  for (int i = 1; i <= kTabCount; ++i) {
    engine::SceneObject* tab = kvt::club::MakeButton(tabs, root, "btnTab" + std::to_string(i), "",
                                                     -300.0f + 200.0f * static_cast<float>(i - 1), 0, 180, 60);
    auto* toggle = tab->AddComponent<ui::ToggleSwitch>();
    toggle->group = kTabGroup;
    toggle->onChange.Add([screen, toggle, i] {
      // The toggle that goes off reports a change too, so its value is tested. btnTab3 going on
      // calls OnClickTab(2).
      if (toggle->value()) screen->OnClickTab(i - 1);
    });
  }
  return screen;
}
