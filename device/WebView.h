#pragma once
// The embedded web view as the client reaches it, and the headless stand-in that takes its
// place on this build: every page load is recorded, the history is the list of loaded pages
// (tests may load or step it as they like), and messages from a page are handed to the
// callback given at initialisation.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/Provided.h"

namespace device {

class WebView : public Providable<WebView> {
 public:
  using MessageCallback = std::function<void(const std::u16string&)>;

  virtual ~WebView() = default;
  // A fresh view: the history emptied, the page message callback, transparency, user agent.
  virtual void Init(MessageCallback onMessage, bool transparent, const std::u16string& userAgent) = 0;
  virtual void Load(const std::u16string& url) = 0;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
};

class RecordedWebView : public WebView {
 public:
  void Init(MessageCallback onMessage, bool bTransparent, const std::u16string& agent) override {
    onMessage_ = std::move(onMessage);
    transparent = bTransparent;
    userAgent = agent;
    history.clear();
    position = -1;
    ++inits;
  }
  void Load(const std::u16string& url) override {
    loaded.push_back(url);
    history.resize(static_cast<size_t>(position + 1));
    history.push_back(url);
    position = static_cast<int>(history.size()) - 1;
  }
  void SetMargins(int left, int top, int right, int bottom) override { margins = {left, top, right, bottom}; }
  void SetVisible(bool shown) override { visible = shown; }
  bool CanGoBack() const override { return position > 0; }
  bool CanGoForward() const override { return position + 1 < static_cast<int>(history.size()); }
  void GoBack() override {
    if (CanGoBack()) --position;
  }
  void GoForward() override {
    if (CanGoForward()) ++position;
  }

  // The page shown now ("" before any load).
  std::u16string Current() const {
    return position >= 0 && position < static_cast<int>(history.size()) ? history[static_cast<size_t>(position)] : u"";
  }
  // A message sent by the page's script.
  void PageMessage(const std::u16string& text) const {
    if (onMessage_) onMessage_(text);
  }

  std::vector<std::u16string> loaded;   // every address loaded, in order
  std::vector<std::u16string> history;  // the pages of the current view
  int position = -1;                    // the shown page's place in the history
  std::array<int, 4> margins{};         // left, top, right, bottom
  bool visible = false;
  bool transparent = true;
  std::u16string userAgent;
  int inits = 0;

 private:
  MessageCallback onMessage_;
};

// The provided view (tests put theirs aside with Provide), else a fresh stand-in.
inline std::shared_ptr<WebView> MakeWebView() {
  std::shared_ptr<WebView> provided = WebView::TakeProvided();
  return provided ? provided : std::make_shared<RecordedWebView>();
}

}  // namespace device
