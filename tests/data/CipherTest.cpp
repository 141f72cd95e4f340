// The request-payload cipher against answers of the openssl command line, the key window cut
// from the login key, and failures that must not pass for success.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "data/KVTGlobal.h"
#include "engine/text/Text.h"

namespace {

// 40 units: the window of daily count d is units d + 1 .. d + 32, so 7 is the last count that fits.
const std::u16string kLoginKey = u"K0123456789abcdefghijklmnopqrstuvwxyzXYZ";

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

// The expected cipher text, computed by the openssl command line.
std::string OpensslEncrypt(const std::string& keyBytes, const std::string& plainUtf8) {
  const std::string path = testing::TempDir() + "kvt-cipher-plain.bin";
  std::ofstream(path, std::ios::binary) << plainUtf8;
  const std::string cmd = "openssl enc -aes-256-cbc -K " + Hex(keyBytes) + " -iv " + std::string(32, '0') +
                          " -base64 -A -in " + path + " 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  std::remove(path.c_str());
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

TEST(Cipher, MatchesTheOpensslCommandLine) {
  const std::u16string texts[] = {
      u"",
      u"{}",
      u"{\"ClubID\":\"12345\"}",
      u"0123456789abcdef",  // a whole block of padding follows
      u"{\"Name\":\"\uD55C\uAE00 \u00E9\u0634\",\"Emoji\":\"\U0001F600\"}",
      std::u16string(1000, u'x'),
  };
  for (const int daily : {0, 1, 7}) {
    const std::string key = engine::text::ToUtf8(kLoginKey.substr(static_cast<size_t>(daily) + 1, 32));
    for (const auto& t : texts) {
      const std::string expected = OpensslEncrypt(key, engine::text::ToUtf8(t));
      ASSERT_FALSE(expected.empty()) << "the openssl command line did not answer";
      const std::optional<std::u16string> got = KVTGlobal::Encrypt(t, kLoginKey, daily);
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(engine::text::ToUtf8(*got), expected) << "daily " << daily << " text " << engine::text::ToUtf8(t);
      EXPECT_EQ(KVTGlobal::Decrypt(*got, kLoginKey, daily), t);
    }
  }
}

TEST(Cipher, TheKeyWindowStartsOneAfterTheDailyCount) {
  EXPECT_EQ(KVTGlobal::CipherKeyText(kLoginKey, 0), u"0123456789abcdefghijklmnopqrstuv");
  EXPECT_EQ(KVTGlobal::CipherKeyText(kLoginKey, 1), u"123456789abcdefghijklmnopqrstuvw");
  EXPECT_EQ(KVTGlobal::CipherKeyText(kLoginKey, 7), u"789abcdefghijklmnopqrstuvwxyzXYZ");
  // A different daily count is a different key.
  EXPECT_NE(KVTGlobal::Encrypt(u"{}", kLoginKey, 0), KVTGlobal::Encrypt(u"{}", kLoginKey, 1));
}

TEST(Cipher, AKeyWindowOutsideTheLoginKeyEncryptsNothing) {
  struct Case {
    std::u16string loginKey;
    int daily;
  } cases[] = {
      {kLoginKey, 8},                                      // one unit past the end
      {kLoginKey, 1000},
      {kLoginKey, 2147483647},
      {kLoginKey, -2},
      {u"", 0},                                            // before login
      {u"K\uD55C123456789abcdefghijklmnopqrstu", 0},      // 32 units but 34 bytes in UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(KVTGlobal::Encrypt(u"{}", c.loginKey, c.daily).has_value()) << c.daily;
    EXPECT_FALSE(KVTGlobal::Decrypt(u"AAAAAAAAAAAAAAAAAAAAAA==", c.loginKey, c.daily).has_value()) << c.daily;
  }
}

TEST(Cipher, IsFixedForOneKeyAndPadsAnEmptyTextToOneBlock) {
  const auto a = KVTGlobal::Encrypt(u"{\"a\":1}", kLoginKey, 3);
  EXPECT_EQ(a, KVTGlobal::Encrypt(u"{\"a\":1}", kLoginKey, 3));
  const auto empty = KVTGlobal::Encrypt(u"", kLoginKey, 0);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->size(), 24u);
  EXPECT_TRUE(empty->ends_with(u"=="));
}

TEST(Cipher, DecryptRefusesWhatItCannotUndo) {
  const auto good = KVTGlobal::Encrypt(u"{\"a\":1}", kLoginKey, 0);
  ASSERT_TRUE(good.has_value());
  EXPECT_FALSE(KVTGlobal::Decrypt(*good, kLoginKey, 1).has_value());  // wrong key: bad padding
  for (const std::u16string bad : {u"not base64!", u"abc", u"AAAA", u"", u"////////////////////////"}) {
    EXPECT_FALSE(KVTGlobal::Decrypt(bad, kLoginKey, 0).has_value()) << engine::text::ToUtf8(bad);
  }
}

}  // namespace
