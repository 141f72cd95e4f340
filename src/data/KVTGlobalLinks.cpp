// KVTGlobal: the store page, the community page and the support address (build settings).
#include "data/KVTGlobal.h"

#include "engine/World.h"
#include "engine/text/Text.h"
#include "modes/KVTCtrlWebView.h"
#include "shell/KVTCtrlManager.h"

std::u16string KVTGlobal::GetMarketAddress() { return m_linkSettings.marketPrefix + m_linkSettings.packageId; }

// On a phone the activity opens the store page; this build has no activity, so the address
// goes to the application, which records it.
void KVTGlobal::GoMarket() {
  if (engine::World* world = engine::World::Current()) world->app().OpenURL(engine::text::ToUtf8(GetMarketAddress()));
}

// The community page opens in the web-view popup.
void KVTGlobal::GoCummunity() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* web = cm ? cm->GetCtrl<KVTCtrlWebView>(eCtrl::PopupWebView) : nullptr)
    web->OpenWebView(eWebViewType::Community, 0);
}
