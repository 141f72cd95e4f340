#pragma once
// The settings of downloaded pictures (association emblems). Their addresses come from other
// users and may name any host, so what is checked is where a download connects: never to this
// machine (unless allowed), a private, link-local or multicast network, checked on every
// resolved address a connection is opened for and on every redirect; and only up to a size.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

struct KVTPictureSettings {
  size_t maxBytes = size_t{256} << 10;  // a longer picture file is not taken
  int maxHeight = 1024;                 // taller pictures are refused before they are decoded
  int maxRedirects = 3;                 // redirects followed, each checked like the first address
  bool allowLoopback = false;           // this machine is reachable (development builds, tests)

  // The address to fetch for `url`, or none (the reason in `why`) when it is not an http or
  // https address, names a user, holds a control character or '\', or names a host by a
  // numeric address that is refused. Spaces and non-ASCII characters outside the host are
  // percent-encoded (UTF-8); a fragment is dropped.
  std::optional<std::string> Allowed(std::u16string_view url, std::string* why = nullptr) const;
  // Whether a download may connect to that resolved address.
  bool AddressAllowed(const sockaddr* address) const;
};
