// Requests go out through the catalogue's named builders: outside the server client no source
// calls the generic builder with its own field names, nor keeps its own once-per-run guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(BuilderUse, SubsystemsSendTheirKindsThroughTheNamedBuilders) {
  const fs::path src = fs::path(KVT_TEST_ASSETS).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  const std::regex generic(R"(RequestWebServer\s*\(|KVTRequestParams?\b)");
  const std::regex ownGuard(R"(m_mapTutorial)");
  std::vector<std::string> offenders;
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    const std::string rel = fs::relative(p, src).generic_string();
    if (rel.rfind("server/", 0) == 0) continue;
    ++files;
    std::ifstream in(p);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, generic) || std::regex_search(line, ownGuard))
        offenders.push_back(rel + ":" + std::to_string(n) + ": " + line);
  }
  EXPECT_GT(files, 100u);
  std::ostringstream all;
  for (const std::string& o : offenders) all << o << "\n";
  EXPECT_TRUE(offenders.empty()) << all.str();
}

}  // namespace
}  // namespace kvt::test
