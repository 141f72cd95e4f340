#pragma once
// The build settings of downloaded pictures (association emblems): the addresses come from
// other users, so pictures are fetched only from the game server's own hosts, over HTTPS when
// asked, and only up to a size.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KVTPictureSettings {
  std::vector<std::string> hosts = {"game.kavetor.example", "qa.kavetor.example"};  // compared without case
  bool httpsOnly = true;           // an "http://" address is fetched as "https://"
  size_t maxBytes = size_t{256} << 10;  // a longer picture file is not taken
  int maxHeight = 1024;            // taller pictures are refused before they are decoded

  // The address to fetch for `url`, or none (the reason in `why`) when it is not an http or
  // https address of one of the hosts, or holds characters an address cannot carry as such
  // (space, control, non-ASCII, '\', user information).
  std::optional<std::string> Allowed(std::u16string_view url, std::string* why = nullptr) const;
};
