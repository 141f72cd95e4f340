// kvt-local-server: the local game server of the tests as a program. Listens on 127.0.0.1 (a
// free port unless --port is given), prints its port and base address, answers every request
// kind in its real reply form and keeps the accounts, clubs and saved squads of its run in
// memory. Prints one line per request it receives. Stops on SIGINT or SIGTERM, or after
// --seconds.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "localserver/LocalClubs.h"
#include "localserver/TestGameServer.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int signal) { stopSignal = signal; }

struct Options {
  int port = 0;
  double seconds = -1;  // until a signal when negative
  std::filesystem::path assets = KVT_DEFAULT_ASSETS;
};

void Usage() { std::fprintf(stderr, "usage: kvt-local-server [--port N] [--seconds N] [--assets DIR]\n"); }

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!v) return false;
    ++i;
    char* end = nullptr;
    if (a == "--port") {
      const long port = std::strtol(v, &end, 10);
      if (end == v || *end || port < 1 || port > 65535) return false;
      o.port = static_cast<int>(port);
    } else if (a == "--seconds") {
      o.seconds = std::strtod(v, &end);
      if (end == v || *end || o.seconds < 0) return false;
    } else if (a == "--assets") {
      o.assets = v;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    Usage();
    return 2;
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  try {
    kvt::test::TestGameServer server(opt.port);
    server.AnswerCatalogue();
    kvt::local::LocalClubs clubs(server, opt.assets);
    clubs.Install();
    std::printf("kvt-local-server port %d base %s\n", server.Port(), server.BaseUrl().c_str());
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(opt.seconds < 0 ? 0 : opt.seconds);
    size_t printed = 0;
    for (;;) {
      const std::vector<kvt::test::ServerRequest> received = server.Received();
      for (; printed < received.size(); ++printed) {
        const kvt::test::ServerRequest& r = received[printed];
        std::printf("received %s%s\n", r.kind.c_str(), r.dataUnreadable ? " (Data did not decrypt)" : "");
      }
      std::fflush(stdout);
      if (stopSignal || (opt.seconds >= 0 && std::chrono::steady_clock::now() >= end)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::printf("kvt-local-server stopped%s\n", stopSignal ? " on a signal" : "");
    std::fflush(stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvt-local-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
