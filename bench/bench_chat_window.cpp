// One frame of the open chat window draining 100 queued lines into its full list of 100 rows
// (the oldest rows making room, the list laid out, the view scrolled to the end) beside adding
// 100 bare rows from the same row template to a grid of the same scene followed by one frame,
// in the client's own game scene.
// Goal: the chat window's frame within 3x the bare rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "BenchSpan.h"
#include "engine/text/Text.h"
#include "shell/KVTCtrlManager.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace {

constexpr int kLines = 100;
constexpr float kFrame = kvt::bench::GameScene::kFrame;

class ChatScene : public kvt::bench::GameScene {
 public:
  ChatScene() : GameScene("chat", kvt::bench::Roster(20, 4), eKVTPanel::Home) {
    KVTClubManager::inst()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 10);
    KVTChattingManager::inst()->OnClickChat();
    for (int i = 0; i < 5; ++i) world().RunFrame(kFrame);
    window_ = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting);
  }
  KVTCtrlPopupChatting* window() const { return window_ && window_->sceneObject()->IsShown() ? window_ : nullptr; }

 private:
  KVTCtrlPopupChatting* window_ = nullptr;
};

void Queue() {
  for (int i = 0; i < kLines; ++i)
    KVTChattingManager::inst()->InsertPopupChatList(
        u"(KR)Lakeside: line " + engine::text::FromAscii(std::to_string(i)) + u" of the evening chat", {255, 255, 255, 255},
        i % 10 == 0 ? 3 : 0);
}

void BM_BareRows(benchmark::State& state) {
  ChatScene scene;
  if (!scene.window()) {
    state.SkipWithError("the chat window did not open");
    return;
  }
  KVTGridExtention* grid = scene.window()->m_grdOutput.Get();
  TimeSpan(
      state,
      [&] {
        for (auto& row : grid->sceneObject()->children()) scene.world().Destroy(row.get());
        scene.world().RunFrame(kFrame);
      },
      [&] {
        grid->Begin();
        for (int i = 0; i < kLines; ++i) grid->Add(scene.window()->m_ctrlItemPrefab[0]);
        grid->End();
        scene.world().RunFrame(kFrame);
      });
}

void BM_DrainFrame(benchmark::State& state) {
  ChatScene scene;
  if (!scene.window()) {
    state.SkipWithError("the chat window did not open");
    return;
  }
  Queue();
  scene.world().RunFrame(kFrame);  // the window holds its 100 rows from here on
  TimeSpan(state, [] { Queue(); }, [&] { scene.world().RunFrame(kFrame); });
  if (!KVTChattingManager::inst()->GetPopupChatList().empty()) state.SkipWithError("the queue was not drained");
}

BENCHMARK(BM_BareRows)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DrainFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    const double bare = r.Time("BM_BareRows/manual_time");
    const double drain = r.Time("BM_DrainFrame/manual_time");
    if (bare > 0 && drain > 0)
      std::printf("chat window frame draining %d lines: %.3f ms; bare rows: %.3f ms; ratio %.2fx (goal: within 3x)\n", kLines,
                  drain, bare, drain / bare);
  });
}
