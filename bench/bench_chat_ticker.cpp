// One frame of the home screen with the chat ticker showing a line from a full received queue
// (100 rows waiting; one shown per frame, the oldest of three rows removed, the line queued for
// the chat window) beside one frame of the same screen with the ticker idle and its queue
// empty, in the client's own game scene. Polls are held back in both.
// Goal: the ticker's share of the frame (full queue minus idle) under 1% of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "BenchSpan.h"
#include "shell/KVTCtrlManager.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlChat.h"

namespace {

constexpr float kFrame = kvt::bench::GameScene::kFrame;
constexpr double kGoalMs = 1000.0 / 60.0 / 100.0;  // 1% of a 60 Hz frame
constexpr size_t kQueue = KVTChattingManager::kQueueMax;

// One received chat row: a normal line of another club.
nlohmann::json Row(int id) {
  nlohmann::json row = nlohmann::json::array();
  for (int c = 0; c < 12; ++c) row.push_back("0");
  row[0] = std::to_string(id);
  row[3] = "77";
  row[4] = "Lakeside";
  row[5] = "KR";
  row[11] = "line " + std::to_string(id) + " of the evening chat";
  return row;
}

class TickerScene : public kvt::bench::GameScene {
 public:
  TickerScene() : GameScene("ticker", kvt::bench::Roster(20, 4), eKVTPanel::Home) {
    ticker_ = KVTCtrlManager::inst()->GetCtrl<KVTCtrlChat>(eCtrl::Chat);
    if (!ticker_ || !ticker_->sceneObject()->IsShown()) {
      ticker_ = nullptr;
      return;
    }
    ticker_->bGetPrevChatList = false;  // past the first batch: one line per frame
    Hold();
    KVTChattingManager::inst()->RemoveAllChatList();
    for (int i = 0; i < 10; ++i) world().RunFrame(kFrame);
  }
  KVTCtrlChat* ticker() const { return ticker_; }
  static void Hold() { KVTCtrlChat::m_fChatTime = -1e9f; }  // no poll goes out
  // Tops the received queue up to its cap with new rows.
  void Fill() {
    nlohmann::json rows = nlohmann::json::array();
    for (size_t i = KVTChattingManager::inst()->GetChatList().size(); i < kQueue; ++i) rows.push_back(Row(++next_));
    if (!rows.empty()) KVTChattingManager::inst()->InsertChatList(CChatList(nlohmann::json{{"ChatList", rows}}));
  }

 private:
  KVTCtrlChat* ticker_ = nullptr;
  int next_ = 1000;
};

void Measure(benchmark::State& state, bool full) {
  TickerScene scene;
  if (!scene.ticker()) {
    state.SkipWithError("the chat ticker is not shown");
    return;
  }
  TimeSpan(
      state,
      [&] {
        TickerScene::Hold();
        if (full) scene.Fill();
      },
      [&] { scene.world().RunFrame(kFrame); });
  if (full && KVTChattingManager::inst()->GetChatList().size() != kQueue - 1)
    state.SkipWithError("the ticker did not show one line per frame");
}

void BM_TickerIdle(benchmark::State& state) { Measure(state, false); }
void BM_TickerFullQueue(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_TickerIdle)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_TickerFullQueue)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    const double idle = r.Time("BM_TickerIdle/manual_time") / 1e3;  // microseconds to milliseconds
    const double full = r.Time("BM_TickerFullQueue/manual_time") / 1e3;
    if (idle > 0 && full > 0)
      std::printf("home frame with the ticker's queue full: %.4f ms; idle: %.4f ms; the ticker's share %.4f ms "
                  "(goal: under %.4f ms, 1%% of a 60 Hz frame)\n",
                  full, idle, full - idle, kGoalMs);
  });
}
