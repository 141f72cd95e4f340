#pragma once
// KVTCtrlWebView (slot PopupWebView): the web page popup over the embedded web view. It opens
// the community page, the event page (which the user may hide for the rest of the day) and the
// two terms pages of the sign-up; every address is a text of the category "url". Messages from
// a page are only logged.
#include <array>
#include <memory>
#include <string>

#include "device/WebView.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTWebViewOpener.h"

class KVTCtrlWebView : public KVTCtrl, public KVTWebViewOpener {
 public:
  static constexpr const char16_t* kUserAgent =
      u"Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) "
      u"Version/7.0 Mobile/11D257 Safari/9537.53";

  std::shared_ptr<device::WebView> m_webView;                     // made at the first opening
  std::array<engine::Ref<engine::ui::ImageSwapButton>, 2> m_btnMovePage;  // back, forward
  engine::Ref<engine::SceneObject> m_trmDoNotDisplay;
  engine::Ref<engine::ui::ToggleSwitch> m_toggle;
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<engine::SceneObject> m_trmGoBoard;
  std::u16string szURL;  // the community or event page last opened, or the board

  std::u16string m_szUrl;    // the address last loaded
  std::u16string m_szTitle;  // the title shown

  KVTCtrlWebView();

  // Community: ("url", "communityPomel"), titled with the address. Event: ("url", "eventPomel"),
  // titled ("label", "eventPage"); with a param other than 0 nothing opens on a day the user
  // chose not to see it again. Signup 0 / 1: ("url", "signup1" / "signup2"), titled ("label",
  // "signup2" / "signup3"). Anything else opens nothing.
  void OpenWebView(eWebViewType eType, int param) override;
  // Sets the view up on a non-empty address and shows the popup.
  void _OpenWebView(eWebViewType eType, const std::u16string& address);

  // The back and forward buttons follow the page's history.
  void Tick() override;

  void OnClickExit();
  void OnClickDoNotDisplay();
  void OnClickGoBack();
  void OnClickGoForward();
  void OnClickGoBoard();
  void OnClickGoLink();
  // A page without history closes the popup; otherwise the key does nothing.
  void OnBackKey() override;

  // 70 of the 720 design pixels of the screen height first seen, left to the title bar.
  static int TopMargin();
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  device::WebView* View();
  void SetTitle(const std::u16string& text);
};
