#pragma once
// The reply of each request kind in its real form, from small fixtures: the members that go
// beside "Message", "ResultNumber" and "Param". One list per area, in CatalogueReplies<Area>.cpp;
// TestGameServer::AnswerCatalogue scripts them all.
#include <string>
#include <vector>

namespace kvt::test {

struct CatalogueReply {
  std::string kind;     // "ShopList"
  int result = 0;       // "ResultNumber"
  int param = 0;        // "Param"
  std::string members;  // a JSON object text of the reply's records, "" for none
};

std::vector<CatalogueReply> ClubReplies();
std::vector<CatalogueReply> MatchReplies();
std::vector<CatalogueReply> CardsReplies();
std::vector<CatalogueReply> SocialReplies();
std::vector<CatalogueReply> AssociationReplies();

}  // namespace kvt::test
