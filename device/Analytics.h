#pragma once
// The analytics SDK as the client reaches it. The desktop build has none: its calls are only
// kept in the log. Tests provide a recording one.
#include <memory>
#include <string>

#include "device/Provided.h"

namespace device {

class Analytics : public Providable<Analytics> {
 public:
  virtual ~Analytics() = default;
  virtual void SetDebugMode(bool on) = 0;
  // Returns 0 on success.
  virtual int Initialize(const std::string& appId, const std::string& companyId, const std::string& appVersion,
                         bool logUserId) = 0;
  virtual void SetUserID(const std::string& userId, bool useCampaign) = 0;
  virtual void TraceActivation() = 0;
  virtual void TraceDeactivation() = 0;
  virtual void TraceLevelUp(int level) = 0;
  virtual void TraceMoneyAcquisition(const std::string& usageCode, const std::string& type, double amount,
                                     int level) = 0;
  virtual void TraceMoneyConsumption(const std::string& usageCode, const std::string& type, double amount,
                                     int level) = 0;
};

// No SDK: every call succeeds and does nothing.
class DesktopAnalytics : public Analytics {
 public:
  void SetDebugMode(bool) override {}
  int Initialize(const std::string&, const std::string&, const std::string&, bool) override { return 0; }
  void SetUserID(const std::string&, bool) override {}
  void TraceActivation() override {}
  void TraceDeactivation() override {}
  void TraceLevelUp(int) override {}
  void TraceMoneyAcquisition(const std::string&, const std::string&, double, int) override {}
  void TraceMoneyConsumption(const std::string&, const std::string&, double, int) override {}
};

}  // namespace device
