// The association screen's information reply naming an association of 50 members (the reply
// text parsed and routed, the page and its five building rows filled), followed by the member
// list reply of the same 50 members filling the members tab, as after an expulsion or a role
// change; beside a bare fill of the same 55 rows (five building rows and 50 member rows from
// the screen's own templates, named, no records), each followed by one frame, in the client's
// own game scene. Goal: the information and member replies within 3x the bare fill.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "BenchSpan.h"
#include "club/KVTClubManager.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "shell/KVTGridController.h"
#include "social/association/KVTPanelAssosiation.h"

namespace {

// Sizes the member rows, field 29 of the association record, the bare fill and the check, so a
// change here keeps the four in step.
constexpr int kMembers = 50;
// Also the club id of member row 0 and field 4 of the association record, so the scene's own club
// is the first member of the association it is shown.
constexpr int kMyClub = 5000;
constexpr float kFrame = kvt::bench::GameScene::kFrame;
using Tab = KVTPanelAssosiation::eTab;

// Each row is an array of 12 strings read by position, numbers included. Row 0 alone has the first
// flag set and row 1 alone the second. Row 7, for example, carries the id "5007", then "27",
// "7000", "1", "1" and "34300" in its computed fields.
nlohmann::json Members() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < kMembers; ++i)
    rows.push_back({i == 0 ? "1" : "0", i == 1 ? "1" : "0", std::to_string(kMyClub + i), "Club " + std::to_string(i), "KOR",
                    std::to_string(20 + i % 40), "We play every evening", "10203040", std::to_string(1000 * i),
                    i % 2 ? "1" : "0", i % 3 ? "1" : "0", std::to_string(700 * i * i)});
  return rows;
}

// The reply texts as the server sends them.
std::string InfoReply() {
  nlohmann::json association = nlohmann::json::array();
  // Fills 30 fields with "0" first, because the assignments below go by index up to 29. Fields not
  // assigned stay "0".
  for (int c = 0; c < 30; ++c) association.push_back("0");
  association[0] = "77";
  association[1] = "North Stars";
  association[3] = "2026-01-02";
  association[4] = std::to_string(kMyClub);
  association[5] = "Club 0";
  // The id of member row 1, the row with the second flag set in Members().
  association[9] = std::to_string(kMyClub + 1);
  association[14] = "Train at nine";
  association[15] = "A friendly association";
  association[16] = "10";
  association[17] = "img.example/north.png";
  association[18] = "123456";
  // Each building k takes two neighbouring fields, 17 + 2k and 18 + 2k: k = 1 fills 19 and 20, k =
  // 5 fills 27 and 28, which stays clear of 18 and 29. The second value is 0 for odd k, 8000 for k
  // = 2 and 16000 for k = 4.
  for (int k = 1; k <= 5; ++k) {
    association[static_cast<size_t>(17 + 2 * k)] = std::to_string(k * 3);
    association[static_cast<size_t>(18 + 2 * k)] = std::to_string(k % 2 ? 0 : 4000 * k);
  }
  association[29] = std::to_string(kMembers);
  // The explicit array() keeps AssociationInfoList a list holding one record. dump() turns the
  // reply into text, so that parsing it can be part of the timed work.
  return nlohmann::json{{"Message", 139000000},
                        {"ResultNumber", 0},
                        {"Param", 0},
                        {"AssociationInfoList", nlohmann::json::array({association})},
                        {"AssociationMemberList", Members()}}
      .dump();
}
std::string MemberReply() {
  return nlohmann::json{{"Message", 141000000}, {"ResultNumber", 0}, {"Param", 0}, {"AssociationMemberList", Members()}}.dump();
}

// Parses on each call, which puts the parse inside the timed span, then calls the handler
// registered for `kind` directly. A missing ResultNumber or Param reads as 0; malformed text makes
// parse() throw.
void Route(eKVTMessage kind, const std::string& text) {
  const nlohmann::json reply = nlohmann::json::parse(text);
  KVTReplyRoutes::Get(kind).handler(KVTReply(kind, reply.value("ResultNumber", 0), reply.value("Param", 0), reply));
}

class AssociationScene : public kvt::bench::GameScene {
 public:
  // The base constructor has to build the scene before the managers are used here. The panel
  // lookup can leave screen_ null, so both benchmarks test it before their loop.
  AssociationScene() : GameScene("association", kvt::bench::Roster(20, 4), eKVTPanel::Assosiation) {
    screen_ = KVTPanelManager::inst()->GetEnablePanel<KVTPanelAssosiation>(eKVTPanel::Assosiation);
    KVTClubManager::inst()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::ID, kMyClub);
  }
  KVTPanelAssosiation* screen() const { return screen_; }
  // Runs before each timed span. The frame at the end keeps work that the deletions leave for the
  // next frame out of the figure.
  void Empty() {
    screen_->List(Tab::Info)->DeleteAllItem();
    screen_->List(Tab::Member)->DeleteAllItem();
    world().RunFrame(kFrame);
  }

 private:
  KVTPanelAssosiation* screen_ = nullptr;
};

// Uses the screen's own lists and row templates, so the difference from the reply benchmark is the
// parsing, the routing and the filling from records.
void BM_BareRows(benchmark::State& state) {
  AssociationScene scene;
  if (!scene.screen()) {
    state.SkipWithError("the association screen did not open");
    return;
  }
  KVTPanelAssosiation* s = scene.screen();
  TimeSpan(
      state, [&] { scene.Empty(); },
      [&] {
        KVTCtrlList* buildings = s->List(Tab::Info);
        buildings->BeginAdd();
        for (int k = 1; k <= 5; ++k)
          if (engine::SceneObject* row = buildings->Adding(s->m_ctrlPrefabBuff)) row->SetName(std::to_string(k));
        buildings->EndAdd();
        // Each grid is arranged once, after its rows are all in, rather than once per row.
        Kavetor::KVTGridController::ArrangeGrid(buildings->m_grid.Get(), false);
        KVTCtrlList* members = s->List(Tab::Member);
        members->BeginAdd();
        for (int i = 0; i < kMembers; ++i)
          if (engine::SceneObject* row = members->Adding(s->m_pfItemMember)) row->SetName(std::to_string(kMyClub + i));
        members->EndAdd();
        Kavetor::KVTGridController::ArrangeGrid(members->m_grid.Get(), true);
        // The frame belongs to the timed span here as it does for the replies; leaving it out of
        // one would skew the ratio.
        scene.world().RunFrame(kFrame);
      });
}

void BM_InformationAndMemberReplies(benchmark::State& state) {
  AssociationScene scene;
  if (!scene.screen()) {
    state.SkipWithError("the association screen did not open");
    return;
  }
  // Both texts are built once, ahead of the loop, so building them is not measured.
  const std::string info = InfoReply();
  const std::string members = MemberReply();
  TimeSpan(
      state, [&] { scene.Empty(); },
      [&] {
        Route(eKVTMessage::AssociationInfo, info);
        Route(eKVTMessage::AssociationMemberList, members);
        scene.world().RunFrame(kFrame);
      },
      [&]() -> const char* {
        // Proves that the work was done within the one timed frame: 5 buildings and 50 members. A
        // mismatch stops the run with an error, RatioReporter then keeps no time for it, and main
        // prints no ratio.
        if (scene.screen()->List(Tab::Info)->GetVisibleChildCount() != 5 ||
            scene.screen()->List(Tab::Member)->GetVisibleChildCount() != kMembers)
          return "the replies did not fill the two lists in one frame";
        return nullptr;
      });
}

// UseManualTime is required because TimeSpan reports through SetIterationTime. It also adds
// "/manual_time" to the name, which main needs for its lookup.
BENCHMARK(BM_BareRows)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_InformationAndMemberReplies)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    // The names must match the registered ones, suffix included, and the times come in the
    // registered unit, here milliseconds. A benchmark that was filtered out or failed gives 0, and
    // the line is then not printed.
    const double bare = r.Time("BM_BareRows/manual_time");
    const double replies = r.Time("BM_InformationAndMemberReplies/manual_time");
    if (bare > 0 && replies > 0)
      std::printf("association information reply with %d members and the member list: %.3f ms; bare fill of %d rows: %.3f ms; "
                  "ratio %.2fx (goal: within 3x)\n",
                  kMembers, replies, kMembers + 5, bare, replies / bare);
  });
}
