/*
 * Runs an HTTP listener on its own thread and answers from maps that the test thread fills while
 * it runs. One mutex guards those maps on both sides, while the request counter is atomic and read
 * without it. A path's failure mark wins over a redirect, and a redirect wins over stored bytes.
 */
#include "support/TestPictureServer.h"

#include <httplib.h>
#include <png.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kvt::test {

struct TestPictureServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::string> pictures;
  // Presence of the key alone marks a path as failing; the stored bool is not consulted.
  std::map<std::string, bool> failing;
  std::map<std::string, std::string> redirects;
  std::atomic<size_t> count{0};
};

TestPictureServer::TestPictureServer() : impl_(std::make_unique<Impl>()) {
  Impl* impl = impl_.get();
  impl->server.Get(R"(/.*)", [impl](const httplib::Request& req, httplib::Response& res) {
    // Counted before the lookup, so requests ending in 500, 302 or 404 count too.
    ++impl->count;
    std::lock_guard<std::mutex> lock(impl->mutex);
    if (impl->failing.count(req.path)) {
      res.status = 500;
      return;
    }
    if (const auto to = impl->redirects.find(req.path); to != impl->redirects.end()) {
      res.set_redirect(to->second, 302);
      return;
    }
    const auto it = impl->pictures.find(req.path);
    if (it == impl->pictures.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "image/png");
  });
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  // The port is bound before this thread starts, and the constructor then waits until the server
  // runs, so a test can connect as soon as it has the object.
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestPictureServer::~TestPictureServer() {
  impl_->server.stop();
  // The thread uses the raw Impl pointer, so it must end before impl_ is freed; stop() is what
  // makes the listen call return.
  if (impl_->thread.joinable()) impl_->thread.join();
}

int TestPictureServer::Port() const { return impl_->port; }

void TestPictureServer::Serve(const std::string& path, std::string bytes) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->pictures[path] = std::move(bytes);
}

void TestPictureServer::Fail(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->failing[path] = true;
}

void TestPictureServer::Redirect(const std::string& path, std::string location) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->redirects[path] = std::move(location);
}

size_t TestPictureServer::Count() const { return impl_->count; }

std::string TestPictureServer::MakePng(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  // Four bytes per RGBA pixel: a 2x1 picture has 8 bytes, visited at 0 and 4. Green and blue keep
  // their initial zero.
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 255;
    pixels[i + 3] = 255;
  }
  png_alloc_size_t size = 0;
  // With no buffer, libpng just reports the size needed; the second call writes the data. A
  // failure in either gives an empty string.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace kvt::test
