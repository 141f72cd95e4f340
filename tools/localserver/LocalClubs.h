#pragma once
// The clubs of one kvt-local-server run: each club's cards (the starter deck it chose at
// creation, from the shipped StarterDeck and Player tables) with the lineup of the squad it
// saved last. Answers MyClubTotalData, MyClubData and MyPlayerList with the club's own record
// and cards, and keeps each SaveSquad's lineup. Nothing is written to disk.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localserver/TestGameServer.h"

namespace kvt::local {

class LocalClubs {
 public:
  // Reads the starter decks and player names from the asset folder (a log line on stderr and
  // a deck of no cards when they cannot be read).
  LocalClubs(test::TestGameServer& server, const std::filesystem::path& assets);
  // Scripts the club kinds on the server (after AnswerCatalogue, which they replace).
  void Install();

  // The cards of a club as reply rows (made from its deck on the first call).
  nlohmann::json Cards(int clubID);
  // Keeps the lineup of a SaveSquad "Data" object; false when it is not one.
  bool SaveSquad(int clubID, const nlohmann::json& data);

 private:
  struct DeckCard {
    int license = 0;
    int position = 0;
    int formation = 0;
  };
  nlohmann::json& CardsLocked(int clubID);
  nlohmann::json ClubRecord(int clubID) const;

  test::TestGameServer& server_;
  std::map<int, std::vector<DeckCard>> decks_;  // deck set -> its cards
  std::map<int, std::string> names_;            // player card id -> name
  std::mutex mutex_;
  std::map<std::string, int> deckOfClubName_;   // the "DeckSet" each CreateClub chose
  std::map<int, nlohmann::json> cards_;         // club id -> its card rows
};

}  // namespace kvt::local
