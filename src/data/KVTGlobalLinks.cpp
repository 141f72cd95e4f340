// KVTGlobal: the store page, the community page and the support address (build settings).
#include "data/KVTGlobal.h"

#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAndroidManager.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTWebViewOpener.h"

std::u16string KVTGlobal::GetMarketAddress() { return m_linkSettings.marketPrefix + m_linkSettings.packageId; }

// The activity opens the store page.
void KVTGlobal::GoMarket() {
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->TQVRUpdate(GetMarketAddress());
}

// The community page opens in the web-view popup.
void KVTGlobal::GoCummunity() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* web = cm ? cm->GetCtrl<KVTWebViewOpener>(eCtrl::PopupWebView) : nullptr)
    web->OpenWebView(eWebViewType::Community, 0);
}
