/*
 * Keeps the cards and lineups of clubs in memory and serves them through scripts set on the game
 * server. The constructor loads the deck and name tables; Install then hooks the requests. A
 * CreateClub request leaves its deck choice under the club's name, and the first request for a
 * club's cards turns that deck into rows which later calls reuse and SaveSquad edits. The scripts
 * take the mutex here before the server's own, so the server must not hold its lock when it calls
 * them.
 */
#include "localserver/LocalClubs.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "localserver/CatalogueRecordRows.h"

namespace kvt::local {

namespace {

using json = nlohmann::json;

constexpr int kReserve = 1000;  // the formation of a card outside the squad
// Card record columns.
constexpr int kCardID = 0, kCardClub = 1, kCardLicense = 3, kCardLevel = 4, kCardGrade = 5, kCardName = 7,
              kCardCondition = 10, kCardStamina = 12, kCardFormation = 14, kCardPosition = 38;
constexpr int kClubName = 1, kClubCaptain = 34;

// The rows of a tab-separated table file: comment lines ("//") dropped, the header row as
// column names.
std::vector<std::map<std::string, std::string>> ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::map<std::string, std::string>> rows;
  if (!in) {
    std::fprintf(stderr, "kvt-local-server: cannot read %s\n", file.string().c_str());
    return rows;
  }
  std::vector<std::string> header;
  std::string line;
  auto split = [](const std::string& text) {
    std::vector<std::string> cells;
    std::stringstream ss(text);
    std::string cell;
    while (std::getline(ss, cell, '\t')) {
      // Files with CRLF line ends leave a '\r' on the last cell, which would otherwise become part
      // of a column name or value.
      if (!cell.empty() && cell.back() == '\r') cell.pop_back();
      cells.push_back(cell);
    }
    return cells;
  };
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("//")) continue;
    if (header.empty()) {
      header = split(line);
      continue;
    }
    const std::vector<std::string> cells = split(line);
    std::map<std::string, std::string> row;
    // A short row simply lacks its last columns, which Number reads as 0; cells beyond the header
    // are dropped.
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(std::move(row));
  }
  return rows;
}

// A missing column and a text that does not start with a number both give 0.
int Number(const std::map<std::string, std::string>& row, const std::string& column) {
  const auto it = row.find(column);
  if (it == row.end()) return 0;
  try {
    return std::stoi(it->second);
  } catch (...) {
    return 0;
  }
}

// Takes a JSON integer or a numeric string, so 7 and "7" are equal here. Everything else gives -1,
// which SaveSquad relies on to refuse a bad count.
int Integer(const json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) try {
      return std::stoi(value.get<std::string>());
    } catch (...) {
    }
  return -1;
}

// An absent field reads as empty text, on which stoi throws, so it gives the fallback just as an
// unreadable one does.
int FieldNumber(const test::ServerRequest& r, const std::string& name, int fallback) {
  try {
    return std::stoi(r.Field(name));
  } catch (...) {
    return fallback;
  }
}

}  // namespace

// Cards stay in file order within their set. That order matters: CardsLocked numbers the cards by
// it, and the first one becomes the captain.
LocalClubs::LocalClubs(test::TestGameServer& server, const std::filesystem::path& assets) : server_(server) {
  for (const auto& row : ReadTable(assets / "StarterDeck.txt"))
    decks_[Number(row, "Set")].push_back({Number(row, "License"), Number(row, "Position"), Number(row, "Formation")});
  for (const auto& row : ReadTable(assets / "Player.txt")) {
    const auto name = row.find("Name");
    if (name != row.end()) names_[Number(row, "ID")] = name->second;
  }
}

// The caller must hold mutex_. The reference points into cards_, so changes made through it last
// and must also happen under that lock.
json& LocalClubs::CardsLocked(int clubID) {
  auto it = cards_.find(clubID);
  if (it != cards_.end()) return it->second;
  int deck = 1;
  if (const std::optional<std::string> name = server_.ClubName(clubID))
    if (const auto d = deckOfClubName_.find(*name); d != deckOfClubName_.end()) deck = d->second;
  // Without the wanted set the lowest-numbered one is used. When no deck was read at all, the
  // lookup below makes an empty deck and the club gets an empty array.
  if (!decks_.count(deck) && !decks_.empty()) deck = decks_.begin()->first;
  json rows = json::array();
  int n = 0;
  for (const DeckCard& card : decks_[deck]) {
    // Club 5001 gets the ids 500100, 500101 and so on. Ids of different clubs stay apart as long
    // as a deck has no more than 100 cards.
    const int id = clubID * 100 + n++;
    const auto name = names_.find(card.license);
    // Values are texts, as the columns of a reply row are. The grade is the license divided by
    // 10000 without remainder, so 30002 gives "3"; a license without a name is called by its card
    // id, as in "Player 500100".
    rows.push_back(test::rows::Row(test::rows::kPlayerColumns,
                                   {{kCardID, std::to_string(id)},
                                    {kCardClub, std::to_string(clubID)},
                                    {kCardLicense, std::to_string(card.license)},
                                    {kCardLevel, "1"},
                                    {kCardGrade, std::to_string(card.license / 10000)},
                                    {kCardName, name == names_.end() ? "Player " + std::to_string(id) : name->second},
                                    {kCardCondition, "10"},
                                    {kCardStamina, "30"},
                                    {kCardFormation, std::to_string(card.formation)},
                                    {kCardPosition, std::to_string(card.position)}}));
  }
  return cards_[clubID] = std::move(rows);
}

// Returns a copy made under the lock, so the caller can read it while a SaveSquad changes the
// stored rows.
json LocalClubs::Cards(int clubID) {
  std::lock_guard<std::mutex> lock(mutex_);
  return CardsLocked(clubID);
}

// The caller must hold mutex_ and call CardsLocked first: this method is const and makes no cards,
// so without them the captain column keeps the value the base record gave it.
json LocalClubs::ClubRecord(int clubID) const {
  json club = test::rows::Club(clubID, server_.ClubName(clubID).value_or("Local Club"));
  const auto it = cards_.find(clubID);
  if (it != cards_.end() && !it->second.empty()) club[kClubCaptain] = it->second[0][kCardID];
  return club;
}

// Reads the whole lineup before it touches a card, so a refused request leaves the old lineup in
// place. Ids that are not among the club's cards have no effect, and a count of 0 puts every card
// in reserve.
bool LocalClubs::SaveSquad(int clubID, const json& data) {
  if (!data.is_object() || !data.contains("SquadCount")) return false;
  const int count = Integer(data["SquadCount"]);
  if (count < 0) return false;
  std::map<std::string, std::string> formation;  // card id -> its slot
  for (int i = 0; i < count; ++i) {
    const std::string id = "PlayerID" + std::to_string(i), slot = "PlayerFormation" + std::to_string(i);
    if (!data.contains(id) || !data.contains(slot)) return false;
    formation[std::to_string(Integer(data[id]))] = std::to_string(Integer(data[slot]));
  }
  std::lock_guard<std::mutex> lock(mutex_);
  for (json& card : CardsLocked(clubID)) {
    const auto it = formation.find(card[kCardID].get<std::string>());
    card[kCardFormation] = it == formation.end() ? std::to_string(kReserve) : it->second;
  }
  return true;
}

void LocalClubs::Install() {
  using test::ServerReply;
  using test::TestGameServer;
  // The server calls the observer before it works out the reply, so the choice is stored before
  // the client can learn its club id.
  server_.Observe([this](const test::ServerRequest& r) {
    if (r.kind != "CreateClub") return;
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace keeps the first choice for a name, so a later request with the same name does not
    // change the deck.
    deckOfClubName_.emplace(r.Field("ClubName"), FieldNumber(r, "DeckSet", 1));
  });
  server_.Answer("MyClubTotalData", [this](const test::ServerRequest& r) {
    const int clubID = FieldNumber(r, "ClubID", 0);
    // The server's reply with no cards supplies the other members, such as Daily and PriceInfo;
    // the two club members are then replaced.
    json reply = json::parse(server_.TotalDataReply(0, clubID));
    std::lock_guard<std::mutex> lock(mutex_);
    reply["PlayerList"] = CardsLocked(clubID);
    reply["ClubInfo"] = ClubRecord(clubID);
    return ServerReply::Json(reply.dump());
  });
  const auto clubAndCards = [this](const std::string& kind, bool withClub) {
    // Captured by value, since the script runs long after Install has returned. This object must
    // likewise outlive the scripts it sets.
    server_.Answer(kind, [this, kind, withClub](const test::ServerRequest& r) {
      const int clubID = FieldNumber(r, "ClubID", 0);
      json members = json::object();
      std::lock_guard<std::mutex> lock(mutex_);
      members["PlayerList"] = CardsLocked(clubID);
      if (withClub) members["ClubInfo"] = ClubRecord(clubID);
      return ServerReply::Json(TestGameServer::Envelope(TestGameServer::CodeOf(kind).value_or(0), 0, 0, members.dump()));
    });
  };
  clubAndCards("MyClubData", true);
  clubAndCards("MyPlayerList", false);
  server_.Answer("SaveSquad", [this](const test::ServerRequest& r) {
    const int code = static_cast<int>(TestGameServer::CodeOf("SaveSquad").value_or(0));
    // Parses without exceptions: missing or malformed data gives a discarded value, which
    // SaveSquad refuses because it is no object.
    const json data = json::parse(r.data.value_or(""), nullptr, false);
    if (!SaveSquad(FieldNumber(r, "ClubID", 0), data)) {
      std::fprintf(stderr, "kvt-local-server: a SaveSquad without a readable lineup\n");
      return ServerReply::Json(TestGameServer::Envelope(code, -1));
    }
    return ServerReply::Json(TestGameServer::Envelope(code));
  });
}

}  // namespace kvt::local
