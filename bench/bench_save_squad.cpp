// Building and encrypting a SaveSquad request (18 card ids and 18 slots, the two strategies
// and nine role holders: 48 members) beside the bare AES-256-CBC and Base64 of the same payload
// text, in one run; prints the ratio of the two. Goal: the whole builder within 2x the bare
// cipher. The request is held back by its own kind being in flight, so nothing is posted.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "BenchClient.h"
#include "BenchRatio.h"

namespace {

constexpr int kCards = 18;
const std::u16string kLoginKey = u"Zq3Xv8Lm2Nb5Kc1Jd4Hf6Gs9Ta0Wr7Ye2Up5Io8Pa3Sd6Fg9Hj1Kl4Zx7Cv0Bn3M";

struct Squad {
  std::vector<int32_t> ids, slots, roles;
  Squad() {
    for (int i = 0; i < kCards; ++i) {
      ids.push_back(1200000 + 37 * i);
      slots.push_back(i);
    }
    for (int r = 0; r < 9; ++r) roles.push_back(ids[static_cast<size_t>(r)]);
  }
};

const Squad& TheSquad() {
  static const Squad squad;
  return squad;
}

// The payload as the builder serialises it.
std::string Payload() {
  const Squad& s = TheSquad();
  std::string text = R"({"SquadCount":18)";
  for (int i = 0; i < kCards; ++i) text += ",\"PlayerID" + std::to_string(i) + "\":" + std::to_string(s.ids[size_t(i)]);
  for (int i = 0; i < kCards; ++i) text += ",\"PlayerFormation" + std::to_string(i) + "\":" + std::to_string(i);
  text += R"(,"TeamInstuctionAttack":2,"TeamInstuctionDefense":1)";
  for (const char* role : {"CaptainID", "TargeterID", "PlayMakerID", "ThrowerLeftID", "ThrowerRightID", "FreeKickerLeftID",
                           "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"})
    text += ",\"" + std::string(role) + "\":" + std::to_string(s.ids[0]);
  return text + "}";
}

void BM_BareAesBase64(benchmark::State& state) {
  const std::string payload = Payload();
  const std::string key = engine::text::ToUtf8(kLoginKey.substr(1, 32));  // daily count 0
  const unsigned char iv[16] = {};
  std::string cipher(payload.size() + 16, '\0');
  std::string base64(((cipher.size() + 2) / 3) * 4 + 1, '\0');
  for (auto _ : state) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
    EVP_EncryptUpdate(ctx, out, &n, reinterpret_cast<const unsigned char*>(payload.data()), static_cast<int>(payload.size()));
    EVP_EncryptFinal_ex(ctx, out + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out, n + tail);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(base64.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_BareAesBase64)->Unit(benchmark::kMicrosecond);

void BM_SaveSquadRequest(benchmark::State& state) {
  BenchClient& client = TheBenchClient();
  KVTWebServer* server = client.server;
  server->m_szLoginKey = kLoginKey;
  const Squad& s = TheSquad();
  server->AddRequest(eKVTMessage::SaveSquad);  // held in flight: the built request is dropped, not posted
  int64_t built = 0;
  for (auto _ : state) {
    server->RequestWebServerSaveSquad(s.ids, s.slots, 2, 1, s.roles);
    if (++built % 4096 == 0) {  // the finished send routines are swept at the frame's end
      state.PauseTiming();
      client.world.RunFrame(1.0f / 60);
      state.ResumeTiming();
    }
  }
  server->RemoveAllRequest();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Payload().size()));
}
BENCHMARK(BM_SaveSquadRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& reporter) {
    if (const double ratio = reporter.Ratio("BM_SaveSquadRequest", "BM_BareAesBase64"); ratio > 0) {
      std::printf("payload: %zu bytes, 48 members\n", Payload().size());
      std::printf("SaveSquad request / bare AES + Base64 = %.2f (goal: at most 2.00)\n", ratio);
    }
  });
}
