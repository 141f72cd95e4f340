/*
 * Runs HTTP transfers on one libcurl multi handle without blocking. Start builds a Transfer, which
 * owns the curl handle and its buffers, and gives the caller a request that the Transfer refers to
 * only weakly. Each Pump drops aborted or abandoned transfers, lets libcurl work, then reports the
 * finished and the overdue ones. Results reach the request through Finish, which leaves a request
 * that is already done untouched.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};
// The function-local static runs curl_global_init once, before the first multi handle, and its
// cleanup at program exit.
void EnsureCurl() { static CurlGlobal global; }

// A tiny positive time must not become 0, which libcurl reads as its default connect time-out:
// 0.0004 s truncates to 0 and is raised to 1 ms.
long Milliseconds(double seconds) { return seconds <= 0 ? 0L : std::max(1L, static_cast<long>(seconds * 1000.0)); }

// The request cannot have reached the server: no byte of it was sent (a connect time-out, or a
// kept-alive connection that was not reused after all, counts only while nothing went out).
bool NeverSent(CURLcode result, size_t sentBytes) {
  if (sentBytes > 0) return false;
  switch (result) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_OPERATION_TIMEDOUT:
      return true;
    default:
      return false;
  }
}

// The sockets a checked transfer may open.
struct SocketGate {
  Http::AddressCheck check;
  bool refused = false;  // a connection was refused its address
};

// Opens the socket of a connection only when the gate accepts the address it connects to.
curl_socket_t OpenCheckedSocket(void* user, curlsocktype purpose, curl_sockaddr* address) {
  auto* gate = static_cast<SocketGate*>(user);
  // An empty check refuses too. The refusal is remembered because libcurl itself reports just a
  // failed connection; it may still try another address of the host, so refused alone does not
  // mean that the transfer failed.
  if (purpose != CURLSOCKTYPE_IPCXN || !gate->check || !gate->check(&address->addr)) {
    gate->refused = true;
    return CURL_SOCKET_BAD;
  }
  return socket(address->family, address->socktype, address->protocol);
}

// Counts the request bytes libcurl has written to the connection into the size_t at `user` (it
// reports them after the write; a TLS handshake is no part of the request).
int CountSent(CURL*, curl_infotype kind, char*, size_t size, void* user) {
  if (kind == CURLINFO_HEADER_OUT || kind == CURLINFO_DATA_OUT) *static_cast<size_t*>(user) += size;
  return 0;
}
}  // namespace

// libcurl holds raw pointers into this struct (body target, post data, gate, byte counter, error
// buffer), so it must stay at one address until its easy handle is removed and cleaned up.
struct Http::Transfer {
  CURL* easy = nullptr;
  std::weak_ptr<HttpRequest> owner;
  std::string body;
  std::string post;
  size_t maxBody = 0;
  bool tooLarge = false;
  SocketGate gate;  // the address check of GetChecked
  double started = 0;   // on the Http clock
  double timeout = 0;   // seconds; 0: none
  size_t sentBytes = 0; // request bytes written to the connection
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

size_t Http::WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Compares with the room left rather than adding sizes, which could overflow: with a cap of 100
  // and 90 bytes held, 10 more fit and 11 do not. The min keeps the unsigned subtraction from
  // wrapping.
  if (n > t->maxBody - std::min(t->maxBody, t->body.size())) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

double Http::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HttpRequest::Abort() {
  if (done_) return;
  // Only flags the request, which counts as done at once; the next Pump takes the transfer off
  // libcurl.
  abortRequested_ = true;
  done_ = true;
  error_ = "aborted";
}

Http::Http() {
  EnsureCurl();
  multi_ = curl_multi_init();
}

Http::~Http() {
  // Requests still held by callers end with an error instead of waiting forever. Every easy handle
  // leaves the multi handle and is freed before the multi handle is cleaned up.
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    Finish(*t, "the engine shut down", false, false);
  }
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::string Http::EncodeForm(const Fields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    // Escaping keeps separators inside values apart from those of the form: the field "a b" with
    // value "1&2" becomes a%20b=1%262. The results belong to libcurl's allocator, hence curl_free.
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    out += n ? n : "";
    out += '=';
    out += v ? v : "";
    curl_free(n);
    curl_free(v);
  }
  return out;
}

std::shared_ptr<HttpRequest> Http::PostForm(const std::string& url, const Fields& fields) {
  std::string body = EncodeForm(fields);
  return Start(url, &body, maxReplyBytes);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url) { return Start(url, nullptr, maxReplyBytes); }

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, size_t maxBytes) {
  return Start(url, nullptr, std::min(maxBytes, maxReplyBytes));
}

std::shared_ptr<HttpRequest> Http::GetChecked(const std::string& url, size_t maxBytes, AddressCheck check) {
  // Start takes an empty check to mean an unchecked transfer, so a missing one is replaced by one
  // that refuses every address.
  if (!check) check = [](const sockaddr*) { return false; };
  return Start(url, nullptr, std::min(maxBytes, maxReplyBytes), std::move(check));
}

std::shared_ptr<HttpRequest> Http::Start(const std::string& url, std::string* postBody, size_t maxBytes,
                                         AddressCheck check) {
  auto req = std::make_shared<HttpRequest>();
  req->url_ = url;
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) {
    req->done_ = true;
    req->error_ = "could not create a transfer";
    return req;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectTimeoutSeconds));
  t->started = Now();
  t->timeout = transferTimeoutSeconds > 0 ? transferTimeoutSeconds : 0;
  curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, CountSent);
  curl_easy_setopt(e, CURLOPT_DEBUGDATA, &t->sentBytes);
  // libcurl calls the debug function only in verbose mode; with CountSent installed, nothing is
  // printed.
  curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
  t->maxBody = maxBytes;
  // Fails early when the server announces too large a size; WriteBody enforces the same cap on the
  // bytes that arrive.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  if (postBody) {
    // CURLOPT_POSTFIELDS does not copy, so the Transfer keeps the text. The explicit size lets the
    // body hold null bytes.
    t->post = std::move(*postBody);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->post.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->post.size()));
  }
  if (check) {
    t->gate.check = std::move(check);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, OpenCheckedSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, &t->gate);
    curl_easy_setopt(e, CURLOPT_PROXY, "");  // a proxy would be the address checked
    // A reused connection opens no socket and would bypass the check; forbidding reuse also keeps
    // this one from serving later transfers.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  }
  t->owner = req;
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    req->done_ = true;
    req->error_ = "could not start the transfer";
    return req;
  }
  // The vector holds pointers, so its growth does not move the Transfer that libcurl points to.
  transfers_.push_back(std::move(t));
  return req;
}

void Http::Finish(Transfer& t, const std::string& error, bool neverSent, bool timedOut) {
  auto req = t.owner.lock();
  // The first outcome wins: an aborted request keeps its "aborted" error.
  if (!req || req->done_) return;
  req->done_ = true;
  req->error_ = error;
  req->neverSent_ = !error.empty() && neverSent;
  req->timedOut_ = !error.empty() && timedOut;
  req->text_ = std::move(t.body);
  long code = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
  req->status_ = code;
  char* redirect = nullptr;
  if (code >= 300 && code < 400 && curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect)
    req->redirectUrl_ = redirect;
  // A 404 arrives as a completed transfer, so it becomes "404 HTTP error" here, with the reply
  // body still in text() and neverSent() false.
  if (error.empty() && code >= 400) req->error_ = std::to_string(code) + " " + "HTTP error";
}

void Http::Pump() {
  auto* multi = static_cast<CURLM*>(multi_);
  // Aborted or abandoned transfers end first.
  for (auto& t : transfers_) {
    auto req = t->owner.lock();
    if (!req || req->abortRequested_) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
    }
  }
  std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
  if (transfers_.empty()) return;

  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  // The result is copied and Finish reads the status while the handle is still attached; the
  // message is not valid after curl_multi_remove_handle.
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [e = msg->easy_handle](const std::unique_ptr<Transfer>& t) { return t->easy == e; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    const CURLcode result = msg->data.result;
    std::string error;
    // The cap is tested first because WriteBody's refusal shows up in libcurl as a plain write
    // error.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      error = "reply larger than " + std::to_string(t.maxBody) + " bytes";
    } else if (t.gate.refused && result != CURLE_OK) {
      error = "no connection to an allowed address";
    } else if (result != CURLE_OK) {
      error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(result));
    }
    Finish(t, error, NeverSent(result, t.sentBytes), result == CURLE_OPERATION_TIMEDOUT);
    curl_multi_remove_handle(multi, t.easy);
    transfers_.erase(it);
  }
  // The whole-transfer time-out, on the wall clock.
  const double now = Now();
  // Comes after the finished transfers, so one that completed in this pump is not reported as
  // late. Started at 100 with a limit of 30, a transfer ends at the first pump where the clock
  // reads 130 or more; a limit of 0 never ends it.
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) {
    if (t->timeout <= 0 || now - t->started < t->timeout) return false;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", t->timeout);
    curl_multi_remove_handle(multi, t->easy);
    Finish(*t, std::string("timed out after ") + seconds + " s with " + std::to_string(t->body.size()) +
                   " bytes received",
           NeverSent(CURLE_OPERATION_TIMEDOUT, t->sentBytes), true);
    return true;
  });
}

size_t Http::Active() const { return transfers_.size(); }

}  // namespace engine
