// The local files: KVTFile's folder and write rules, "Option.inl", "Tutorial.inl" and
// "Cutout.inl" with their round trips, bad files and the block-list checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

// These options are static members and outlive the world of one test, so they are reset before and
// after each test. The chat colour is held by KVTClubManager and is not covered here, so tests
// that need it at 0 before a read set it themselves.
void ResetOptions() {
  KVTDataManager::ResetClassSettings();
  KVTLiveManager::m_curCameraType = eLiveCamMode::Dynamic1;
  KVTLiveManager::m_curUseQuickview = false;
  KVTLiveManager::m_curNameViewType = 0;
  KVTLiveManager::m_bVibrationAlram = false;
}

// Gives each test its own data folder and both managers already created. Creation has read the
// folder by then, so a file that a test puts there later takes effect only through an explicit
// read call.
class LocalFiles : public ::testing::Test {
 protected:
  LocalFiles() : w(std::filesystem::path{}) {}

  void SetUp() override {
    ResetOptions();
    // Creating KVTDataManager reads "Tutorial.inl" into the StageClear of this manager, so this
    // one is brought up first.
    KVTTutorialManager::inst();
    dm = KVTDataManager::inst();
    ASSERT_NE(dm, nullptr);
  }
  void TearDown() override { ResetOptions(); }

  std::filesystem::path PathOf(const std::string& name) const { return w.dataDir() / name; }
  void Put(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the given line ends as they are. The temporary stream closes at the end of
    // the statement, so the bytes are on disk before a test reads them.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  // Returns the raw bytes of the whole file, line breaks included, where KVTFile::Read gives only
  // the decoded first line. A missing file gives an empty string, just as an empty file does.
  std::string Get(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::array<int, 17>& Stages() { return KVTTutorialManager::inst()->StageClear; }
  int ChatColor() { return KVTClubManager::inst()->GetChatColorIndex(); }

  TestWorld w;
  KVTDataManager* dm = nullptr;
};

// ---------------------------------- KVTFile ----------------------------------

TEST(KVTFileFolder, FollowsThePlatformRules) {
  TestWorld w(std::filesystem::path{});
  auto& app = w->app();
  // Android uses the parent of this folder, and iOS puts Documents in place of its last part. The
  // other platforms use the parent of appDataDir instead, which is why the two paths share
  // nothing.
  app.persistentDataDir = "/data/user/0/game/files";
  app.appDataDir = "/opt/game/Game_Data";
  app.platform = engine::Platform::Android;
  EXPECT_EQ(KVTFile::GetPathForDocumentsFile(u"Option.inl"), "/data/user/0/game/Option.inl");
  app.platform = engine::Platform::IOS;
  EXPECT_EQ(KVTFile::GetPathForDocumentsFile(u"Option.inl"), "/data/user/0/game/Documents/Option.inl");
  app.platform = engine::Platform::Other;
  EXPECT_EQ(KVTFile::GetPathForDocumentsFile(u"Option.inl"), "/opt/game/Option.inl");
}

TEST_F(LocalFiles, WriteReplacesTheWholeFileWithOneLineAndLeavesNoTemporaryFile) {
  // The old content is longer than the new and has two lines, so writing over it without cutting
  // it off would leave a visible tail.
  Put("Login.inl", "a much longer old content,with,many,fields\nand a second line\n");
  KVTFile::Write(u"Login.inl", u"\uD55C\uAE00,1");
  // Write adds the line feed itself and Read takes it off again, so callers pass and receive the
  // bare line.
  EXPECT_EQ(Get("Login.inl"), "\xED\x95\x9C\xEA\xB8\x80,1\n");
  EXPECT_EQ(KVTFile::Read(u"Login.inl"), u"\uD55C\uAE00,1");
  EXPECT_FALSE(std::filesystem::exists(PathOf("Login.inl.tmp")));
}

TEST_F(LocalFiles, AFailedWriteKeepsTheOldFileWhole) {
  // The new line goes to the temporary name first, so a failure there comes before the old file is
  // touched.
  Put("Option.inl", "1,50,80\n");
  std::filesystem::create_directory(PathOf("Option.inl.tmp"));  // the temporary file cannot be made
  KVTFile::Write(u"Option.inl", u"2,10,10");
  EXPECT_EQ(Get("Option.inl"), "1,50,80\n");
}

TEST_F(LocalFiles, WriteIntoAMissingFolderIsSwallowed) {
  // The files lie beside the last part of appDataDir, here in the folder "missing", which does not
  // exist. The write must not throw, and the loss shows only in the read that gives no value.
  w->app().appDataDir = w.dataDir() / "missing" / "app";
  KVTFile::Write(u"Option.inl", u"1");
  EXPECT_FALSE(KVTFile::Read(u"Option.inl").has_value());
}

TEST_F(LocalFiles, ReadTakesTheFirstLineOnly) {
  // An empty file has no line at all, while a lone line break gives an empty line, and callers can
  // tell the two apart. LF, CR LF and CR each end the line. The byte order mark stands in a
  // literal of its own because a hex escape takes in every hex digit that follows, so the 5 would
  // become part of it.
  struct Case {
    std::string bytes;
    std::optional<std::u16string> line;
  } cases[] = {
      {"", std::nullopt},
      {"1,2\r\n3,4\r\n", u"1,2"},
      {"1,2\r3", u"1,2"},
      {"\xEF\xBB\xBF" "5,6\n", u"5,6"},
      {"\n", u""},
      {"no line break", u"no line break"},
      {"bad \xFF byte\n", u"bad \uFFFD byte"},
  };
  for (const auto& c : cases) {
    Put("Any.inl", c.bytes);
    EXPECT_EQ(KVTFile::Read(u"Any.inl"), c.line) << c.bytes;
  }
  EXPECT_FALSE(KVTFile::Read(u"Missing.inl").has_value());
}

TEST_F(LocalFiles, AFolderInPlaceOfAFileReadsAsMissingWithALogLine) {
  for (const char* name : {"Option.inl", "Tutorial.inl", "Cutout.inl", "Squad1234.inl", "Squad_Local.inl",
                           "Login.inl", "Android.inl"}) {
    SCOPED_TRACE(name);
    // On some platforms a folder can be opened like a file and fails only at the first read, so
    // both steps have to cope with it.
    std::filesystem::create_directory(PathOf(name));
    kvt::test::LogCapture log;
    // Starts with a value, so an empty result can only have come from Read and not from a call
    // that threw.
    std::optional<std::u16string> line = u"not read";
    EXPECT_NO_THROW(line = KVTFile::Read(engine::text::FromUtf8(name)));
    EXPECT_FALSE(line.has_value());
    EXPECT_TRUE(log.Contains(PathOf(name).string())) << log.Dump();
  }
  // A missing file is no fault: no log line.
  kvt::test::LogCapture log;
  EXPECT_FALSE(KVTFile::Read(u"Missing.inl").has_value());
  EXPECT_FALSE(log.Contains("Missing.inl"));
}

// ---------------------------------- "Option.inl" ----------------------------------

TEST_F(LocalFiles, OptionsRoundTripWithTruncatedVolumes) {
  KVTDataManager::m_eCurrentLang = eDataString::JPN;
  // Volumes are stored as whole percents with the rest cut off, not rounded: 0.255 is written as
  // 25 and comes back as 0.25, and 0.999 is written as 99.
  KVTDataManager::m_fVolumeBGM = 0.255f;
  KVTDataManager::m_fVolumeEffect = 0.999f;
  KVTDataManager::m_fVolumeLiveEffect = 0.5f;
  KVTDataManager::m_iMailListOrder = 1;
  KVTLiveManager::m_curCameraType = eLiveCamMode::Top;
  KVTLiveManager::m_curUseQuickview = true;
  KVTLiveManager::m_curNameViewType = 2;
  KVTLiveManager::m_bVibrationAlram = true;
  KVTClubManager::inst()->SetChatColorIndex(4);
  dm->WriteOptionFile();
  // The order is language, music, effects, camera, quick view, name view, live effects, vibration,
  // chat colour and mail order. The third volume is thus the seventh field, away from the other
  // two.
  EXPECT_EQ(Get("Option.inl"), "3,25,99,2,1,2,50,1,4,1\n");

  // Memory is set back first, so the values checked below can only come from the file.
  ResetOptions();
  KVTClubManager::inst()->SetChatColorIndex(0);
  dm->ReadOptionFile();
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::JPN);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.25f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeEffect, 0.99f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeLiveEffect, 0.5f);
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 1);
  EXPECT_EQ(KVTLiveManager::m_curCameraType, eLiveCamMode::Top);
  EXPECT_TRUE(KVTLiveManager::m_curUseQuickview);
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 2);
  EXPECT_TRUE(KVTLiveManager::m_bVibrationAlram);
  EXPECT_EQ(ChatColor(), 4);
}

TEST_F(LocalFiles, OptionFieldsMapToTheirValuesAsTheFileSays) {
  Put("Option.inl", "0,100,100,1,7,0,100,2,0,0\n");  // quick view: any non-zero; vibration: only 1
  dm->ReadOptionFile();
  EXPECT_EQ(KVTLiveManager::m_curCameraType, eLiveCamMode::Static1);
  EXPECT_TRUE(KVTLiveManager::m_curUseQuickview);
  EXPECT_FALSE(KVTLiveManager::m_bVibrationAlram);
}

// The ten option values as the file would hold them, read back from memory.
std::string OptionValues() {
  // The values are taken straight from memory and not through WriteOptionFile, so a mistake in
  // writing cannot hide one in reading.
  const float volumes[3] = {KVTDataManager::m_fVolumeBGM, KVTDataManager::m_fVolumeEffect,
                            KVTDataManager::m_fVolumeLiveEffect};
  std::string out = std::to_string(static_cast<int>(KVTDataManager::m_eCurrentLang));
  auto add = [&](auto v) { out += "," + std::to_string(v); };
  auto addVolume = [&](float v) {
    char text[16];
    // Volumes appear as fractions here, so a stored 5 shows as 0.05.
    std::snprintf(text, sizeof text, ",%.2f", static_cast<double>(v));
    out += text;
  };
  addVolume(volumes[0]);
  addVolume(volumes[1]);
  add(static_cast<int>(KVTLiveManager::m_curCameraType));
  add(KVTLiveManager::m_curUseQuickview ? 1 : 0);
  add(KVTLiveManager::m_curNameViewType);
  addVolume(volumes[2]);
  add(KVTLiveManager::m_bVibrationAlram ? 1 : 0);
  add(KVTClubManager::inst()->GetChatColorIndex());
  add(KVTDataManager::m_iMailListOrder);
  return out;
}

TEST_F(LocalFiles, ReadingOptionsStopsAtTheFirstMissingFieldAndSkipsBadOnes) {
  // A field that is missing or cannot be read leaves its option as it was, and a bad one still
  // keeps its place: in "1,50,x,2,1" the effect volume stays 1.00 and the camera still becomes 2.
  // In the last case 99999999999 does not fit an int and is skipped, while -1 and 2147483647 do
  // fit and are clamped to 0.00 and 1.00.
  struct Case {
    const char* bytes;
    const char* values;  // as OptionValues() gives them; start values: "0,1.00,1.00,0,0,0,1.00,0,0,0"
  } cases[] = {
      {"1,50,80\n", "1,0.50,0.80,0,0,0,1.00,0,0,0"},                    // only three fields
      {"1,5", "1,0.05,1.00,0,0,0,1.00,0,0,0"},                          // truncated, no line break
      {"1,50,x,2,1\n", "1,0.50,1.00,2,1,0,1.00,0,0,0"},                 // a bad field is skipped
      {"x,,50.5,2,1,3,70,1,5,1\n", "0,1.00,1.00,2,1,3,0.70,1,5,1"},     // three bad fields first
      {"1,40,60,2,1,3,70,1,5,y\n", "1,0.40,0.60,2,1,3,0.70,1,5,0"},     // the last one bad
      {"1,40,60,2,1,3,70,1,5,1,extra\n", "1,0.40,0.60,2,1,3,0.70,1,5,1"},  // more than ten
      {"", "0,1.00,1.00,0,0,0,1.00,0,0,0"},                             // empty
      {"\n", "0,1.00,1.00,0,0,0,1.00,0,0,0"},                           // empty line
      {"\x89PNG\x0D\x0A\x1A\n\xFF\xFE", "0,1.00,1.00,0,0,0,1.00,0,0,0"},  // garbage
      {"42,30,30,9,0,0,30\n", "0,0.30,0.30,0,0,0,0.30,0,0,0"},          // no such language or camera mode
      {"1,99999999999,-1,0,0,0,2147483647\n", "1,1.00,0.00,0,0,0,1.00,0,0,0"},  // huge, below, above
  };
  for (const auto& c : cases) {
    // Options that a file does not set keep what memory holds, so without this reset the values of
    // the case before would show up in this one.
    ResetOptions();
    KVTClubManager::inst()->SetChatColorIndex(0);
    Put("Option.inl", c.bytes);
    dm->ReadOptionFile();
    EXPECT_EQ(OptionValues(), c.values) << c.bytes;
  }
}

TEST_F(LocalFiles, ABadOptionFieldDoesNotCostTheLaterFieldsAtTheNextWrite) {
  Put("Option.inl", "1,50,abc,2,1,3,70,1,5,1\n");
  KVTClubManager::inst()->SetChatColorIndex(0);
  dm->ReadOptionFile();
  dm->WriteOptionFile();
  // The unreadable effect volume was still at its start value of 1.0 and is written as 100. The
  // seven fields after it come back unchanged.
  EXPECT_EQ(Get("Option.inl"), "1,50,100,2,1,3,70,1,5,1\n");
}

TEST_F(LocalFiles, EveryStoredVolumeWritesBackUnchanged) {
  // Many percents have no exact float. 0.29f lies slightly below 0.29, so its exact product with
  // 100 is just under 29 and plain truncation of that would give 28. Unless all 101 values survive
  // the trip, a volume could sink a little with each save.
  for (int v = 0; v <= 100; ++v) {
    const std::string f = std::to_string(v);
    const std::string line = "0," + f + "," + f + ",0,0,0," + f + ",0,0,0";
    Put("Option.inl", line + "\n");
    dm->ReadOptionFile();
    dm->WriteOptionFile();
    EXPECT_EQ(Get("Option.inl"), line + "\n");
  }
}

TEST_F(LocalFiles, AStoredVolumeOutsideTheRangeIsClamped) {
  // These numbers all fit a 32-bit int, so they are clamped to the nearest bound instead of being
  // skipped as unreadable.
  struct Case {
    const char* field;
    float volume;
    const char* written;
  } cases[] = {
      {"-1", 0.0f, "0"}, {"-2147483648", 0.0f, "0"}, {"101", 1.0f, "100"}, {"2147483647", 1.0f, "100"},
  };
  for (const auto& c : cases) {
    Put("Option.inl", std::string("0,") + c.field + ",50,0,0,0,50,0,0,0\n");
    dm->ReadOptionFile();
    EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, c.volume) << c.field;
    dm->WriteOptionFile();
    EXPECT_EQ(Get("Option.inl"), std::string("0,") + c.written + ",50,0,0,0,50,0,0,0\n") << c.field;
  }
}

TEST_F(LocalFiles, VolumesOutsideTheRangeInMemoryAreWrittenWithinIt) {
  KVTDataManager::m_fVolumeBGM = -0.5f;
  KVTDataManager::m_fVolumeEffect = 3.0e9f;
  // Converting NaN or a value too large for an int is undefined in C++, so the range has to be
  // settled before the conversion. NaN compares false with both bounds and can slip through a
  // plain clamp; it is expected to be written as 0.
  KVTDataManager::m_fVolumeLiveEffect = std::numeric_limits<float>::quiet_NaN();
  dm->WriteOptionFile();
  EXPECT_EQ(Get("Option.inl"), "0,0,100,0,0,0,0,0,0,0\n");
}

TEST_F(LocalFiles, AMissingOptionFileKeepsTheStartValues) {
  dm->ReadOptionFile();
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::KOR);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 1.0f);
  EXPECT_EQ(ChatColor(), 0);
}

// --------------------------------- "Tutorial.inl" ---------------------------------

TEST_F(LocalFiles, TutorialRoundTripsSeventeenValuesEachFollowedByAComma) {
  for (int i = 0; i < 17; ++i) Stages()[i] = i % 3 == 0 ? 1 : 0;
  dm->WritTutorialFile();
  EXPECT_EQ(Get("Tutorial.inl"), "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,\n");
  const auto written = Stages();
  // 5 is not among the written values, so a stage that was not read back would stand out.
  Stages().fill(5);
  dm->ReadTutorialFile();
  EXPECT_EQ(Stages(), written);
}

TEST_F(LocalFiles, ATutorialFileSetsOnlyTheValuesItHolds) {
  // A value counts only once a comma follows it, so "1,1,0" without a last comma sets two stages
  // and a number cut short is not taken for a whole one. An empty or bad piece keeps its place:
  // ",1," leaves stage 0 alone and sets stage 1. Values past the seventeenth are dropped.
  struct Case {
    const char* bytes;
    std::vector<int> head;  // the values expected at the start; the rest stay 7
  } cases[] = {
      {"1,1,0,\n", {1, 1, 0}},
      {"1,1,0", {1, 1}},                                    // truncated: the last piece is not read
      {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\n", std::vector<int>(17, 1)},  // more than 17
      {"1,x,1,\n", {1, 7, 1}},                              // a bad value is skipped
      {",1,\n", {7, 1}},
      {"", {}},
      {"\xFF\xFE\xFD\n", {}},
  };
  for (const auto& c : cases) {
    Stages().fill(7);
    Put("Tutorial.inl", c.bytes);
    dm->ReadTutorialFile();
    for (int i = 0; i < 17; ++i) {
      const int expected = static_cast<size_t>(i) < c.head.size() ? c.head[i] : 7;
      EXPECT_EQ(Stages()[i], expected) << c.bytes << " at " << i;
    }
  }
}

// ---------------------------------- "Cutout.inl" ----------------------------------

std::vector<std::u16string> Names(const KVTDataManager& dm) {
  // The names come out in the order of the map, so comparing the lists also checks that order.
  std::vector<std::u16string> out;
  for (const auto& [key, name] : dm.m_mapCutout) {
    // The map is keyed by the hash of the name, and checking it here covers each test that lists
    // names.
    EXPECT_EQ(key, engine::text::StringHash(name));
    out.push_back(name);
  }
  return out;
}

TEST_F(LocalFiles, BlockListRoundTripsInOrder) {
  // SetCutout writes the file at once, so no separate write call is needed before the bytes are
  // checked.
  dm->SetCutout(u"Alpha FC");
  dm->SetCutout(u"\uD55C\uAE00\uD074\uB7FD");
  dm->SetCutout(u"Zeta");
  EXPECT_EQ(Get("Cutout.inl"), "3,Alpha FC,\xED\x95\x9C\xEA\xB8\x80\xED\x81\xB4\xEB\x9F\xBD,Zeta\n");
  dm->m_mapCutout.Clear();
  dm->ReadCutOut();
  EXPECT_EQ(Names(*dm), (std::vector<std::u16string>{u"Alpha FC", u"\uD55C\uAE00\uD074\uB7FD", u"Zeta"}));
}

TEST_F(LocalFiles, TogglingANameTwiceLeavesTheListAsItWas) {
  dm->SetCutout(u"Alpha");
  dm->SetCutout(u"Beta");
  // SetCutout works as a switch: a name already on the list is taken off, so this call undoes the
  // one before.
  dm->SetCutout(u"Beta");
  EXPECT_EQ(Names(*dm), std::vector<std::u16string>{u"Alpha"});
  EXPECT_EQ(Get("Cutout.inl"), "1,Alpha\n");
  dm->SetCutout(u"Alpha");
  EXPECT_EQ(Get("Cutout.inl"), "\n");  // an empty list is an empty line
  dm->ReadCutOut();
  EXPECT_TRUE(dm->m_mapCutout.Empty());
}

TEST_F(LocalFiles, AClubNameHoldingACommaReadsBackWhole) {
  dm->SetCutout(u"Red,Blue");
  dm->SetCutout(u"Red");
  dm->SetCutout(u"Back\\slash");
  // On disk a comma inside a name has a backslash before it and a backslash is doubled, which
  // leaves a bare comma as the separator between names.
  EXPECT_EQ(Get("Cutout.inl"), "3,Red\\,Blue,Red,Back\\\\slash\n");
  dm->ReadCutOut();
  EXPECT_EQ(Names(*dm), (std::vector<std::u16string>{u"Red,Blue", u"Red", u"Back\\slash"}));
  EXPECT_TRUE(dm->IsCutout(u"Red,Blue:hello"));
  // The name is on the list at this point, so this call removes it and writes the shorter list.
  dm->SetCutout(u"Red,Blue");
  dm->ReadCutOut();
  EXPECT_EQ(Names(*dm), (std::vector<std::u16string>{u"Red", u"Back\\slash"}));
  EXPECT_FALSE(dm->IsCutout(u"Blue:hello"));  // no other club is blocked by the name's parts
}

TEST_F(LocalFiles, AClubNameHoldingALineBreakKeepsTheNamesAfterIt) {
  // Only the first line of the file is read, so a raw line break in a name would lose the rest of
  // that name and the names after it. The fourth name is a real backslash and an n. It is written
  // with the backslash doubled, or it would come back as a line feed.
  const std::vector<std::u16string> names = {u"Line\nFeed", u"Carriage\rReturn", u"Both\r\n", u"\\n", u"After"};
  for (const auto& name : names) dm->SetCutout(name);
  const std::string line = "5,Line\\nFeed,Carriage\\rReturn,Both\\r\\n,\\\\n,After\n";
  EXPECT_EQ(Get("Cutout.inl"), line);
  dm->ReadCutOut();  // as at the next start
  EXPECT_EQ(Names(*dm), names);
  EXPECT_TRUE(dm->IsCutout(u"Line\nFeed:hi"));
  // Writing what was just read must give the same bytes, or escapes would pile up from one start
  // to the next.
  dm->WriteCutOut();
  EXPECT_EQ(Get("Cutout.inl"), line);
}

TEST_F(LocalFiles, BlockListsWrittenBeforeLineBreaksWereEscapedReadAsBefore) {
  // Escapes have to be resolved from left to right in one pass. In the second case the first
  // backslash after "C:" escapes the second, so the n is an ordinary letter. Replacing each
  // backslash and n first would put a line feed there.
  struct Case {
    const char* bytes;
    std::vector<std::u16string> names;
  } cases[] = {
      {"3,Red\\,Blue,Red,Back\\\\slash\n", {u"Red,Blue", u"Red", u"Back\\slash"}},
      {"2,C:\\\\new,\\\\r\n", {u"C:\\new", u"\\r"}},  // an escaped backslash before n or r
      {"1,a\\bc\n", {u"abc"}},                        // any other escaped character is itself
  };
  for (const auto& c : cases) {
    Put("Cutout.inl", c.bytes);
    dm->ReadCutOut();
    EXPECT_EQ(Names(*dm), c.names) << c.bytes;
  }
}

TEST_F(LocalFiles, BadBlockListsReadEveryNameTheyHold) {
  // The count is not relied on: the first piece is passed over whatever it holds, and names are
  // taken up to the end of the line, so counts of 5 and 1 before two names both give two. A
  // repeated name has the same key and is kept once. The last name needs no comma after it, unlike
  // a value in "Tutorial.inl".
  struct Case {
    const char* bytes;
    std::vector<std::u16string> names;
  } cases[] = {
      {"", {}},
      {"\n", {}},
      {"x,Alpha,Beta\n", {u"Alpha", u"Beta"}},     // the count is not a number
      {",Alpha\n", {u"Alpha"}},                    // no count
      {"\xFF\xFE,\x01\n", {u"\x01"}},              // garbage
      {"5,Alpha,Beta\n", {u"Alpha", u"Beta"}},     // more names counted than held
      {"1,Alpha,Beta\n", {u"Alpha", u"Beta"}},     // fewer
      {"3,Alpha,Alpha,Beta\n", {u"Alpha", u"Beta"}},  // the same name twice
      {"-2,Alpha\n", {u"Alpha"}},
      {"7", {}},
      {"2,Old\\", {u"Old\\"}},                     // a lone trailing backslash stays as it is
  };
  for (const auto& c : cases) {
    // ReadCutOut replaces the list and does not add to it, so this entry must be gone afterwards
    // even when the file is empty.
    dm->m_mapCutout.Add(engine::text::StringHash(u"stale"), u"stale");
    Put("Cutout.inl", c.bytes);
    dm->ReadCutOut();
    EXPECT_EQ(Names(*dm), c.names) << c.bytes;
  }
}

TEST_F(LocalFiles, IsCutoutTestsTheSenderOfAChatLine) {
  EXPECT_FALSE(dm->IsCutout(u"Blocked:hi"));  // empty list
  dm->SetCutout(u"Blocked");
  dm->SetCutout(u"B");
  // Leading parts in square or round brackets are dropped in either order, and the text up to the
  // first colon is the sender. Without a colon the whole rest is the sender. A blocked name after
  // the colon is only message text and blocks nothing.
  struct Case {
    const char16_t* line;
    bool blocked;
  } cases[] = {
      {u"[World](Lv.3)Blocked:hello", true},
      {u"(Lv.3)[World]Blocked:hello", true},
      {u"Blocked:hello: there", true},
      {u"Blocked", true},
      {u"Other:Blocked", false},
      {u"[World](Lv.3)Other:hello", false},
      {u"B:hi", false},  // one character is never a sender
      {u":hi", false},
      {u"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(dm->IsCutout(c.line), c.blocked) << engine::text::ToUtf8(c.line);
}

// ------------------------------ the creation step ------------------------------

TEST(LocalFilesAtStartUp, TheCreationStepReadsAllThreeFiles) {
  // The world is built by hand because the LocalFiles fixture would create the manager before the
  // files exist. They have to be in place before the first inst() call, which reads them.
  TestWorld w(std::filesystem::path{});
  ResetOptions();
  std::ofstream(w.dataDir() / "Option.inl") << "1,40,60,2,1,3,70,1,5,1\n";
  std::ofstream(w.dataDir() / "Tutorial.inl") << "1,1,1,\n";
  std::ofstream(w.dataDir() / "Cutout.inl") << "1,Rival\n";
  KVTTutorialManager::inst();
  KVTDataManager* dm = KVTDataManager::inst();
  ASSERT_TRUE(dm->binitial);
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::ENG);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.4f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeLiveEffect, 0.7f);
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 3);
  EXPECT_EQ(KVTClubManager::inst()->GetChatColorIndex(), 5);
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 1);
  const auto& stages = KVTTutorialManager::inst()->StageClear;
  // The file holds three values, so stage 2 is the last one it sets and stage 3 keeps its start
  // value.
  EXPECT_EQ(stages[2], 1);
  EXPECT_EQ(stages[3], 0);
  EXPECT_TRUE(dm->IsCutout(u"Rival:hi"));
  ResetOptions();
}

TEST(LocalFilesAtStartUp, FoldersInPlaceOfTheFilesLeaveTheStartValuesAndTheManagerLoads) {
  TestWorld w(std::filesystem::path{});
  ResetOptions();
  for (const char* name : {"Option.inl", "Tutorial.inl", "Cutout.inl"})
    std::filesystem::create_directory(w.dataDir() / name);
  KVTTutorialManager::inst();
  KVTDataManager* dm = KVTDataManager::inst();
  ASSERT_NE(dm, nullptr);
  // The flag is expected just as after a normal start, so three reads that give nothing must not
  // stop the creation step.
  EXPECT_TRUE(dm->binitial);
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 0);
  EXPECT_EQ(KVTTutorialManager::inst()->StageClear[0], 0);
  EXPECT_FALSE(dm->IsCutout(u"Rival:hi"));
  // There is no fixture to tidy up here, so the static options are reset by hand for the tests
  // that follow.
  ResetOptions();
}

}  // namespace
