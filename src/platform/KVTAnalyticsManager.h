#pragma once
// KVTAnalyticsManager: starts the analytics SDK, gives it the user id and reports activation
// (resume), deactivation (pause) and club level-ups. The application id and company id are
// build settings (KVT_ANALYTICS_APP_ID, KVT_ANALYTICS_COMPANY_ID).
#include <memory>
#include <string>

#include "data/KVTSingleton.h"
#include "device/Analytics.h"

class KVTAnalyticsManager : public KVTSingleton<KVTAnalyticsManager> {
 public:
  static constexpr const char* kTypeName = "KVTAnalyticsManager";
  static const char* const kAppId;
  static const char* const kCompanyId;

  // The manager when the scene has one (none is made).
  static KVTAnalyticsManager* Existing();

  void OnCreate() override;
  void OnPause(bool paused) override;

  void SetUserID(const std::u16string& account);
  void SetLevelup(int level);
  void SetMoneyAcquisition(int usageCode, const std::u16string& type, double amount, int level);
  void SetMoneyConsumption(int usageCode, const std::u16string& type, double amount, int level);

  device::Analytics* GetSdk() const { return sdk_.get(); }

 private:
  std::shared_ptr<device::Analytics> sdk_;
};
