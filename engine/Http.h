#pragma once
// HTTP form posts and downloads over libcurl's multi interface, pumped once per frame in the
// frame's first phase; nothing ever blocks a frame. TLS peers are verified.
//
//   auto req = world.http().PostForm(url, {{"OS", "1"}, {"Version", "277"}});
//   ... later frames: if (req->isDone()) use req->error() or req->text()
//
// A transfer whose request handle nobody holds any more is aborted at the next pump. Every
// transfer has a connect time-out, a whole-transfer time-out and a cap on the reply body; those
// still running when the Http object goes away end as failed. The whole-transfer time-out
// counts wall-clock time on `clock` (injectable), checked at each pump.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sockaddr;

namespace engine {

class HttpRequest {
 public:
  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }  // empty on success
  const std::string& text() const { return text_; }    // the response body (UTF-8)
  long status() const { return status_; }              // HTTP status, 0 before a response
  const std::string& url() const { return url_; }
  // The absolute address a redirect reply (3xx) points to; empty for any other reply. Redirects
  // are never followed by the transfer itself.
  const std::string& redirectUrl() const { return redirectUrl_; }
  // Failed before any byte of the request was sent: a refused connection, a failed name
  // lookup or connect, a time-out before the request went out. Safe to post again. A request
  // sent on a kept-alive connection was sent, however it ended.
  bool neverSent() const { return neverSent_; }
  bool timedOut() const { return timedOut_; }  // failed by one of the time-outs
  void Abort();                                // ends it now with the error "aborted"

 private:
  friend class Http;
  std::string url_;
  bool done_ = false;
  bool abortRequested_ = false;
  bool neverSent_ = false;
  bool timedOut_ = false;
  std::string error_;
  std::string text_;
  std::string redirectUrl_;
  long status_ = 0;
};

class Http {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;  // in form order

  Http();
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // application/x-www-form-urlencoded POST of the fields, in order.
  std::shared_ptr<HttpRequest> PostForm(const std::string& url, const Fields& fields);
  std::shared_ptr<HttpRequest> Get(const std::string& url);
  // A GET whose reply body may hold at most maxBytes (below the general cap when smaller).
  std::shared_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes);

  // Whether a connection to that resolved address may be opened.
  using AddressCheck = std::function<bool(const sockaddr* address)>;
  // A GET of an address that outside input chose: every socket it opens goes to an address
  // that `check` accepts, judged on the resolved address the socket then connects to; it uses
  // no proxy and no connection opened before. A refused address fails it without a byte sent.
  std::shared_ptr<HttpRequest> GetChecked(const std::string& url, size_t maxBytes, AddressCheck check);

  void Pump();           // advances transfers; never waits
  size_t Active() const; // transfers in flight
  double Now() const { return clock(); }  // the wall clock of the time-outs, in seconds

  static std::string EncodeForm(const Fields& fields);

  // Settings for transfers started from now on.
  double connectTimeoutSeconds = 8.0;    // up to a connected socket (libcurl's own timer)
  double transferTimeoutSeconds = 30.0;  // the whole transfer, connect included, on `clock`
  size_t maxReplyBytes = size_t{8} << 20;  // a longer reply body fails the transfer
  // Monotonic wall-clock seconds; tests set their own.
  std::function<double()> clock = SteadySeconds;
  static double SteadySeconds();

 private:
  struct Transfer;
  static size_t WriteBody(char* data, size_t size, size_t count, void* user);
  std::shared_ptr<HttpRequest> Start(const std::string& url, std::string* postBody, size_t maxBytes,
                                     AddressCheck check = nullptr);
  void Finish(Transfer& t, const std::string& error, bool neverSent, bool timedOut);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
