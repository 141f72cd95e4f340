#pragma once
// The rows of the catalogue test: each request kind as the protocol describes it, written out by
// hand (never taken from the client's own tables). One list per area, in CatalogueCases<Area>.cpp.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "server/KVTWebServer.h"

namespace kvt::test {

struct CatalogueCase {
  std::string kind;                         // "BuyPlayerCard": also the endpoint "BuyPlayerCard.php"
  std::function<void(KVTWebServer&)> send;  // calls the kind's builder
  bool game = true;                         // the game envelope (LoginKey, ClubID, encrypted Data)
  // Game kinds: the decrypted "Data" object, "" for a kind that sends no "Data" field.
  std::string data;
  // Plain kinds: the fields after "OS", "Version" and "Message", in order.
  std::vector<std::pair<std::string, std::string>> plain;

  static CatalogueCase Game(std::string kind, std::function<void(KVTWebServer&)> send, std::string data = "") {
    return {std::move(kind), std::move(send), true, std::move(data), {}};
  }
  static CatalogueCase Plain(std::string kind, std::function<void(KVTWebServer&)> send,
                             std::vector<std::pair<std::string, std::string>> fields) {
    return {std::move(kind), std::move(send), false, "", std::move(fields)};
  }
};

std::vector<CatalogueCase> AccountCases();
std::vector<CatalogueCase> ClubCases();
std::vector<CatalogueCase> MatchCases();
std::vector<CatalogueCase> CardsCases();
std::vector<CatalogueCase> SocialCases();
std::vector<CatalogueCase> AssociationCases();

}  // namespace kvt::test
