#pragma once
// KVTWebViewOpener: what the rest of the client asks of the web-view popup in slot PopupWebView.
// The web-view control implements it; while the slot is empty (or holds another control) a
// request opens nothing.
enum class eWebViewType { Community = 0, Event = 1, Signup = 2 };

class KVTWebViewOpener {
 public:
  // Community: the community address; Signup 0 / 1: the two terms pages; Event: an event page.
  virtual void OpenWebView(eWebViewType type, int param) = 0;

 protected:
  ~KVTWebViewOpener() = default;
};
