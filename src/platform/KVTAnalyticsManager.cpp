/*
 * Forwards game events to one analytics SDK object held in sdk_. OnCreate chooses and initialises
 * that object, and the reporting methods do nothing while it is null. Text is converted from
 * UTF-16 to UTF-8 on the way.
 */
#include "platform/KVTAnalyticsManager.h"

#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"

#ifndef KVT_ANALYTICS_APP_ID
#error "KVT_ANALYTICS_APP_ID is a build setting"
#endif
#ifndef KVT_ANALYTICS_COMPANY_ID
#error "KVT_ANALYTICS_COMPANY_ID is a build setting"
#endif

const char* const KVTAnalyticsManager::kAppId = KVT_ANALYTICS_APP_ID;
const char* const KVTAnalyticsManager::kCompanyId = KVT_ANALYTICS_COMPANY_ID;

// Falls back to a search of the current world when no instance is registered, and returns null if
// there is no world or no match, so callers must check.
KVTAnalyticsManager* KVTAnalyticsManager::Existing() {
  if (HasInstance()) return inst();
  engine::World* world = engine::World::Current();
  return world ? world->FindFirstShown<KVTAnalyticsManager>() : nullptr;
}

void KVTAnalyticsManager::OnCreate() {
  sdk_ = device::Analytics::TakeProvided();
  // A provided SDK wins; otherwise the desktop one is used, so sdk_ is set from here on.
  if (!sdk_) sdk_ = std::make_shared<device::DesktopAnalytics>();
  KVTWebServer* ws = KVTWebServer::inst();
  const int version = ws ? ws->GetVersion() : 0;
  sdk_->SetDebugMode(false);
  // A result other than 0 means failure. It is only logged, and later calls still go to the SDK.
  if (sdk_->Initialize(kAppId, kCompanyId, std::to_string(version), true) != 0)
    engine::Log::Warning("Analytics 초기화 실패");
}

void KVTAnalyticsManager::OnPause(bool paused) {
  if (!sdk_) return;
  if (paused) {
    sdk_->TraceDeactivation();
  } else {
    sdk_->TraceActivation();
  }
}

void KVTAnalyticsManager::SetUserID(const std::u16string& account) {
  if (!sdk_) return;
  // The user id is set before the activation is traced, so that the activation follows a known
  // user.
  sdk_->SetUserID(engine::text::ToUtf8(account), true);
  sdk_->TraceActivation();
}

void KVTAnalyticsManager::SetLevelup(int level) {
  if (sdk_) sdk_->TraceLevelUp(level);
}

void KVTAnalyticsManager::SetMoneyAcquisition(int usageCode, const std::u16string& type, double amount, int level) {
  if (sdk_) sdk_->TraceMoneyAcquisition(std::to_string(usageCode), engine::text::ToUtf8(type), amount, level);
}

void KVTAnalyticsManager::SetMoneyConsumption(int usageCode, const std::u16string& type, double amount, int level) {
  if (sdk_) sdk_->TraceMoneyConsumption(std::to_string(usageCode), engine::text::ToUtf8(type), amount, level);
}
