// Network ranges of IPv4 and IPv6 addresses, as text and as socket addresses.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <optional>
#include <string>
#include <tuple>

#include "engine/NetAddress.h"

namespace {

using engine::NetRange;

TEST(NetAddress, RangesOfNumericAddresses) {
  const std::tuple<const char*, NetRange> cases[] = {
      {"0.0.0.0", NetRange::Unspecified},
      {"0.255.1.2", NetRange::Unspecified},
      {"127.0.0.1", NetRange::Loopback},
      {"127.255.255.254", NetRange::Loopback},
      {"10.0.0.1", NetRange::Private},
      {"10.255.255.255", NetRange::Private},
      {"172.15.255.255", NetRange::Public},
      {"172.16.0.1", NetRange::Private},
      {"172.31.255.255", NetRange::Private},
      {"172.32.0.1", NetRange::Public},
      {"192.168.0.1", NetRange::Private},
      {"192.169.0.1", NetRange::Public},
      {"100.63.255.255", NetRange::Public},
      {"100.64.0.1", NetRange::Private},
      {"100.127.255.255", NetRange::Private},
      {"100.128.0.1", NetRange::Public},
      {"169.254.169.254", NetRange::LinkLocal},
      {"169.253.1.1", NetRange::Public},
      {"224.0.0.1", NetRange::Multicast},
      {"239.255.255.255", NetRange::Multicast},
      {"223.255.255.255", NetRange::Public},
      {"8.8.8.8", NetRange::Public},
      {"::", NetRange::Unspecified},
      {"::1", NetRange::Loopback},
      {"[::1]", NetRange::Loopback},
      {"::2", NetRange::Public},
      {"::ffff:127.0.0.1", NetRange::Loopback},
      {"::ffff:10.1.2.3", NetRange::Private},
      {"::ffff:169.254.0.1", NetRange::LinkLocal},
      {"[::ffff:8.8.8.8]", NetRange::Public},
      {"fc00::1", NetRange::Private},
      {"fdff:ffff::1", NetRange::Private},
      {"fe80::1", NetRange::LinkLocal},
      {"febf::1", NetRange::LinkLocal},
      {"fec0::1", NetRange::Private},
      {"ff02::1", NetRange::Multicast},
      {"2001:db8::1", NetRange::Public},
      {"fbff::1", NetRange::Public},
  };
  for (const auto& [text, range] : cases) {
    const std::optional<NetRange> got = engine::RangeOf(std::string_view(text));
    // An empty result must stop the test here, since the next line dereferences it.
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(*got, range) << text << " read as " << engine::NetRangeName(*got);
  }
  // Names are not resolved, not even localhost. The short form 127.1, an unclosed bracket and a
  // fifth part are refused too, rather than read as some nearby address.
  for (const char* notNumeric : {"localhost", "example.org", "", "127.1", "[::1", "1.2.3.4.5"})
    EXPECT_FALSE(engine::RangeOf(std::string_view(notNumeric))) << notNumeric;
}

TEST(NetAddress, RangesOfSocketAddresses) {
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  // inet_pton returns 1 only when it has parsed the text, so a mistyped literal stops the test
  // before a stale or zero address is judged.
  ASSERT_EQ(inet_pton(AF_INET, "192.168.1.20", &v4.sin_addr), 1);
  EXPECT_EQ(engine::RangeOf(reinterpret_cast<const sockaddr*>(&v4)), NetRange::Private);
  ASSERT_EQ(inet_pton(AF_INET, "93.184.216.34", &v4.sin_addr), 1);
  EXPECT_EQ(engine::RangeOf(reinterpret_cast<const sockaddr*>(&v4)), NetRange::Public);

  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  // The family is AF_INET6, yet the answer must come from the last four bytes, 127.0.0.2.
  ASSERT_EQ(inet_pton(AF_INET6, "::ffff:127.0.0.2", &v6.sin6_addr), 1);
  EXPECT_EQ(engine::RangeOf(reinterpret_cast<const sockaddr*>(&v6)), NetRange::Loopback);
  ASSERT_EQ(inet_pton(AF_INET6, "fd12:3456::1", &v6.sin6_addr), 1);
  EXPECT_EQ(engine::RangeOf(reinterpret_cast<const sockaddr*>(&v6)), NetRange::Private);

  // A family other than IPv4 or IPv6 has no range, and neither has a null pointer, which must be
  // turned away before its family is read.
  sockaddr other{};
  other.sa_family = AF_UNIX;
  EXPECT_FALSE(engine::RangeOf(&other));
  EXPECT_FALSE(engine::RangeOf(static_cast<const sockaddr*>(nullptr)));
}

}  // namespace
