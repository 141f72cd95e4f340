/*
 * Checks scheme, characters and host in turn, then completes the path so that the result ends in
 * "/".
 */
#include "ServerAddress.h"

#include <cctype>

namespace kvt::app {

std::optional<std::string> GameServerBaseUrl(const std::string& url) {
  std::string lower;
  for (char c : url) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t hostAt = 0;
  if (lower.starts_with("http://")) {
    hostAt = 7;
  } else if (lower.starts_with("https://")) {
    hostAt = 8;
  } else {
    return std::nullopt;
  }
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return std::nullopt;  // no spaces or control characters
  const size_t pathAt = url.find('/', hostAt);
  const std::string host = url.substr(hostAt, pathAt == std::string::npos ? std::string::npos : pathAt - hostAt);
  if (host.empty() || host.front() == ':' || host.find('@') != std::string::npos || url.find_first_of("?#") != std::string::npos) return std::nullopt;
  std::string base = url;
  if (pathAt == std::string::npos || pathAt == url.size() - 1) {
    base = url.substr(0, pathAt) + "/KVT/";
  } else if (base.back() != '/') {
    base += '/';
  }
  return base;
}

}  // namespace kvt::app
