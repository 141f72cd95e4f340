#pragma once
// A small game server that keeps its connections alive, as a real one does: each "<Kind>.php"
// post is counted when it has been read, then answered with the plain envelope of the kind it
// was told about (404 for others), or, for a silenced kind, never (the handler holds the
// connection until the server goes away).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "server/eKVTMessage.h"
#include "support/TestGameServer.h"

namespace kvt::test {

class KeptAliveServer {
 public:
  KeptAliveServer() {
    server_.set_keep_alive_max_count(100);
    // An idle connection closes after a second: a client that outlives the server keeps its
    // connections, and the server's shutdown waits for them to close.
    server_.set_keep_alive_timeout(1);
    server_.Post(R"(/KVT/(\w+)\.php)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string kind = req.matches[1];
      std::unique_lock<std::mutex> lock(mutex_);
      ++counts_[kind];
      if (silent_.count(kind)) {
        released_.wait(lock, [this] { return closing_; });
        res.status = 500;
        return;
      }
      const auto known = codes_.find(kind);
      if (known == codes_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(TestGameServer::Envelope(known->second), "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a server that is already listening.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~KeptAliveServer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  KeptAliveServer(const KeptAliveServer&) = delete;
  KeptAliveServer& operator=(const KeptAliveServer&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/KVT/"; }
  void Answer(eKVTMessage kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    codes_[std::string(KVTMessageTable::GetName(kind))] = KVTMessageTable::Code(kind);
  }
  void Silence(eKVTMessage kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_.insert(std::string(KVTMessageTable::GetName(kind)));
  }
  size_t Count(const std::string& kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool closing_ = false;
  std::map<std::string, size_t> counts_;
  std::map<std::string, int64_t> codes_;
  std::set<std::string> silent_;
};

}  // namespace kvt::test
