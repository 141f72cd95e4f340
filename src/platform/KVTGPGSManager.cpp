/*
 * Passes the activity's game-services login answer to the login screen, where only the text "0"
 * counts as success.
 */
#include "platform/KVTGPGSManager.h"

#include "platform/KVTPlatformScreens.h"
#include "server/KVTPanelLogin.h"

KVTGPGSManager::KVTGPGSManager() { Handle("GPGSLogin", &KVTGPGSManager::GPGSLogin); }

void KVTGPGSManager::GPGSLogin(std::u16string result) {
  if (auto* login = kvt::platform::Screen<KVTPanelLogin>(eKVTPanel::Login)) login->OnGoogleAuth(result == u"0");
}
