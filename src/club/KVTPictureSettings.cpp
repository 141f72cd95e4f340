#include "club/KVTPictureSettings.h"

#include <algorithm>

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

std::optional<std::string> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KVTPictureSettings::Allowed(std::u16string_view url, std::string* why) const {
  std::string address;
  address.reserve(url.size());
  for (char16_t c : url) {
    if (c <= 0x20 || c >= 0x7F || c == u'\\') return Refuse(why, "the address holds a character that is not allowed");
    address.push_back(static_cast<char>(c));
  }
  const std::string lower = Lower(address);
  size_t rest = 0;
  if (lower.starts_with("https://")) {
    rest = 8;
  } else if (lower.starts_with("http://")) {
    rest = 7;
    if (httpsOnly) {
      address = "https://" + address.substr(rest);
      rest = 8;
    }
  } else {
    return Refuse(why, "not an http or https address");
  }
  const size_t end = address.find_first_of("/?#", rest);
  const std::string authority = Lower(std::string_view(address).substr(rest, end == std::string::npos ? std::string::npos : end - rest));
  if (authority.find('@') != std::string::npos) return Refuse(why, "the address names a user");
  std::string host = authority;
  if (const size_t colon = authority.rfind(':'); colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return Refuse(why, "the address has a bad port");
    host = authority.substr(0, colon);
  }
  for (const std::string& allowed : hosts)
    if (!host.empty() && Lower(allowed) == host) return address;
  return Refuse(why, "the host " + host + " is not one of the game server's");
}
