/*
 * Leads through four pages and asks the server to create the club with the typed name and chosen
 * starter deck. OnClickNext raises m_curPage and UpdatePage swaps the page objects, with m_oldPage
 * holding the page last shown. On the name page Next stays disabled until the server reports the
 * name free, and any later edit disables it again. Both answers on the last page set the tutorial
 * state first and then go through OnClickCreateClub.
 */
#include "club/KVTPanelCreateClub.h"

#include <algorithm>
#include <string>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTClubNameCheck.h"
#include "club/KVTClubWidgets.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/KVTWebServer.h"
#include "server/records/CPlayer.h"
#include "shell/KVTTutorialManager.h"

namespace ui = engine::ui;

KVTPanelCreateClub::KVTPanelCreateClub() {
  Handle("OnClickNext", &KVTPanelCreateClub::OnClickNext);
  Handle("OnChangeEditBox", &KVTPanelCreateClub::OnChangeEditBox);
  Handle("OnClickCheckDuplicate", &KVTPanelCreateClub::OnClickCheckDuplicate);
  Handle("OnClickSet", &KVTPanelCreateClub::OnClickSet);
  // Each deck button sends its number as part of the message name, so "OnClickSet2" ends in
  // OnClickSet(2). The number is captured by value because the loop variable is gone when the
  // handler runs.
  for (int set = 1; set <= 3; ++set)
    SetHandler("OnClickSet" + std::to_string(set), [this, set](const engine::CallArg&) { OnClickSet(set); });
  Handle("OnClickCheckOK", &KVTPanelCreateClub::OnClickCheckOK);
  Handle("OnClickCheckNO", &KVTPanelCreateClub::OnClickCheckNO);
  Handle("OnClickCreateClub", &KVTPanelCreateClub::OnClickCreateClub);
}

void KVTPanelCreateClub::SetButton(engine::Ref<ui::ImageSwapButton>& button, bool enabled) {
  if (ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}

void KVTPanelCreateClub::OnCreate() {
  KVTPanel::OnCreate();
  SetButton(m_btnNext, true);
  SetButton(m_btnComfirmName, false);
  // Page 0 has to be activated here, since UpdatePage activates a page only when its index is
  // above 0.
  for (size_t i = 0; i < m_trmPage.size(); ++i)
    if (engine::SceneObject* page = m_trmPage[i].Get()) page->SetActive(i == 0);
}

void KVTPanelCreateClub::OnHide() { ClearStarterCards(); }

void KVTPanelCreateClub::UpdatePage() {
  // A panel update without a page change stops here. Otherwise each update on page 1 would put the
  // deck choice back to 1 and rebuild the previews.
  if (m_curPage == m_oldPage) return;
  auto page = [this](int i) -> engine::SceneObject* {
    return i >= 0 && static_cast<size_t>(i) < m_trmPage.size() ? m_trmPage[static_cast<size_t>(i)].Get() : nullptr;
  };
  if (m_curPage > 0)
    if (engine::SceneObject* p = page(m_curPage)) p->SetActive(true);
  // m_oldPage is -1 before the first call, when there is no page to hide.
  if (m_oldPage >= 0)
    if (engine::SceneObject* p = page(m_oldPage)) p->SetActive(false);
  m_oldPage = m_curPage;

  ui::ImageSwapButton* next = m_btnNext.Get();
  switch (m_curPage) {
    case 0:
      if (next) {
        // Overrides the enabled state from OnCreate: the name has to pass the server's check
        // before Next opens.
        next->SetIsEnabled(false);
        next->sceneObject()->SetActive(true);
      }
      SetToggle(kPageIndicator, 1);
      break;
    case 1:
      // Deck 1 is preselected, so m_nStarterDeckSet is no longer 0 and the later create request is
      // not held back for lack of a deck.
      OnClickSet(1);
      InitToggle();
      ShowStarterCards();
      SetToggle(kPageIndicator, 2);
      break;
    default:
      // Pages 2 and 3 share the third page mark; there are four pages but three marks.
      SetToggle(kPageIndicator, 3);
      if (next) next->sceneObject()->SetActive(false);
      break;
  }
}

void KVTPanelCreateClub::OnClickNext() {
  // On page 3 the sum is 4, equal to kPageCount, so the last page stays.
  if (m_curPage + 1 >= kPageCount) return;
  ++m_curPage;
  UpdatePage();
}

void KVTPanelCreateClub::OnChangeEditBox() {
  // An earlier answer of the server no longer covers the changed text, so the name must be checked
  // again.
  SetButton(m_btnComfirmName, true);
  SetButton(m_btnNext, false);
}

void KVTPanelCreateClub::OnClickCheckDuplicate() {
  ui::TextField* input = m_inpClubName.Get();
  // The local check comes first; a name that fails it causes no request.
  if (!input || !kvt::club::CheckClubName(*input)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerDuplicateClubName(input->value());
}

void KVTPanelCreateClub::OnDuplicateClubNameSuccess(bool bIsSuccess) {
  // After a refusal the buttons stay as they are, and the player can edit the name or ask again.
  if (!bIsSuccess) return;
  SetButton(m_btnNext, true);
  SetButton(m_btnComfirmName, false);
}

void KVTPanelCreateClub::OnClickSet(int idx) { m_nStarterDeckSet = idx; }

void KVTPanelCreateClub::OnClickCheckOK() {
  // Stage progress is set to zero and written to the file before the club is requested.
  if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->StageClear.fill(0);
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WritTutorialFile();
  OnClickCreateClub();
}

void KVTPanelCreateClub::OnClickCheckNO() {
  // Declined: every stage cleared, written to the tutorial file, the club's tutorial alarm reported.
  if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->MarkAllClear();
  OnClickCreateClub();
}

void KVTPanelCreateClub::OnClickCreateClub() {
  const std::u16string name = m_inpClubName.Get() ? m_inpClubName.Get()->value() : std::u16string{};
  // Nothing is sent without a deck or with an empty name.
  if (m_nStarterDeckSet == 0 || name.empty()) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerCreateClub(name, m_nStarterDeckSet);
}

// A deck with more ace cards than anchors shows its first six.
void KVTPanelCreateClub::ShowStarterCards() {
  const KVTDataManager* dm = KVTDataManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!dm) return;
  // Old previews go first, so entering the page again does not stack a second card on an anchor.
  ClearStarterCards();
  const std::vector<sDataStarter> aces = dm->GetStarterAceCard();
  if (aces.size() > m_trmCardPos.size())
    Debug::Log(engine::text::Format(u"Starter deck: {0} ace cards, the first {1} shown", static_cast<int>(aces.size()),
                                    kCardAnchors));
  const KVTCardManager* manager = KVTCardManager::inst();
  if (!manager) {
    Debug::LogError("Starter deck: no card manager; the ace cards are not shown");
    return;
  }
  // With 8 ace cards 6 are shown; with 4 the last two anchors stay empty.
  const size_t shown = std::min(aces.size(), m_trmCardPos.size());
  for (size_t k = 0; k < shown; ++k) {
    engine::SceneObject* anchor = m_trmCardPos[k].Get();
    if (!anchor) continue;
    KVTCtrlCard* preview = manager->MakeCard(eDisplayCardType::Detail, anchor);
    if (!preview) continue;
    const int license = aces[k].iLicense;
    // The preview is filled from a temporary record, not from a card the club owns. The last
    // argument is the license without its last four digits: 1230045 gives 123.
    CPlayer card;
    card.SetPlayerData(club ? club->GetMyClubID() : 0, club ? club->GetClubName() : std::u16string{},
                       KVTGlobal::GetRealPlayerCardName(u"", license), license, license / 10000);
    engine::SceneObject* obj = preview->sceneObject();
    obj->SetActive(true);
    preview->SetPlayerData(eDisplayCardType::Detail, card);
    obj->transform().localPosition = {0, 0, 0};
    obj->transform().localScale = {0.7f, 0.7f, 1};
    // The preview is only looked at, so its hit box is switched off.
    if (auto* collider = obj->GetComponent<ui::HitBox>()) collider->SetEnabled(false);
  }
}

void KVTPanelCreateClub::ClearStarterCards() {
  for (auto& ref : m_trmCardPos) {
    engine::SceneObject* anchor = ref.Get();
    if (!anchor) continue;
    // One anchor holds one preview, so the search ends at the first live child. Children already
    // marked are passed over, which makes a repeated call harmless.
    for (const auto& child : anchor->children())
      if (!child->IsMarkedForDestroy()) {
        world().Destroy(child.get());
        break;
      }
  }
}

// ---------------------------------------------------------------- the screen's objects

KVTPanel* KVTPanelCreateClub::Build(engine::SceneObject* root) {
  using kvt::club::MakeButton;
  auto* screen = root->AddComponent<KVTPanelCreateClub>();
  engine::World& world = root->world();
  // Pages are added in index order because UpdatePage uses the position in m_trmPage as the page
  // number.
  for (int i = 0; i < kPageCount; ++i)
    screen->m_trmPage.push_back(world.CreateObject("trmPage" + std::to_string(i), root));
  engine::SceneObject* page0 = screen->m_trmPage[0].Get();
  engine::SceneObject* nameObj = world.CreateObject("inpClubName", page0);
  nameObj->transform().localPosition = {0, 80, 0};
  nameObj->AddComponent<ui::HitBox>()->size = {400, 60, 0};
  nameObj->AddComponent<ui::TextLabel>();
  auto* input = nameObj->AddComponent<ui::TextField>();
  input->onChange.Add([screen] { screen->OnChangeEditBox(); });
  screen->m_inpClubName = input;
  screen->m_btnComfirmName =
      MakeButton(page0, root, "btnComfirmName", "OnClickCheckDuplicate", 0, -20)->AddComponent<ui::ImageSwapButton>();

  engine::SceneObject* page1 = screen->m_trmPage[1].Get();
  for (int k = 0; k < kCardAnchors; ++k) {
    engine::SceneObject* anchor = world.CreateObject("trmCardPos" + std::to_string(k), page1);
    // Six anchors, 150 apart and centred on 0: k = 0 stands at -375 and k = 5 at 375.
    anchor->transform().localPosition = {-375.0f + 150.0f * static_cast<float>(k), 60, 0};
    screen->m_trmCardPos[static_cast<size_t>(k)] = anchor;
  }
  for (int set = 1; set <= 3; ++set)
    MakeButton(page1, root, "btnSet" + std::to_string(set), ("OnClickSet" + std::to_string(set)).c_str(),
               -220.0f + 220.0f * static_cast<float>(set - 1), -160);

  // Next is hidden from page 2 on: the page's own button leads to the tutorial question.
  MakeButton(screen->m_trmPage[2].Get(), root, "btnPageNext", "OnClickNext", 0, -160);
  engine::SceneObject* page3 = screen->m_trmPage[3].Get();
  MakeButton(page3, root, "btnCheckOK", "OnClickCheckOK", -130, -60);
  MakeButton(page3, root, "btnCheckNO", "OnClickCheckNO", 130, -60);

  screen->m_btnNext = MakeButton(root, root, "btnNext", "OnClickNext", 300, -300)->AddComponent<ui::ImageSwapButton>();
  engine::SceneObject* indicator = world.CreateObject("trmIndicator", root);
  indicator->transform().localPosition = {0, 320, 0};
  for (int mark = 1; mark <= 3; ++mark) {
    engine::SceneObject* tab = MakeButton(indicator, root, "btnTab" + std::to_string(mark), "", -60.0f + 60.0f * static_cast<float>(mark - 1), 0);
    tab->AddComponent<ui::ToggleSwitch>()->group = kPageIndicator;
  }
  return screen;
}
