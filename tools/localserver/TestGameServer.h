#pragma once
// A local game server for the tests and kvt-local-server: HTTP on 127.0.0.1 at a free (or a given)
// port, speaking the protocol for real. Requests arrive as form posts to "/KVT/<Kind>.php"; the
// server records each one (the form fields in order and, for a "Data" field, its decrypted text)
// and answers it from the kind's script. Its login key goes out in the "Daily" record of its
// MyClubTotalData reply, and "Data" is decrypted with the key window of that login key and the
// daily count it issued (AES-256-CBC, zero IV, Base64), with OpenSSL directly.
//
// The account kinds keep accounts for real: a device or messenger login creates its account on the
// first login (club id 0 until CreateClub) and finds it again on the next; Login checks the
// password of an account made by NewAccount; CreateClub gives the account a new club id;
// DuplicateClubName answers param 1 for a name in use. MyClubTotalData answers for the club id it
// is asked for.
//
// Every reply carries the code of the endpoint's kind as "Message" (number x 1000000), never the
// "Message" field posted. Without a script any other kind is answered with {"Message": <its code>,
// "ResultNumber": 0, "Param": 0}, and MyClubTotalData with TotalDataReply(3); an address that names
// no kind gets a 404. Connections are kept alive between requests. A script can answer with any
// body (garbage included), after a delay, with a 500 or a 404, by closing the connection mid-reply,
// with a huge body, or never (until the server is destroyed). The whole server can also refuse
// connections (nothing listens on its port) or accept them and read nothing, for a while. The
// server runs on its own threads; the client under test stays on the test's thread and is pumped
// frame by frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvt::test {

// One request as the server received it.
struct ServerRequest {
  std::string path;                                         // "/KVT/FriendList.php"
  std::string kind;                                         // "FriendList"
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the posted order
  std::optional<std::string> data;  // the decrypted "Data" field; none without one or when it did not decrypt
  bool dataUnreadable = false;      // a "Data" field that did not decrypt

  std::vector<std::string> FieldNames() const;
  // The first field of that name; "" when missing.
  std::string Field(const std::string& name) const;
  bool Has(const std::string& name) const;
};

// What the server does with one request.
struct ServerReply {
  enum class Action {
    Body,     // 200 with `body`
    Fail500,  // 500 with an empty body
    Close,    // headers announce `body`, then the connection closes before it
    Silent,   // no answer until the server is destroyed
    NotFound, // 404 with an empty body
    Huge,     // 200 with `size` bytes of garbage
  };
  Action action = Action::Body;
  std::string body;
  double delaySeconds = 0;  // before the answer
  size_t size = 0;          // of a Huge body

  static ServerReply Json(std::string body, double delay = 0) { return {Action::Body, std::move(body), delay}; }
  static ServerReply Fail() { return {Action::Fail500, {}, 0}; }
  static ServerReply Close() { return {Action::Close, "{\"Message\":0}", 0}; }
  static ServerReply Silent() { return {Action::Silent, {}, 0}; }
  static ServerReply NotFound() { return {Action::NotFound, {}, 0}; }
  static ServerReply Huge(size_t bytes) { return {Action::Huge, {}, 0, bytes}; }
};

class TestGameServer {
 public:
  using Script = std::function<ServerReply(const ServerRequest&)>;
  using Observer = std::function<void(const ServerRequest&)>;

  // Listens on `port` of 127.0.0.1, or on a free port when 0; throws std::runtime_error when
  // the port given is not free.
  explicit TestGameServer(int port = 0);
  ~TestGameServer();
  TestGameServer(const TestGameServer&) = delete;
  TestGameServer& operator=(const TestGameServer&) = delete;

  int Port() const;
  std::string BaseUrl() const;          // "http://127.0.0.1:<port>/KVT/"
  const std::string& LoginKey() const;  // 64 letters and digits, fresh per server
  int DailyCount() const;

  // ---- scripts (set them before the client sends the kind) ----
  void Answer(const std::string& kind, Script script);
  void Answer(const std::string& kind, ServerReply reply);  // the same answer every time
  void AnswerJson(const std::string& kind, std::string body) { Answer(kind, ServerReply::Json(std::move(body))); }
  // Answers every kind of the catalogue fixtures (CatalogueReplies.h) in its real reply form.
  void AnswerCatalogue();
  // Answers with each reply in turn, then with the last one again.
  void AnswerSequence(const std::string& kind, std::vector<ServerReply> replies);

  // ---- accounts ----
  void AddAccount(const std::string& account, const std::string& password, int clubID);
  std::optional<int> ClubOf(const std::string& account) const;  // none for an unknown account
  void AddClubName(const std::string& clubName, int clubID);
  std::optional<std::string> ClubName(int clubID) const;  // none for a club without a name

  // Called on a server thread with each request as it arrives, before it is answered.
  void Observe(Observer observer);

  // ---- the whole server ----
  // Refusing: the port is closed (connections are refused) until this is called with false,
  // when the server listens on the same port again.
  void SetRefusing(bool refusing);
  // Deaf: the connections kept alive are closed, and new ones are accepted but not read until
  // this is called with false, when the held ones are read and answered.
  void SetDeaf(bool deaf);

  // ---- what arrived ----
  std::vector<ServerRequest> Received() const;
  std::vector<ServerRequest> Received(const std::string& kind) const;
  size_t Count(const std::string& kind) const;
  size_t Count() const;

  // ---- reply texts ----
  // {"Message":code,"ResultNumber":result,"Param":param} plus the members of `extra` (a
  // JSON object text, "" for none).
  static std::string Envelope(int64_t code, int64_t result = 0, int64_t param = 0, const std::string& extra = "");
  // The MyClubTotalData reply: this server's login key and daily count in "Daily", a club
  // record of club `clubID`, `cards` player cards and the price record.
  std::string TotalDataReply(int cards, int clubID = 1234) const;

  // The code of a request kind by its name ("SaveSquad" -> 14000000); none for no kind.
  static std::optional<int64_t> CodeOf(const std::string& kind);

  // The server's own decryption of a "Data" text; none when it does not decrypt.
  std::optional<std::string> DecryptData(const std::string& base64) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kvt::test
