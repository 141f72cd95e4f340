#pragma once
// A local picture host for tests: HTTP on 127.0.0.1 at a free port that answers GET requests
// for the paths it was given (any other path: 404) or redirects them, and counts what it was
// asked for. With MakePng the tests make the pictures it serves.
#include <cstddef>
#include <memory>
#include <string>

namespace kvt::test {

class TestPictureServer {
 public:
  TestPictureServer();
  ~TestPictureServer();
  TestPictureServer(const TestPictureServer&) = delete;
  TestPictureServer& operator=(const TestPictureServer&) = delete;

  int Port() const;
  void Serve(const std::string& path, std::string bytes);  // "/a.png" answered with the bytes
  void Fail(const std::string& path);                      // answered with 500
  void Redirect(const std::string& path, std::string location);  // answered with 302 to `location`
  size_t Count() const;                                    // GET requests received

  // A PNG picture of that size, every pixel opaque red.
  static std::string MakePng(int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kvt::test
