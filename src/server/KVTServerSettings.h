#pragma once
// The build settings that choose the game server's base address. Each base address is an HTTP
// server root followed by "/KVT/"; a kind's endpoint is the base address + its name + ".php".
// These are the only server addresses of the program.
#include <string>

struct KVTServerSettings {
  std::u16string liveBaseUrl = u"https://game.kavetor.example/KVT/";          // the live game server
  std::u16string externalTestBaseUrl = u"https://qa.kavetor.example/KVT/";    // the external test server
  std::u16string internalDevelopmentBaseUrl = u"http://127.0.0.1:8080/KVT/";  // the internal development server
  std::u16string runBaseUrl;  // given for one run (kvt-client --server): chosen over the others when set

  // The run's address when one is given; else the live server when isLiveServer; otherwise the
  // external test server when externalTest, else the internal development server.
  const std::u16string& Choose(bool isLiveServer, bool externalTest) const {
    if (!runBaseUrl.empty()) return runBaseUrl;
    if (isLiveServer) return liveBaseUrl;
    return externalTest ? externalTestBaseUrl : internalDevelopmentBaseUrl;
  }
};
