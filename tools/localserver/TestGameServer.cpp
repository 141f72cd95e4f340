#include "localserver/TestGameServer.h"

#include <curl/curl.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <thread>

#include "data/KVTMessageKinds.h"
#include "localserver/CatalogueReplies.h"

namespace kvt::test {

namespace {

using json = nlohmann::json;

constexpr int kClubColumns = 69;
constexpr int kPlayerColumns = 83;
constexpr int kPriceColumns = 9;
// DecryptData takes 32 characters starting at position 25 at the latest, so it needs at least 57.
constexpr size_t kKeyLength = 64;

// Only percent sequences are decoded; a '+' stays a '+', which matters for base64 values. The
// buffer belongs to curl and is freed after the copy, whose length is explicit because decoded
// bytes may include NUL.
std::string UrlDecode(const std::string& s) {
  int length = 0;
  char* raw = curl_easy_unescape(nullptr, s.data(), static_cast<int>(s.size()), &length);
  if (!raw) return {};
  std::string out(raw, static_cast<size_t>(length));
  curl_free(raw);
  return out;
}

// application/x-www-form-urlencoded, keeping the order of the fields.
std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t from = 0;
  // For "a=1&b=2" the passes start at 0 and 4; the next start, 8, is past the size 7 and ends the
  // loop. The extra test keeps an empty body from starting a pass.
  while (from <= body.size() && !body.empty()) {
    size_t amp = body.find('&', from);
    if (amp == std::string::npos) amp = body.size();
    const std::string pair = body.substr(from, amp - from);
    // Splits at the first '=' only, so "Data=QQ==" keeps the padding in its value. A pair without
    // '=' becomes a name with an empty value.
    const size_t eq = pair.find('=');
    if (!pair.empty())
      out.emplace_back(UrlDecode(pair.substr(0, eq)),
                       eq == std::string::npos ? std::string() : UrlDecode(pair.substr(eq + 1)));
    from = amp + 1;
  }
  return out;
}

std::optional<std::string> DecodeBase64(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded zero bytes. "QQ==" gives 3, and taking off 2 leaves
  // the one real byte; without this the cipher text would have the wrong length.
  size_t pad = 0;
  if (text.ends_with("==")) {
    pad = 2;
  } else if (text.ends_with("=")) {
    pad = 1;
  }
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

// Gives none for a key that is not 32 bytes, for a cipher text that is not whole blocks, and when
// the final padding check fails.
std::optional<std::string> AesDecrypt(const std::string& key, const std::string& cipher) {
  if (key.size() != 32) return std::nullopt;
  const unsigned char iv[16] = {};
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx) return std::nullopt;
  // Leaves room for one block more than the input, as OpenSSL asks of a decrypt buffer. The resize
  // at the end cuts it to the bytes really written.
  std::string out(cipher.size() + 16, '\0');
  int n = 0;
  int tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                                     reinterpret_cast<const unsigned char*>(key.data()), iv) == 1 &&
                  EVP_DecryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(cipher.data()),
                                    static_cast<int>(cipher.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, o + n, &tail) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

// The code of a request kind by its endpoint name (number x 1000000); none for a name that is no kind.
std::optional<int64_t> KindCode(const std::string& kind) {
  // Built once, on the first call, by expanding the message kind list into one assignment per
  // kind. The number is widened before the multiplication, so a large one cannot overflow int.
  static const std::map<std::string, int64_t> codes = [] {
    std::map<std::string, int64_t> out;
#define KVT_LOCAL_SERVER_KIND(name, number, ...) out[#name] = int64_t{number} * 1000000;
    KVT_MESSAGE_KINDS(KVT_LOCAL_SERVER_KIND)
#undef KVT_LOCAL_SERVER_KIND
    return out;
  }();
  const auto it = codes.find(kind);
  if (it == codes.end()) return std::nullopt;
  return it->second;
}

std::string RandomKey() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device rd;
  std::mt19937 gen(rd());
  // The array holds 62 characters and a terminating NUL, so sizeof is 63 and the last valid index
  // is 61; the distribution includes both ends.
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string key;
  for (size_t i = 0; i < kKeyLength; ++i) key += kAlphabet[pick(gen)];
  return key;
}

}  // namespace

// ---------------------------------------------------------------- requests

std::vector<std::string> ServerRequest::FieldNames() const {
  std::vector<std::string> names;
  for (auto& f : fields) names.push_back(f.first);
  return names;
}

// The first of several fields with the same name wins. Missing and empty fields look alike here;
// Has tells them apart.
std::string ServerRequest::Field(const std::string& name) const {
  for (auto& f : fields)
    if (f.first == name) return f.second;
  return {};
}

bool ServerRequest::Has(const std::string& name) const {
  for (auto& f : fields)
    if (f.first == name) return true;
  return false;
}

// ---------------------------------------------------------------- the server

// The worker queue of the server: while the server is deaf, accepted connections are held
// unread; afterwards (or at shutdown) they go to the workers.
class HoldingQueue : public httplib::TaskQueue {
 public:
  explicit HoldingQueue(bool deaf) : deaf_(deaf) {}
  // The lock covers only the choice between holding and passing on; the pool has its own locking.
  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (deaf_) {
        held_.push_back(std::move(fn));
        return;
      }
    }
    pool_.enqueue(std::move(fn));
  }
  void shutdown() override {
    // Held connections must reach the pool before it shuts down, or their tasks would never run
    // and their sockets would stay open.
    SetDeaf(false);
    pool_.shutdown();
  }
  void SetDeaf(bool deaf) {
    // Swapped out under the lock and queued after it, so that enqueue calls from the listening
    // thread wait no longer than needed.
    std::vector<std::function<void()>> release;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      deaf_ = deaf;
      if (!deaf) release.swap(held_);
    }
    for (auto& fn : release) pool_.enqueue(std::move(fn));
  }

 private:
  std::mutex mutex_;
  bool deaf_;
  std::vector<std::function<void()>> held_;
  // Blocked (silent, delayed) answers hold a worker each.
  httplib::ThreadPool pool_{32};
};

// The state behind the public class. The mutex guards what workers and callers both change:
// scripts, requests, accounts, club names, the observer and the flags. The owner pointer lets
// Handle use the public reply and decryption methods.
struct TestGameServer::Impl {
  TestGameServer* owner = nullptr;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  bool listenedBefore = false;
  std::string loginKey = RandomKey();
  int dailyCount = 0;

  mutable std::mutex mutex;
  // Signalled when stopping or deaf changes; both wait methods test their condition again after
  // each wake-up.
  std::condition_variable wake;
  bool stopping = false;
  bool deaf = false;
  // Not owned: httplib deletes the queue when its listening loop ends, so StopServing clears this
  // pointer.
  HoldingQueue* queue = nullptr;  // of the running server
  std::map<std::string, Script> scripts;
  std::vector<ServerRequest> received;
  // Accounts: name -> password ("" for the device and messenger accounts) and club id.
  struct Account {
    std::string password;
    int clubID = 0;
  };
  std::map<std::string, Account> accounts;
  std::map<std::string, int> clubNames;  // club name -> club id
  int nextClubID = 5001;

  // The built-in answer of an account kind; none for other kinds.
  std::optional<ServerReply> AccountReply(const ServerRequest& r);

  Observer observer;

  // Waits up to `seconds` (forever when negative) or until the server stops; true when stopping.
  // Waits while the server is deaf; true when stopping.
  bool WaitWhileDeaf() {
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait(lock, [this] { return stopping || !deaf; });
    return stopping;
  }
  // Returns false when the time has simply passed, and true when the server stops first. A caller
  // that gets true should give up its answer, since shutdown waits for its worker.
  bool Wait(double seconds) {
    std::unique_lock<std::mutex> lock(mutex);
    if (seconds < 0) {
      wake.wait(lock, [this] { return stopping; });
    } else {
      wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }
    return stopping;
  }

  void Handle(const httplib::Request& req, httplib::Response& res);
  // Listens on `port` (any free port when 0).
  void StartServing();
  void StopServing();
};

// Plays the account requests on the stored accounts. A refusal carries ResultNumber 1, and a
// successful login returns the account name and its club id, 0 while it has no club.
std::optional<ServerReply> TestGameServer::Impl::AccountReply(const ServerRequest& r) {
  const auto code = [&](int number) { return int64_t{number} * 1000000; };
  const auto login = [&](int number, const std::string& account, int clubID) {
    return ServerReply::Json(Envelope(code(number), 0, 0, json{{"Login", json::array({account, std::to_string(clubID)})}}.dump()));
  };
  // Held for the whole decision, so that two requests at once cannot both find a name free and
  // take it.
  std::lock_guard<std::mutex> lock(mutex);
  if (r.kind == "GuestLogin" || r.kind == "PomelLogin" || r.kind == "GoogleLogin") {
    const int number = r.kind == "GuestLogin" ? 903 : r.kind == "PomelLogin" ? 902 : 901;
    const std::string name = r.Field("Account");
    if (name.empty()) return ServerReply::Json(Envelope(code(number), 1));
    return login(number, name, accounts[name].clubID);  // created on the first login
  }
  if (r.kind == "NewAccount") {
    const std::string name = r.Field("Account");
    if (name.empty() || accounts.count(name)) return ServerReply::Json(Envelope(code(1), 1));
    accounts[name] = {r.Field("Password"), 0};
    return login(1, name, 0);
  }
  if (r.kind == "Login") {
    const auto it = accounts.find(r.Field("Account"));
    // Accounts without a password come from the device and messenger logins; the empty test keeps
    // a Login with an empty password from matching them.
    if (it == accounts.end() || it->second.password.empty() || it->second.password != r.Field("Password"))
      return ServerReply::Json(Envelope(code(2), 1));
    return login(2, it->first, it->second.clubID);
  }
  if (r.kind == "GuestChangePomelLogin" || r.kind == "GuestChangeGoogleLogin") {
    const bool pomel = r.kind == "GuestChangePomelLogin";
    const std::string name = r.Field(pomel ? "PomelAccount" : "GoogleAccount");
    const auto guest = accounts.find(r.Field("GuestAccount"));
    if (name.empty() || guest == accounts.end()) return ServerReply::Json(Envelope(code(pomel ? 905 : 904), 1));
    // Copied first, because erase makes the iterator invalid. The club thus moves to the new
    // account name and the guest account is gone.
    const int clubID = guest->second.clubID;
    accounts.erase(guest);
    accounts[name].clubID = clubID;
    return login(pomel ? 905 : 904, name, clubID);
  }
  if (r.kind == "CreateClub") {
    const auto it = accounts.find(r.Field("Account"));
    const std::string clubName = r.Field("ClubName");
    if (it == accounts.end() || clubName.empty() || clubNames.count(clubName)) return ServerReply::Json(Envelope(code(3), 1));
    // Ids count up from 5001. The name is stored with the id, which makes later requests for that
    // name fail and lets ClubName find it.
    it->second.clubID = nextClubID++;
    clubNames[clubName] = it->second.clubID;
    return ServerReply::Json(Envelope(code(3), 0, 0, json{{"CreateClub", json::array({it->first, std::to_string(it->second.clubID), clubName, "2026-12-27 12:00:00"})}}.dump()));
  }
  // The request itself succeeds either way; Param carries the answer, 1 when the name is taken.
  if (r.kind == "DuplicateClubName") return ServerReply::Json(Envelope(code(911), 0, clubNames.count(r.Field("ClubName")) ? 1 : 0));
  return std::nullopt;
}

// Replaces an account of the same name, club id included. With an empty password the account
// cannot pass Login.
void TestGameServer::AddAccount(const std::string& account, const std::string& password, int clubID) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->accounts[account] = {password, clubID};
}

std::optional<int> TestGameServer::ClubOf(const std::string& account) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const auto it = impl_->accounts.find(account);
  if (it == impl_->accounts.end()) return std::nullopt;
  return it->second.clubID;
}

void TestGameServer::AddClubName(const std::string& clubName, int clubID) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->clubNames[clubName] = clubID;
}

// Answers one request on a worker thread. The order of choice is: 404 for an unknown kind, even
// when a script is set for it, then a script, the account replies, the total data, and last a bare
// success envelope.
void TestGameServer::Impl::Handle(const httplib::Request& req, httplib::Response& res) {
  // A request on a connection kept alive from before the server went deaf: read, but not
  // answered until the server hears again.
  if (WaitWhileDeaf()) {
    res.status = 503;
    return;
  }
  ServerRequest r;
  r.path = req.path;
  r.kind = req.matches[1];
  r.fields = ParseForm(req.body);
  // Keeps missing data apart from data that cannot be decrypted: both leave r.data empty, but only
  // the second sets dataUnreadable.
  if (r.Has("Data")) {
    r.data = owner->DecryptData(r.Field("Data"));
    r.dataUnreadable = !r.data;
  }
  // Copies of the script and observer are called after the lock is released. The mutex is not
  // recursive, so a script that calls ClubName, as those of LocalClubs do, would otherwise lock up
  // its worker.
  Script script;
  Observer observe;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Recorded before any reply is chosen, so unknown kinds and requests that never get an answer
    // count too.
    received.push_back(r);
    if (auto it = scripts.find(r.kind); it != scripts.end()) script = it->second;
    observe = observer;
  }
  if (observe) observe(r);
  const std::optional<int64_t> code = KindCode(r.kind);
  ServerReply reply;
  if (!code) {
    reply = ServerReply::NotFound();  // no such endpoint
  } else if (script) {
    reply = script(r);
  } else if (std::optional<ServerReply> account = AccountReply(r)) {
    reply = *account;
  } else if (r.kind == "MyClubTotalData") {
    // Stays in force when the ClubID field is missing or not a number, since stoi then throws
    // before the assignment.
    int clubID = 1234;
    try {
      clubID = std::stoi(r.Field("ClubID"));
    } catch (...) {
    }
    reply = ServerReply::Json(owner->TotalDataReply(3, clubID));
  } else {
    reply = ServerReply::Json(Envelope(*code));  // the endpoint's own code, whatever "Message" says
  }
  // Wait returns true only when the server is stopping, so a delay that runs its course goes on to
  // the reply.
  if (reply.delaySeconds > 0 && Wait(reply.delaySeconds)) {
    res.status = 503;
    return;
  }
  switch (reply.action) {
    case ServerReply::Action::Body:
      res.set_content(reply.body, "application/json");
      break;
    case ServerReply::Action::Fail500:
      res.status = 500;
      break;
    case ServerReply::Action::NotFound:
      res.status = 404;
      break;
    // The extra 64 keeps the announced length above zero for an empty body as well.
    case ServerReply::Action::Close:
      // The headers announce a body that never comes: the peer sees the connection close.
      res.set_content_provider(reply.body.size() + 64, "application/json",
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      break;
    case ServerReply::Action::Huge: {
      // Chunked: no length is announced ahead.
      const size_t total = reply.size;
      res.set_chunked_content_provider("application/json", [total](size_t offset, httplib::DataSink& sink) {
        // One shared block of 65536 bytes serves all huge replies. A total of 100000 goes out as
        // 65536 and then 34464 bytes, and the next call, at offset 100000, ends the stream.
        static const std::string chunk(size_t{1} << 16, '#');
        if (offset >= total) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), std::min(total - offset, chunk.size()));
      });
      break;
    }
    case ServerReply::Action::Silent:
      // Occupies one of the 32 workers until the destructor sets the stopping flag.
      Wait(-1);
      res.status = 503;
      break;
  }
}

// Binds on the calling thread, so the port is known and a failure can be thrown here, and only
// then starts the thread that listens.
void TestGameServer::Impl::StartServing() {
  server = std::make_unique<httplib::Server>();
  server->new_task_queue = [this] {
    std::lock_guard<std::mutex> lock(mutex);
    // Created with the current flag, so a server started during a deaf spell holds its connections
    // from the first one on.
    queue = new HoldingQueue(deaf);
    return queue;
  };
  // Connections are kept alive between requests, as a real server's are; each reply goes out
  // at once (no wait for the peer's acknowledgement of its headers).
  server->set_tcp_nodelay(true);
  server->Post(R"(/KVT/(\w+)\.php)", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  // The port the system picks is stored, so a restart uses the same one and BaseUrl stays valid.
  if (port == 0) {
    port = server->bind_to_any_port("127.0.0.1");
  } else if (!listenedBefore) {
    // On the first start a taken port is an error. On a restart the port was this server's own, so
    // the loop below tries again until it is released.
    if (!server->bind_to_port("127.0.0.1", port)) throw std::runtime_error("port " + std::to_string(port) + " is not free");
  } else {
    // The port again, after a spell of refusing.
    while (!server->bind_to_port("127.0.0.1", port)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  listenedBefore = true;
  // The thread gets a plain pointer and never touches the unique_ptr; StopServing joins the thread
  // before it destroys the server.
  httplib::Server* s = server.get();
  thread = std::thread([s] { s->listen_after_bind(); });
  // stop() only ends a server that is already listening.
  while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Must be called without the mutex: the join waits for workers that may need it. Scripts, accounts
// and received requests are kept, and a second call does nothing.
void TestGameServer::Impl::StopServing() {
  if (!server) return;
  server->stop();
  if (thread.joinable()) thread.join();
  server.reset();
  std::lock_guard<std::mutex> lock(mutex);
  queue = nullptr;
}

TestGameServer::TestGameServer(int port) : impl_(std::make_unique<Impl>()) {
  // Set before serving starts, since a request can arrive at once and Handle uses the owner to
  // decrypt.
  impl_->owner = this;
  impl_->port = port;
  // A value from 0 to 24, which keeps the 32 characters that DecryptData cuts out inside the 64 of
  // the login key.
  impl_->dailyCount = static_cast<int>(std::random_device{}() % 25);
  impl_->StartServing();
}

TestGameServer::~TestGameServer() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The flag comes before StopServing: workers blocked in a delayed or silent answer must wake
    // and leave, or the join would wait for them forever.
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  impl_->StopServing();
}

// Closing the listening socket makes the system refuse connections. Repeated calls with the same
// value change nothing.
void TestGameServer::SetRefusing(bool refusing) {
  if (refusing) {
    impl_->StopServing();
  } else if (!impl_->server) {
    impl_->StartServing();
  }
}

void TestGameServer::SetDeaf(bool deaf) {
  // A deaf spell starts on fresh connections: the ones kept alive are closed first, so that the
  // next request opens a connection that is accepted and left unread.
  bool restart = false;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Only a change from hearing to deaf on a running server needs a restart; while it refuses,
    // setting the flag is enough.
    restart = deaf && !impl_->deaf && impl_->server;
  }
  if (restart) impl_->StopServing();
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->deaf = deaf;
    // After a restart's stop the queue is null and the new one reads the flag itself. When hearing
    // returns, this call releases the held connections, and the notify below wakes requests that
    // were read but not answered.
    if (impl_->queue) impl_->queue->SetDeaf(deaf);
  }
  impl_->wake.notify_all();
  if (restart) impl_->StartServing();
}

void TestGameServer::Observe(Observer observer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->observer = std::move(observer);
}

// Searches by id through a map ordered by name, so if several names share an id the alphabetically
// first is returned.
std::optional<std::string> TestGameServer::ClubName(int clubID) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (const auto& [name, id] : impl_->clubNames)
    if (id == clubID) return name;
  return std::nullopt;
}

std::optional<int64_t> TestGameServer::CodeOf(const std::string& kind) { return KindCode(kind); }

// These four read without the lock: the values are settled by the end of the constructor and do
// not change afterwards.
int TestGameServer::Port() const { return impl_->port; }
std::string TestGameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port) + "/KVT/"; }
const std::string& TestGameServer::LoginKey() const { return impl_->loginKey; }
int TestGameServer::DailyCount() const { return impl_->dailyCount; }

// Replaces an earlier script for the kind. A request already being handled finishes with the copy
// it took.
void TestGameServer::Answer(const std::string& kind, Script script) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->scripts[kind] = std::move(script);
}

void TestGameServer::Answer(const std::string& kind, ServerReply reply) {
  Answer(kind, [reply](const ServerRequest&) { return reply; });
}

namespace {

// As a real server does, the chat rows after the asked cursor only (the poll's "PrevChatID").
std::string ChatRowsAfter(const std::string& members, const ServerRequest& r) {
  nlohmann::json reply = nlohmann::json::parse(members, nullptr, false);
  const nlohmann::json data = nlohmann::json::parse(r.data.value_or("{}"), nullptr, false);
  if (reply.is_discarded() || !reply.contains("ChatList") || !data.is_object()) return members;
  const int64_t after = data.value("PrevChatID", int64_t{0});
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& row : reply["ChatList"])
    if (row.is_array() && !row.empty() && row[0].is_string() && std::strtoll(row[0].get<std::string>().c_str(), nullptr, 10) > after)
      rows.push_back(row);
  reply["ChatList"] = rows;
  return reply.dump();
}

}  // namespace

void TestGameServer::AnswerCatalogue() {
  // Scripts go before the built-in replies, so a catalogue entry for an account kind replaces the
  // account logic. If two areas list the same kind, the later one wins.
  for (auto area : {ClubReplies, MatchReplies, CardsReplies, SocialReplies, AssociationReplies}) {
    for (const CatalogueReply& reply : area()) {
      Answer(reply.kind, [reply](const ServerRequest& r) {
        return ServerReply::Json(Envelope(KindCode(r.kind).value_or(0), reply.result, reply.param,
                                          r.kind == "ChatList" ? ChatRowsAfter(reply.members, r) : reply.members));
      });
    }
  }
}

void TestGameServer::AnswerSequence(const std::string& kind, std::vector<ServerReply> replies) {
  // Shared rather than captured by value: Handle copies the script for each request, and every
  // copy must advance the same position. It has its own mutex because scripts run outside the
  // server's.
  auto state = std::make_shared<std::pair<std::mutex, size_t>>();
  Answer(kind, [replies = std::move(replies), state](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(state->first);
    // Moves on until the replies run out, then repeats the last: with two replies, the third
    // request gets the second again. With an empty list the index is not used and a default reply
    // is returned.
    const size_t i = state->second < replies.size() ? state->second++ : replies.size() - 1;
    return replies.empty() ? ServerReply{} : replies[i];
  });
}

// Returns a copy, so the caller can walk through it while workers add further requests.
std::vector<ServerRequest> TestGameServer::Received() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received;
}

std::vector<ServerRequest> TestGameServer::Received(const std::string& kind) const {
  std::vector<ServerRequest> out;
  // The locking is left to the other overload; taking the mutex here as well would deadlock.
  for (auto& r : Received())
    if (r.kind == kind) out.push_back(r);
  return out;
}

size_t TestGameServer::Count(const std::string& kind) const { return Received(kind).size(); }

size_t TestGameServer::Count() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received.size();
}

std::string TestGameServer::Envelope(int64_t code, int64_t result, int64_t param, const std::string& extra) {
  json reply = json::object();
  reply["Message"] = code;
  reply["ResultNumber"] = result;
  reply["Param"] = param;
  // The extra text must be a JSON object, and malformed text throws. Its members overwrite
  // envelope members of the same name. Empty text is skipped because parsing it would throw.
  if (!extra.empty()) reply.update(json::parse(extra));
  return reply.dump();
}

std::string TestGameServer::TotalDataReply(int cards, int clubID) const {
  json reply = json::object();
  reply["Message"] = 4000000;
  reply["ResultNumber"] = 0;
  reply["Param"] = 0;
  // Hands the client the two values DecryptData works from: the count that sets the start position
  // and the key itself.
  reply["Daily"] = json::array({std::to_string(impl_->dailyCount), "1", "0", impl_->loginKey});
  json club = json::array();
  for (int c = 0; c < kClubColumns; ++c) club.push_back(c == 0 ? std::to_string(clubID) : c == 1 ? "Test Club" : "0");
  reply["ClubInfo"] = std::move(club);
  json players = json::array();
  for (int i = 0; i < cards; ++i) {
    json row = json::array();
    for (int c = 0; c < kPlayerColumns; ++c)
      row.push_back(c == 0 ? std::to_string(1000 + i) : std::to_string((i + c) % 100));
    players.push_back(std::move(row));
  }
  reply["PlayerList"] = std::move(players);
  json price = json::array();
  for (int c = 0; c < kPriceColumns; ++c) price.push_back(std::to_string(100 * (c + 1)));
  reply["PriceInfo"] = std::move(price);
  return reply.dump();
}

// The AES key is the 32 characters of the login key that start one past the daily count: a count
// of 24 takes positions 25 to 56. Gives none when the base64 or the decryption fails, which Handle
// records as unreadable data.
std::optional<std::string> TestGameServer::DecryptData(const std::string& base64) const {
  const size_t start = static_cast<size_t>(impl_->dailyCount) + 1;
  if (start + 32 > impl_->loginKey.size()) return std::nullopt;
  const std::optional<std::string> cipher = DecodeBase64(base64);
  if (!cipher) return std::nullopt;
  return AesDecrypt(impl_->loginKey.substr(start, 32), *cipher);
}

}  // namespace kvt::test
