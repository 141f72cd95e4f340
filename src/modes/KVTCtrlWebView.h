#pragma once
// KVTCtrlWebView (slot PopupWebView): the embedded web page popup. So far the page it is asked
// to open and the back-key entry; the web view itself comes with the options work.
#include <string>

#include "shell/KVTCtrl.h"
#include "shell/KVTWebViewOpener.h"

class KVTCtrlWebView : public KVTCtrl, public KVTWebViewOpener {
 public:
  std::u16string m_szUrl;    // the address the popup shows
  std::u16string m_szTitle;  // its title text

  // Community: the community address ("url", "communityPomel"), titled with that address.
  // Signup 0 / 1: the two terms pages ("url", "signup1" / "signup2"), titled ("label",
  // "signup2" / "signup3"). Anything else does nothing. Shows the popup on the page.
  void OpenWebView(eWebViewType type, int param) override;

  // On Android the back key steps the page back or closes the popup; elsewhere it does
  // nothing.
  void OnBackKey() override {}
};
