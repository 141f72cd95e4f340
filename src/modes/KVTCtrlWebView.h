#pragma once
// KVTCtrlWebView (slot PopupWebView): the embedded web page popup. So far only the back-key
// entry; the web view itself comes with the options work.
#include "shell/KVTCtrl.h"

class KVTCtrlWebView : public KVTCtrl {
 public:
  // On Android the back key steps the page back or closes the popup; elsewhere it does
  // nothing.
  void OnBackKey() {}
};
