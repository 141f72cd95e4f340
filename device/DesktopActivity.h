#pragma once
// The activity of a desktop build: it answers as a phone without the messenger and advertising
// SDKs would. The device UUID is made once and kept in the data folder, so every start reports
// the same one; there is no phone number and no network country; the push id is derived from
// the UUID; no video is ever available; messenger logins, lists and invitations are refused
// with the code kNoMessenger; store pages, web pages and mail go to the application's
// open-address hook.
#include <filesystem>
#include <string>

#include "device/Activity.h"

namespace device {

// The scene objects that receive the answers.
struct ActivityReceivers {
  std::string android;
  std::string messenger;
  std::string ads;
};

class DesktopActivity : public Activity {
 public:
  static constexpr const char* kUuidFile = "device-uuid";
  static constexpr const char16_t* kNoMessenger = u"NoMessenger";

  DesktopActivity(std::filesystem::path dataFolder, ActivityReceivers receivers);
  void Call(const std::string& method, const std::vector<std::u16string>& args) override;
  void Vibrate() override {}  // a desktop has no vibration motor

  // The device UUID (8-4-4-4-12, lower-case): read from the data folder, else made and stored.
  const std::string& Uuid();

 private:
  void Open(const std::u16string& address);

  std::filesystem::path folder_;
  ActivityReceivers receivers_;
  std::string uuid_;
};

}  // namespace device
