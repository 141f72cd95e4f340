#pragma once
// The network range of an IP address, for connections whose address outside input chose: a
// download from an address another user typed must not reach this machine or the networks
// behind it. IPv4-mapped IPv6 addresses (::ffff:a.b.c.d) are judged by their IPv4 address.
#include <optional>
#include <string_view>

struct sockaddr;

namespace engine {

enum class NetRange {
  Public,       // any other address
  Unspecified,  // 0.0.0.0/8, ::
  Loopback,     // 127.0.0.0/8, ::1
  Private,      // 10/8, 172.16/12, 192.168/16, shared 100.64/10, unique-local fc00::/7, site-local fec0::/10
  LinkLocal,    // 169.254/16, fe80::/10
  Multicast,    // 224/4, ff00::/8
};

const char* NetRangeName(NetRange range);

// The range of an IPv4 or IPv6 socket address; none for another address family.
std::optional<NetRange> RangeOf(const sockaddr* address);
// The range of a numeric address ("10.0.0.1", "::1", "[::1]"); none when the text is not one.
std::optional<NetRange> RangeOf(std::string_view numericAddress);

}  // namespace engine
