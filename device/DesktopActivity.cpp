/*
 * Answers the client's activity calls without a phone: Call matches the method name and posts a
 * fixed or UUID-based answer to a receiver named at construction, or passes an address to the
 * application. Answers go through the inherited queue, so no handler runs inside Call; they arrive
 * at a later DeliverPending. Uuid fills uuid_ on first use, from the stored file or by making a
 * new one, and three of the answers are built on it.
 */
#include "device/DesktopActivity.h"

#include <cctype>
#include <fstream>
#include <random>

#include "engine/World.h"
#include "engine/text/Text.h"

namespace device {
namespace {

bool IsUuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    // With 36 characters and dashes at 8, 13, 18 and 23, the other 32 must be hex digits; upper
    // case passes too.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters: isxdigit is undefined for a negative char, which a damaged file could
    // hold.
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

std::string MakeUuid() {
  std::random_device rd;
  unsigned char b[16];
  for (auto& x : b) x = static_cast<unsigned char>(rd() & 0xFF);
  // Keeps the low four bits and sets the high four to 4: 0xAB becomes 0x4B.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    // Two digits per byte put these dashes at 8, 13, 18 and 23, where IsUuid expects them on the
    // next start.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += hex[b[i] >> 4];
    out += hex[b[i] & 0x0F];
  }
  return out;
}

}  // namespace

DesktopActivity::DesktopActivity(std::filesystem::path dataFolder, ActivityReceivers receivers)
    : folder_(std::move(dataFolder)), receivers_(std::move(receivers)) {}

const std::string& DesktopActivity::Uuid() {
  if (!uuid_.empty()) return uuid_;
  const std::filesystem::path path = folder_ / kUuidFile;
  std::error_code ec;
  const bool file = std::filesystem::is_regular_file(path, ec);
  if (file) {
    std::ifstream in(path);
    std::string line;
    if (in && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (IsUuid(line)) uuid_ = line;
    }
  }
  if (uuid_.empty()) {
    // A missing file is the normal first start and stays silent; a present but rejected one, or a
    // directory by that name, is reported.
    if (file || std::filesystem::exists(path, ec)) engine::Log::Warning("device UUID file unreadable; a new UUID is made");
    uuid_ = MakeUuid();
    std::filesystem::create_directories(folder_, ec);
    // Written beside the target and renamed only after a successful close, so a failed write
    // leaves no partial UUID under the real name.
    const std::filesystem::path tmp = path.string() + ".tmp";
    std::ofstream out(tmp, std::ios::trunc);
    out << uuid_ << '\n';
    out.close();
    if (out) std::filesystem::rename(tmp, path, ec);
    if (!out || ec) {
      engine::Log::Warning("device UUID could not be stored; it lasts for this run only");
      std::filesystem::remove(tmp, ec);
    }
  }
  return uuid_;
}

// Without a current world the address is dropped.
void DesktopActivity::Open(const std::u16string& address) {
  if (engine::World* world = engine::World::Current()) world->app().OpenURL(engine::text::ToUtf8(address));
}

void DesktopActivity::Call(const std::string& method, const std::vector<std::u16string>& args) {
  const std::u16string first = args.empty() ? std::u16string{} : args.front();
  const std::u16string refused = std::u16string(u"{\"Success\":\"-1\",\"ErrorCode\":\"") + kNoMessenger + u"\"}";
  if (method == "UUID") {
    Post(receivers_.android, "AndroidUUID", engine::text::FromUtf8(Uuid()));
  } else if (method == "PhoneInfo") {
    Post(receivers_.android, "AndroidPhoneInfo",
         engine::text::FromUtf8("{\"DeviceID\":\"" + Uuid() + "\",\"PhoneNumber\":\"\",\"NetworkCountry\":\"\"}"));
  } else if (method == "FCMRegister") {
    Post(receivers_.android, "FCMRegisterID", engine::text::FromUtf8("desktop-" + Uuid()));
  } else if (method == "OpenWepSite" || method == "TQVRUpdate" || method == "OpenCheckWebView" ||
             method == "OpenActionView" || method == "OpenActionEdit") {
    Open(first);
  } else if (method == "OpenGMail") {
    Open(u"mailto:" + first);
  } else if (method == "PomelLogin" || method == "PomelClickLogin") {
    Post(receivers_.messenger, "PomelLogin", refused);
  } else if (method == "PomelFriendsList") {
    Post(receivers_.messenger, "PomelFriendsList", refused);
  } else if (method == "PomelInviteMessage") {
    Post(receivers_.messenger, "PomelInviteMessage", kNoMessenger);
  } else if (method == "PomelSignOut") {
    Post(receivers_.messenger, "PomelSignOut", kNoMessenger);
  } else if (method == "PomelLogout") {
    Post(receivers_.messenger, "PomelLogout", u"0");
  } else if (method == "InvitePomelLink") {
    Post(receivers_.android, "PomelLink", kNoMessenger);
  } else if (method == "IsShowQuenvo") {
    Post(receivers_.ads, "IsShowQuenvoResult", u"false");
  } else if (method == "ShowQuenvo") {
    Post(receivers_.ads, "ShowQuenvoResult", u"false");
  }
  // "Login", "InitQuenvo", "KeepScreenOn", "AccountInfo": nothing to do on a desktop.
}

}  // namespace device
