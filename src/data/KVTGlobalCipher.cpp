// KVTGlobal: the request-payload cipher, AES-256-CBC with PKCS#7 padding and a zero IV over
// UTF-8, carried as standard Base64. The key is cut from the login key at each call.
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "data/Debug.h"
#include "data/KVTGlobal.h"
#include "club/KVTClubManager.h"
#include "server/KVTWebServer.h"
#include "engine/text/Text.h"

namespace {

// Counted in UTF-16 units of the login key, while kKeyBytes counts the bytes AES-256 takes; the
// two agree only for ASCII text.
constexpr size_t kKeyUnits = 32;
constexpr size_t kKeyBytes = 32;
constexpr size_t kBlock = 16;

// Lets Ctx free the OpenSSL context on every return path, including the early failures.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs the cipher in either direction. OpenSSL reads the key by pointer with no length, so the
// caller must pass at least 32 bytes; KeyUtf8 ensures this.
std::optional<std::string> Crypt(bool encrypt, const std::string& key, const std::string& in) {
  const unsigned char iv[kBlock] = {};
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // OpenSSL takes and reports lengths as int; leaving room for one block keeps n + tail within
  // that range as well.
  if (in.size() > static_cast<size_t>(INT32_MAX) - kBlock) return std::nullopt;
  // PKCS#7 adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become 32.
  std::string out(in.size() + kBlock, '\0');
  int n = 0;
  int tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // Writes the last block behind the n bytes already produced. When decrypting, this is where bad
  // padding or an input that is not whole blocks is reported.
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

// Every four characters give three bytes, less the padding. "TQ==" decodes to 3 counted bytes, of
// which 2 are padding, leaving 1.
std::optional<std::string> DecodeBase64(const std::string& text) {
  if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  std::string out(3 * (text.size() / 4), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the bytes that "=" padding stands for.
  size_t pad = 0;
  // The longer ending is tested first, because a text ending in "==" also ends in "=".
  if (text.ends_with("==")) pad = 2;
  else if (text.ends_with("=")) pad = 1;
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

// Applies the same ASCII rule as EncryptUtf8 by way of the length: a unit from 0x80 up takes more
// than one byte in UTF-8, so the window would no longer be 32 bytes.
std::optional<std::string> KeyUtf8(const std::u16string& loginKey, int dailyCount) {
  const std::optional<std::u16string> text = KVTGlobal::CipherKeyText(loginKey, dailyCount);
  if (!text) return std::nullopt;
  std::string bytes = engine::text::ToUtf8(*text);
  if (bytes.size() != kKeyBytes) return std::nullopt;
  return bytes;
}

}  // namespace

// Cuts 32 units starting one past the daily count. A count of 3 takes units 4 to 35, so the login
// key must hold at least 36; a shorter one gives nullopt.
std::optional<std::u16string> KVTGlobal::CipherKeyText(const std::u16string& loginKey, int dailyCount) {
  // Widened before the addition, since the largest int plus 1 would overflow.
  const int64_t start = static_cast<int64_t>(dailyCount) + 1;
  if (start < 0 || static_cast<uint64_t>(start) + kKeyUnits > loginKey.size()) return std::nullopt;
  return loginKey.substr(static_cast<size_t>(start), kKeyUnits);
}

std::optional<std::u16string> KVTGlobal::Encrypt(const std::u16string& text, const std::u16string& loginKey,
                                                 int dailyCount) {
  return EncryptUtf8(engine::text::ToUtf8(text), loginKey, dailyCount);
}

// Checks the key, encrypts, then encodes, with a log entry and nullopt on failure. A 20-byte text
// becomes 32 cipher bytes and 44 Base64 characters; an empty text still gives one padded block, so
// 24 characters.
std::optional<std::u16string> KVTGlobal::EncryptUtf8(std::string_view utf8, const std::u16string& loginKey,
                                                     int dailyCount) {
  // The key window's UTF-8 is 32 bytes exactly when its 32 units are all ASCII.
  unsigned char key[kKeyBytes];
  // Must stay the same window as in CipherKeyText, which Decrypt uses, or encrypted texts can no
  // longer be read back.
  const int64_t start = static_cast<int64_t>(dailyCount) + 1;
  bool keyOk = start >= 0 && static_cast<uint64_t>(start) + kKeyUnits <= loginKey.size();
  // Stops at the first unit that is not ASCII; the partly filled key is then never used, because
  // keyOk is false.
  for (size_t i = 0; keyOk && i < kKeyUnits; ++i) {
    const char16_t c = loginKey[static_cast<size_t>(start) + i];
    keyOk = c < 0x80;
    key[i] = static_cast<unsigned char>(c);
  }
  if (!keyOk) {
    Debug::LogError("Encrypt: no valid key in the login key");
    return std::nullopt;
  }
  // The cipher text in a buffer kept from call to call, then Base64 straight into the result.
  static thread_local std::string cipher;
  // Has to equal the IV in Crypt, otherwise the first block would decrypt wrongly.
  const unsigned char iv[kBlock] = {};
  Ctx ctx(EVP_CIPHER_CTX_new());
  bool ok = ctx && utf8.size() <= static_cast<size_t>(INT32_MAX) - kBlock &&
            EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) == 1;
  int n = 0, tail = 0;
  if (ok) {
    // The buffer only grows, so its size may exceed this call's cipher text and can hold bytes of
    // an earlier one. The valid length is n + tail.
    if (cipher.size() < utf8.size() + kBlock) cipher.resize(utf8.size() + kBlock);
    auto* o = reinterpret_cast<unsigned char*>(cipher.data());
    ok = EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(utf8.data()),
                           static_cast<int>(utf8.size())) == 1 &&
         EVP_EncryptFinal_ex(ctx.get(), o + n, &tail) == 1;
  }
  if (!ok) {
    Debug::LogError("Encrypt: the cipher failed");
    return std::nullopt;
  }
  // Base64 into a kept buffer, then widened into the result in one pass.
  static thread_local std::string base64;
  const size_t size = static_cast<size_t>(n + tail);
  // Four characters for every three bytes, rounded up, plus one for the terminating NUL that
  // EVP_EncodeBlock writes. For 32 bytes this is 4 * 11 + 1 = 45.
  if (base64.size() < 4 * ((size + 2) / 3) + 1) base64.resize(4 * ((size + 2) / 3) + 1);
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                      reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(size));
  // The written count leaves out the NUL. Base64 is ASCII, so each byte widens to exactly one
  // UTF-16 unit.
  std::u16string out(static_cast<size_t>(written), u'\0');
  std::copy(base64.data(), base64.data() + written, out.data());
  return out;
}

// Undoes EncryptUtf8 in reverse order: Base64, then the cipher, then UTF-8. The same login key and
// daily count are needed as when encrypting; failures return nullopt without a log entry of their
// own.
std::optional<std::u16string> KVTGlobal::Decrypt(const std::u16string& text, const std::u16string& loginKey,
                                                 int dailyCount) {
  const std::optional<std::string> key = KeyUtf8(loginKey, dailyCount);
  if (!key) return std::nullopt;
  const std::optional<std::string> cipher = DecodeBase64(engine::text::ToUtf8(text));
  if (!cipher) return std::nullopt;
  const std::optional<std::string> plain = Crypt(false, *key, *cipher);
  if (!plain) return std::nullopt;
  return engine::text::FromUtf8(*plain);
}

namespace {
struct LoginKeyWindow {
  std::u16string loginKey;
  int dailyCount = 0;
};
// Reads both values anew at each call, so a changed login key or daily count takes effect at once,
// and a text encrypted before the change no longer matches the current window.
LoginKeyWindow CurrentLogin() {
  LoginKeyWindow w;
  if (KVTWebServer* server = KVTWebServer::inst()) w.loginKey = server->GetLoginKey();
  if (KVTClubManager* club = KVTClubManager::inst()) w.dailyCount = club->GetDailyCount();
  return w;
}
}  // namespace

std::optional<std::u16string> KVTGlobal::Encrypt(const std::u16string& text) {
  const LoginKeyWindow w = CurrentLogin();
  return Encrypt(text, w.loginKey, w.dailyCount);
}

std::optional<std::u16string> KVTGlobal::EncryptUtf8(std::string_view utf8) {
  const KVTWebServer* server = KVTWebServer::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  static const std::u16string kNone;
  return EncryptUtf8(utf8, server ? server->GetLoginKey() : kNone, club ? club->GetDailyCount() : 0);
}

std::optional<std::u16string> KVTGlobal::Decrypt(const std::u16string& text) {
  const LoginKeyWindow w = CurrentLogin();
  return Decrypt(text, w.loginKey, w.dailyCount);
}
