/*
 * Checks how text and raw bytes are found by name, in memory first and then as .txt files under a
 * root folder, and how unusable names and broken UTF-8 are reported. Each test gets its own
 * temporary folder and its own store, so nothing carries over between them. The last test also
 * connects the store to the process-wide text source, which has to be disconnected before the
 * store goes away. Log captures tell a silent miss from a refusal, a warning or an error.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/TextAssets.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// An asset folder in a fresh temporary directory, with one file beside it (outside it).
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes running side by side out of each
    // other's folders. Leftovers under the same name are removed first, and the folders are made
    // before any write because ofstream does not create them.
    base_ = fs::temp_directory_path() /
            ("kvt_assets_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(base_ / "root" / "sub");
    assets_.SetRoot(base_ / "root");
    Write(base_ / "secret.txt", "outside");
  }
  void TearDown() override {
    // The text source holds a plain pointer to assets_, so it is reset while the member still
    // exists.
    engine::SetTextAssetSource(nullptr);
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing out of the
    // clean-up.
    fs::remove_all(base_, ec);
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read. Binary mode keeps newlines as given.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void WriteAsset(const std::string& name, const std::string& bytes) { Write(base_ / "root" / (name + ".txt"), bytes); }

  fs::path base_;
  engine::Assets assets_;
};

TEST_F(AssetsTest, ReadsUtf8FilesByNameAndDropsTheBom) {
  // The literal is split after \xBF because the following a is a hex digit and would be taken into
  // the escape. The last three bytes, EA B0 80, are U+AC00.
  WriteAsset("Table", "\xEF\xBB\xBF" "a\tb\n\xEA\xB0\x80");
  WriteAsset("sub/Inner", "inner");
  kvt::test::LogCapture log;
  EXPECT_EQ(assets_.LoadText("Table"), std::u16string(u"a\tb\n\uAC00"));
  EXPECT_EQ(assets_.LoadText("sub/Inner"), std::u16string(u"inner"));
  EXPECT_EQ(assets_.LoadBytes("Table"), std::string("\xEF\xBB\xBF" "a\tb\n\xEA\xB0\x80"));  // raw
  EXPECT_EQ(assets_.LoadText("Missing"), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a missing asset is the caller's to report";
}

TEST_F(AssetsTest, MemoryAssetsWinOverFiles) {
  WriteAsset("Table", "file");
  assets_.SetText("Table", "memory");
  assets_.SetText("OnlyMemory", "\xEF\xBB\xBFm");
  EXPECT_EQ(assets_.LoadText("Table"), std::u16string(u"memory"));
  EXPECT_EQ(assets_.LoadText("OnlyMemory"), std::u16string(u"m"));
  // Removing the memory text uncovers the file of the same name again. ClearMemory leaves
  // OnlyMemory with no file to fall back on.
  assets_.RemoveText("Table");
  EXPECT_EQ(assets_.LoadText("Table"), std::u16string(u"file"));
  assets_.ClearMemory();
  EXPECT_EQ(assets_.LoadText("OnlyMemory"), std::nullopt);
}

TEST_F(AssetsTest, RefusesNamesThatLeaveTheAssetFolder) {
  // The names climb out directly, climb out after entering sub, give an absolute path, hold a zero
  // byte or are empty. The length 6 is passed because the text would otherwise end at the zero
  // byte.
  const std::vector<std::string> names = {
      "../secret", "sub/../../secret", (base_ / "secret").string(), std::string("Ta\0ble", 6), "",
  };
  WriteAsset("Table", "table");
  for (const auto& name : names) {
    kvt::test::LogCapture log;
    EXPECT_EQ(assets_.LoadText(name), std::nullopt) << name;
    EXPECT_EQ(assets_.LoadBytes(name), std::nullopt) << name;
    // One error comes from LoadText and one from LoadBytes, so both ways of reading check the
    // name.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << name;
    EXPECT_TRUE(log.Contains("Refused")) << log.Dump();
  }
}

TEST_F(AssetsTest, InvalidUtf8IsReadAsReplacementWithALineNamingTheAsset) {
  // The byte FF cannot occur in UTF-8. It becomes a single U+FFFD, and the letters around it
  // survive.
  WriteAsset("Broken", "a\xFF" "b");
  kvt::test::LogCapture log;
  EXPECT_EQ(assets_.LoadText("Broken"), std::u16string(u"a\uFFFDb"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("\"Broken\"")) << log.Dump();
}

TEST_F(AssetsTest, TextAssetsReadFromTheStoreInUse) {
  assets_.SetText("Table", "x");
  {
    kvt::test::LogCapture log;
    // With no source set the result is empty and an error is logged, unlike a miss in
    // Assets::LoadText, which stays silent.
    EXPECT_EQ(engine::LoadTextAsset("Table"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
  engine::SetTextAssetSource(&assets_);
  EXPECT_EQ(engine::LoadTextAsset("Table"), std::u16string(u"x"));
}

}  // namespace
