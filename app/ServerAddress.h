#pragma once
// The game-server address given to kvt-client --server.
#include <optional>
#include <string>

namespace kvt::app {

// The base address of a --server address: an http:// or https:// address with a host, no user
// information, query, fragment, spaces or control characters. A bare server root
// ("http://host:8080" or ".../") gets the protocol's path "/KVT/"; any other path is kept, with a
// closing "/". None for anything else.
std::optional<std::string> GameServerBaseUrl(const std::string& url);

}  // namespace kvt::app
