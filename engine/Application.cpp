#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  Log::Info("OpenURL: " + url);
}

void Application::PlayMovie(const std::string& name, Color background, bool cancelOnInput) {
  movies_.push_back({name, background, cancelOnInput});
}

}  // namespace engine
