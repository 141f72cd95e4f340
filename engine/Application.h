#pragma once
// The running application as the client sees it: platform, data folders, quit, screen.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Platform { Android, IOS, Other };

struct Screen {
  int width = 1280;
  int height = 720;
  bool fullScreen = true;
  void SetResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
  }
};

class Application {
 public:
  Platform platform = Platform::Other;
  bool isDebugBuild = false;
  std::filesystem::path persistentDataDir;   // the platform's persistent-data folder
  std::filesystem::path appDataDir;          // the application's data folder
  std::string version = "2.4.7";

  // Ends the run: the world sends OnQuit to every component at the end of the frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  bool HasQuit() const { return quitDone_; }

  // Opening an address only records it (and logs it); nothing is ever run.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedURLs() const { return openedUrls_; }

 private:
  friend class World;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
