/*
 * Appends each address, repeats included, before writing its log line.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  Log::Info("OpenURL: " + url);
}

}  // namespace engine
