#pragma once
// HTTP form posts and downloads over libcurl's multi interface, pumped once per frame in the
// frame's first phase; nothing ever blocks a frame. TLS peers are verified.
//
//   auto req = world.http().PostForm(url, {{"OS", "1"}, {"Version", "277"}});
//   ... later frames: if (req->isDone()) use req->error() or req->text()
//
// A transfer whose request handle nobody holds any more is aborted at the next pump.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest {
 public:
  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }  // empty on success
  const std::string& text() const { return text_; }    // the response body (UTF-8)
  long status() const { return status_; }              // HTTP status, 0 before a response
  const std::string& url() const { return url_; }
  void Abort();                                        // ends it now with the error "aborted"

 private:
  friend class Http;
  std::string url_;
  bool done_ = false;
  bool abortRequested_ = false;
  std::string error_;
  std::string text_;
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

  void Pump();           // advances transfers; never waits
  size_t Active() const; // transfers in flight

  static std::string EncodeForm(const Fields& fields);
  long connectTimeoutSeconds = 15;

 private:
  struct Transfer;
  std::shared_ptr<HttpRequest> Start(const std::string& url, std::string* postBody);
  void Finish(Transfer& t, const std::string& error);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
