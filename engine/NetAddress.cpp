/*
 * Classifies IP addresses by range. Both RangeOf overloads reduce their input to raw bytes in
 * network order, which the two helpers match against fixed prefixes. A result of none means the
 * input was not a recognised address, which differs from Public, the answer when no special prefix
 * matches.
 */
#include "engine/NetAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace engine {
namespace {

NetRange RangeOfV4(const uint8_t a[4]) {
  if (a[0] == 0) return NetRange::Unspecified;
  if (a[0] == 127) return NetRange::Loopback;
  // The masks keep only the prefix bits of the second byte: 172.20 gives 20 & 0xF0 = 16 and
  // matches, 172.32 gives 32 and does not. Likewise & 0xC0 accepts 100.64 to 100.127.
  if (a[0] == 10 || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168) ||
      (a[0] == 100 && (a[1] & 0xC0) == 64))
    return NetRange::Private;
  if (a[0] == 169 && a[1] == 254) return NetRange::LinkLocal;
  if ((a[0] & 0xF0) == 224) return NetRange::Multicast;
  return NetRange::Public;
}

NetRange RangeOfV6(const uint8_t a[16]) {
  static constexpr uint8_t kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  if (std::memcmp(a, kMapped, 12) == 0) return RangeOfV4(a + 12);
  bool zeroHead = true;
  for (int i = 0; i < 15; ++i) zeroHead = zeroHead && a[i] == 0;
  if (zeroHead && a[15] == 0) return NetRange::Unspecified;
  if (zeroHead && a[15] == 1) return NetRange::Loopback;
  if ((a[0] & 0xFE) == 0xFC || (a[0] == 0xFE && (a[1] & 0xC0) == 0xC0)) return NetRange::Private;
  if (a[0] == 0xFE && (a[1] & 0xC0) == 0x80) return NetRange::LinkLocal;
  if (a[0] == 0xFF) return NetRange::Multicast;
  return NetRange::Public;
}

}  // namespace

const char* NetRangeName(NetRange range) {
  switch (range) {
    case NetRange::Public: return "public";
    case NetRange::Unspecified: return "unspecified";
    case NetRange::Loopback: return "loopback";
    case NetRange::Private: return "private";
    case NetRange::LinkLocal: return "link-local";
    case NetRange::Multicast: return "multicast";
  }
  return "unknown";
}

std::optional<NetRange> RangeOf(const sockaddr* address) {
  if (!address) return std::nullopt;
  if (address->sa_family == AF_INET) {
    sockaddr_in v4;
    // The family decides how many bytes are read, so the caller's storage must hold the full
    // structure for it.
    std::memcpy(&v4, address, sizeof v4);
    uint8_t bytes[4];
    std::memcpy(bytes, &v4.sin_addr, 4);
    return RangeOfV4(bytes);
  }
  if (address->sa_family == AF_INET6) {
    sockaddr_in6 v6;
    std::memcpy(&v6, address, sizeof v6);
    return RangeOfV6(v6.sin6_addr.s6_addr);
  }
  return std::nullopt;
}

std::optional<NetRange> RangeOf(std::string_view numericAddress) {
  if (numericAddress.size() >= 2 && numericAddress.front() == '[' && numericAddress.back() == ']')
    numericAddress = numericAddress.substr(1, numericAddress.size() - 2);
  // inet_pton needs a terminated string, which a string_view does not guarantee.
  const std::string text(numericAddress);
  uint8_t bytes[16];
  if (inet_pton(AF_INET, text.c_str(), bytes) == 1) return RangeOfV4(bytes);
  if (inet_pton(AF_INET6, text.c_str(), bytes) == 1) return RangeOfV6(bytes);
  return std::nullopt;
}

}  // namespace engine
