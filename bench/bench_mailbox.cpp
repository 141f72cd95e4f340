// The mailbox's fill of 80 mails (the list reply handed to the shown mail screen, its rows made
// from the screen's row template and filled, the tab filter, the count) beside a bare fill of 80
// rows from the same template, each followed by one frame, in the client's own game scene.
// Goal: the mailbox fill within 3x the bare fill.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "BenchSpan.h"
#include "engine/text/Text.h"
#include "shell/KVTGridController.h"
#include "shell/KVTReplyList.h"
#include "social/mail/KVTPanelMail.h"

namespace {

constexpr int kMails = 80;
constexpr float kFrame = kvt::bench::GameScene::kFrame;

// Cards, equipment, points and plain items, with texts and remaining times of every form.
CMailList Mails() {
  static const int kItems[] = {10001, 201, 10030, 10031, 101, 10020};
  CMailList list;
  for (int i = 0; i < kMails; ++i) {
    CMail mail;
    const std::u16string v[] = {engine::text::FromAscii(std::to_string(5000 + i)), u"1", u"GM", i % 7 == 0 ? u"110" : u"",
                                engine::text::FromAscii(std::to_string(kItems[i % 6])), engine::text::FromAscii(std::to_string(1 + i * 37)),
                                engine::text::FromAscii(std::to_string(i % 3 == 0 ? 20000 + i : 0)),
                                engine::text::FromAscii(std::to_string(59 + i * 4000))};
    for (int c = 0; c < 8; ++c) mail.SetText(c, v[c]);
    list.cMail.push_back(mail);
  }
  return list;
}

class MailScene : public kvt::bench::GameScene {
 public:
  MailScene() : GameScene("mail", kvt::bench::Roster(20, 4), eKVTPanel::Mail) {
    screen_ = KVTPanelManager::inst()->GetEnablePanel<KVTPanelMail>(eKVTPanel::Mail);
  }
  KVTPanelMail* screen() const { return screen_; }
  void Empty() {
    screen_->m_ctrlView->DeleteAllItem();
    world().RunFrame(kFrame);
  }

 private:
  KVTPanelMail* screen_ = nullptr;
};

void BM_BareRows(benchmark::State& state) {
  MailScene scene;
  if (!scene.screen()) {
    state.SkipWithError("the mail screen did not open");
    return;
  }
  KVTCtrlList* list = scene.screen()->m_ctrlView.Get();
  TimeSpan(
      state, [&] { scene.Empty(); },
      [&] {
        list->BeginAdd();
        for (int i = 0; i < kMails; ++i)
          if (engine::SceneObject* row = list->Adding(scene.screen()->m_pfItem)) row->SetName(std::to_string(5000 + i));
        list->EndAdd();
        Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
        scene.world().RunFrame(kFrame);
      });
}

void BM_MailboxFill(benchmark::State& state) {
  MailScene scene;
  if (!scene.screen()) {
    state.SkipWithError("the mail screen did not open");
    return;
  }
  const CMailList mails = Mails();
  TimeSpan(
      state, [&] { scene.Empty(); },
      [&] {
        scene.screen()->SetList(KVTMakeReplyList(CMailList(mails)));
        scene.world().RunFrame(kFrame);
      },
      [&]() -> const char* {
        return scene.screen()->m_ctrlView->GetVisibleChildCount() != kMails ? "the mailbox did not fill in one frame" : nullptr;
      });
}

BENCHMARK(BM_BareRows)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_MailboxFill)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    const double bare = r.Time("BM_BareRows/manual_time");
    const double fill = r.Time("BM_MailboxFill/manual_time");
    if (bare > 0 && fill > 0)
      std::printf("mailbox fill of %d mails: %.3f ms; bare fill: %.3f ms; ratio %.2fx (goal: within 3x)\n", kMails, fill, bare,
                  fill / bare);
  });
}
