/*
 * Runs a device web view inside a popup for the community, event and sign-up pages. OpenWebView
 * picks the address and title for the page type, and _OpenWebView loads the address, sets the
 * margins and shows the buttons that belong to that type. The device view is created on first use
 * and kept, so closing only hides it and the next opening loads a new page into it. While it
 * exists, Tick copies its history state to the back and forward buttons, and the back key relies
 * on that state.
 */
#include "modes/KVTCtrlWebView.h"

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/SheetImage.h"
#include "modes/KVTModesScene.h"
#include "platform/KVTAndroidManager.h"
#include "shell/KVTCtrlManager.h"

namespace {

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

// The stored value is a day, so the choice ends by itself when the current day no longer equals
// it.
bool ChoseNotToday() { return KVTAndroidManager::m_szWebViewTime == KVTAndroidManager::CurrentDay(); }

}  // namespace

KVTCtrlWebView::KVTCtrlWebView() {
  Handle("OnClickExit", &KVTCtrlWebView::OnClickExit);
  Handle("OnClickDoNotDisplay", &KVTCtrlWebView::OnClickDoNotDisplay);
  Handle("OnClickGoBack", &KVTCtrlWebView::OnClickGoBack);
  Handle("OnClickGoForward", &KVTCtrlWebView::OnClickGoForward);
  Handle("OnClickGoBoard", &KVTCtrlWebView::OnClickGoBoard);
  Handle("OnClickGoLink", &KVTCtrlWebView::OnClickGoLink);
}

device::WebView* KVTCtrlWebView::View() {
  // Created on demand, so no device view exists until a page is really opened.
  if (!m_webView) m_webView = device::MakeWebView();
  return m_webView.get();
}

void KVTCtrlWebView::SetTitle(const std::u16string& text) {
  m_szTitle = text;
  if (auto* l = m_lblTitle.Get()) l->text = text;
}

// Scales a 70-unit strip of a 720-high layout to the real height: 1080 gives 105. The
// multiplication must come first, since 70 / 720 alone is 0 in integers.
int KVTCtrlWebView::TopMargin() { return KVTGlobal::orignalHeight * 70 / 720; }

void KVTCtrlWebView::OpenWebView(eWebViewType eType, int param) {
  // Cleared first so that the previous page's title does not remain if the call returns early.
  SetTitle(u"");
  switch (eType) {
    case eWebViewType::Community: {
      const std::u16string address = Text(u"url", u"communityPomel");
      szURL = address;
      _OpenWebView(eType, address);
      // The community page shows its own address as the title.
      SetTitle(address);
      break;
    }
    case eWebViewType::Event: {
      // A non-zero param respects the choice not to see the page today; 0 opens it regardless.
      if (param != 0 && ChoseNotToday()) return;
      const std::u16string address = Text(u"url", u"eventPomel");
      szURL = address;
      _OpenWebView(eType, address);
      SetTitle(Text(u"label", u"eventPage"));
      break;
    }
    case eWebViewType::Signup:
      // Only the two sign-up pages exist, chosen by 0 and 1; other values open nothing.
      if (param != 0 && param != 1) return;
      _OpenWebView(eType, Text(u"url", param == 0 ? u"signup1" : u"signup2"));
      SetTitle(Text(u"label", param == 0 ? u"signup2" : u"signup3"));
      break;
  }
}

void KVTCtrlWebView::_OpenWebView(eWebViewType eType, const std::u16string& address) {
  // Text returns an empty address when there is no data manager; the popup then stays as it is.
  if (address.empty()) return;
  device::WebView* view = View();
  // Init comes before Load so that the message callback and user agent are in place when the page
  // starts. Messages from the page are only written to the log.
  view->Init([](const std::u16string& message) { engine::Log::Info("CallFromJS[" + engine::text::ToUtf8(message) + "]"); },
             false, kUserAgent);
  view->Load(address);
  m_szUrl = address;
  const int top = TopMargin();
  // Hidden for every type first; the community case alone may show it again, and only in Korean.
  modes_scene::SetShown(m_trmGoBoard.Get(), false);
  const bool moves = eType != eWebViewType::Signup;
  for (const auto& button : m_btnMovePage)
    if (button) button->sceneObject()->SetActive(moves);
  modes_scene::SetShown(m_trmDoNotDisplay.Get(), eType == eWebViewType::Event);
  switch (eType) {
    case eWebViewType::Community:
      view->SetMargins(10, top, 10, 10);
      modes_scene::SetShown(m_trmGoBoard.Get(), KVTDataManager::GetCurrentLang() == eDataString::KOR);
      break;
    case eWebViewType::Event:
      // The event page keeps the same margin at the bottom as at the top, which leaves room for
      // the row with the "do not display" toggle.
      view->SetMargins(10, top, 10, top);
      // Sets the toggle from the stored day, so a choice made today appears switched on.
      if (auto* toggle = m_toggle.Get()) toggle->SetValue(ChoseNotToday());
      break;
    case eWebViewType::Signup: view->SetMargins(10, top, 10, 10); break;
  }
  // Shown last, after the page is requested and the margins and buttons are set.
  sceneObject()->SetActive(true);
  view->SetVisible(true);
}

void KVTCtrlWebView::Tick() {
  KVTCtrl::Tick();
  // Before the first opening there is no view to ask, so the buttons keep their state.
  if (!m_webView) return;
  if (auto* back = m_btnMovePage[0].Get()) back->SetIsEnabled(m_webView->CanGoBack());
  if (auto* forward = m_btnMovePage[1].Get()) forward->SetIsEnabled(m_webView->CanGoForward());
}

void KVTCtrlWebView::OnClickGoBack() {
  if (m_webView) m_webView->GoBack();
}

void KVTCtrlWebView::OnClickGoForward() {
  if (m_webView) m_webView->GoForward();
}

void KVTCtrlWebView::OnClickGoBoard() {
  // Both address fields change, so OnClickGoLink opens the board and not the page shown before it.
  szURL = Text(u"url", u"communityBoardPomel");
  m_szUrl = szURL;
  View()->Load(szURL);
}

void KVTCtrlWebView::OnClickGoLink() {
  // The popup closes before the outside browser is called; szURL is a field and outlives the
  // closing.
  OnClickExit();
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->OpenWebSite(szURL);
}

void KVTCtrlWebView::OnClickDoNotDisplay() {
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->CheckWebViewCheck(u"1");
  OnClickExit();
}

void KVTCtrlWebView::OnClickExit() {
  // The device view has its own visibility, apart from the scene object, so both have to be
  // switched off.
  if (m_webView) m_webView->SetVisible(false);
  sceneObject()->SetActive(false);
}

void KVTCtrlWebView::OnBackKey() {
  // The back button's enabled state stands for the page history, as Tick keeps it current; without
  // a button the view is asked directly. The popup closes only when there is no history, otherwise
  // nothing is done here.
  const auto* back = m_btnMovePage[0].Get();
  const bool history = back ? back->isEnabled() : (m_webView && m_webView->CanGoBack());
  if (!history) OnClickExit();
}

KVTCtrl* KVTCtrlWebView::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* popup = root->AddComponent<KVTCtrlWebView>();
  popup->m_lblTitle = Label(root, "lblTitle", {0, 320, 0});
  // Back must be first and forward second, because Tick and OnBackKey use indexes 0 and 1 for
  // them.
  const char* moves[2][2] = {{"btnGoBack", "OnClickGoBack"}, {"btnGoForward", "OnClickGoForward"}};
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject* b = Button(root, root, moves[i][0], moves[i][1], {-560.0f + 90.0f * static_cast<float>(i), 320, 0});
    b->AddComponent<engine::ui::SheetImage>();
    popup->m_btnMovePage[i] = b->AddComponent<engine::ui::ImageSwapButton>();
  }
  engine::SceneObject* notToday = Node(root, "DoNotDisplay", {-400, -320, 0});
  popup->m_trmDoNotDisplay = notToday;
  // The toggle's object lies under the DoNotDisplay node, so hiding that node for other page types
  // hides it too, while its click still goes to the popup's root.
  engine::SceneObject* toggle = Button(notToday, root, "btnDoNotDisplay", "OnClickDoNotDisplay");
  popup->m_toggle = toggle->AddComponent<engine::ui::ToggleSwitch>();
  popup->m_trmGoBoard = Button(root, root, "btnGoBoard", "OnClickGoBoard", {400, 320, 0});
  Button(root, root, "btnGoLink", "OnClickGoLink", {500, 320, 0});
  Button(root, root, "btnExit", "OnClickExit", {600, 320, 0});
  return popup;
}
