// What a frame visits: only the shown components with a step of their own, counted; and what
// showing, hiding, destroying or moving an object inside each phase does to the steps.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::SceneObject;
using kvt::test::TestWorld;

constexpr float kStep = 0.02f;  // one frame of exactly one fixed step

class Ticker : public Component {
 public:
  void Tick() override { ++ticks; }
  int ticks = 0;
};

class FixedTicker : public Component {
 public:
  void FixedTick() override { ++steps; }
  int steps = 0;
};

class Plain : public Component {
 public:
  void Start() override { started = true; }
  bool started = false;
};

// A middle class with the step: its subclasses have it too.
class TickerBase : public Component {
 public:
  void Tick() override { ++ticks; }
  int ticks = 0;
};
class DerivedTicker : public TickerBase {};

// Visits made by one frame of one fixed step.
uint64_t VisitsOfOneFrame(TestWorld& w) {
  const uint64_t before = w->ComponentVisits();
  w.RunFrame(kStep);
  return w->ComponentVisits() - before;
}

TEST(FrameLists, AFrameVisitsOnlyTheShownComponentsWithAStepOfTheirOwn) {
  TestWorld w("");
  SceneObject* hidden = w->CreateObject("Hidden", nullptr, false);
  std::vector<Ticker*> hiddenTickers;
  for (int i = 0; i < 1000; ++i) hiddenTickers.push_back(w->CreateObject("T", hidden)->AddComponent<Ticker>());
  SceneObject* shown = w->CreateObject("Shown");
  std::vector<Plain*> plains;
  for (int i = 0; i < 500; ++i) plains.push_back(w->CreateObject("P", shown)->AddComponent<Plain>());
  for (int i = 0; i < 100; ++i) w->CreateObject("D", shown)->AddComponent<Ticker>()->SetEnabled(false);
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 3; ++i) tickers.push_back(w->CreateObject("T", shown)->AddComponent<Ticker>());
  std::vector<FixedTicker*> fixed;
  for (int i = 0; i < 2; ++i) fixed.push_back(w->CreateObject("F", shown)->AddComponent<FixedTicker>());
  DerivedTicker* derived = w->CreateObject("Derived", shown)->AddComponent<DerivedTicker>();

  // The first frame starts the 506 shown, enabled components, then steps the 6 with a step.
  EXPECT_EQ(VisitsOfOneFrame(w), 506u + 6u);
  for (Plain* p : plains) EXPECT_TRUE(p->started);
  // From then on: three tickers, two fixed steppers and the derived ticker.
  EXPECT_EQ(VisitsOfOneFrame(w), 6u);
  EXPECT_EQ(VisitsOfOneFrame(w), 6u);
  for (Ticker* t : tickers) EXPECT_EQ(t->ticks, 3);
  for (FixedTicker* f : fixed) EXPECT_EQ(f->steps, 3);
  EXPECT_EQ(derived->ticks, 3);
  for (Ticker* t : hiddenTickers) EXPECT_EQ(t->ticks, 0);
}

TEST(FrameLists, TheVisitsFollowShowingHidingMovingAndDestroying) {
  TestWorld w("");
  SceneObject* hidden = w->CreateObject("Hidden", nullptr, false);
  for (int i = 0; i < 10; ++i) w->CreateObject("H", hidden)->AddComponent<Ticker>();
  SceneObject* shown = w->CreateObject("Shown");
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(w->CreateObject("T" + std::to_string(i), shown));
    objects.back()->AddComponent<Ticker>();
  }
  w.RunFrame(kStep);
  EXPECT_EQ(VisitsOfOneFrame(w), 4u);

  objects[0]->SetActive(false);
  EXPECT_EQ(VisitsOfOneFrame(w), 3u);
  objects[1]->SetParent(hidden);
  EXPECT_EQ(VisitsOfOneFrame(w), 2u);
  objects[2]->GetComponent<Ticker>()->SetEnabled(false);
  EXPECT_EQ(VisitsOfOneFrame(w), 1u);
  w->DestroyAtOnce(objects[3]);
  EXPECT_EQ(VisitsOfOneFrame(w), 0u);

  // Shown again: objects 0, 1 and 2 and the ten below Hidden tick; the ten start first.
  objects[0]->SetActive(true);
  objects[2]->GetComponent<Ticker>()->SetEnabled(true);
  hidden->SetActive(true);  // brings objects[1] back with the ten
  EXPECT_EQ(VisitsOfOneFrame(w), 10u + 13u);
  EXPECT_EQ(VisitsOfOneFrame(w), 13u);
  EXPECT_EQ(objects[0]->GetComponent<Ticker>()->ticks, 4);  // 2 before, 2 after
}

TEST(FrameLists, ShownAgainTheComponentsTickInCreationOrder) {
  TestWorld w("");
  std::vector<std::string> order;
  class Noter : public Component {
   public:
    Noter(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void Tick() override { log_->push_back(name_); }

   private:
    std::vector<std::string>* log_;
    std::string name_;
  };
  std::vector<SceneObject*> objects;
  for (const char* name : {"a", "b", "c", "d"}) {
    objects.push_back(w->CreateObject(name));
    objects.back()->AddComponent<Noter>(&order, name);
  }
  w.RunFrame(kStep);
  objects[0]->SetActive(false);
  objects[2]->SetActive(false);
  w.RunFrame(kStep);
  objects[2]->SetActive(true);  // shown again in reverse order
  objects[0]->SetActive(true);
  order.clear();
  w.RunFrame(kStep);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// ---------------------------------------------------------------- changes inside each phase

enum class Phase { Fixed, Tick, Routine };
enum class Change { Show, Hide, HideAndShow, DestroyAtOnce, MoveUnderHidden, MoveUnderShown };

// Makes its change once, from the chosen phase of the world's second frame.
class Changer : public Component {
 public:
  Changer(Phase phase, std::function<void()> change) : phase_(phase), change_(std::move(change)) {}
  void Start() override {
    if (phase_ == Phase::Routine) StartRoutine(Later(this));
  }
  void FixedTick() override {
    if (phase_ == Phase::Fixed) Once();
  }
  void Tick() override {
    if (phase_ == Phase::Tick) Once();
  }
  void Once() {
    if (done_ || world().time().frameCount != 2) return;
    done_ = true;
    change_();
  }

 private:
  static Routine Later(Changer* self) {
    co_await engine::WaitFrame{};  // the step in the second frame's routine phase
    self->Once();
  }
  Phase phase_;
  std::function<void()> change_;
  bool done_ = false;
};

struct PhaseCase {
  Phase phase;
  Change change;
  int ticksAfterFirstFrame;  // the target's Ticks, -1: destroyed
  int ticksAfterSecondFrame;
};

TEST(FrameLists, ChangesInsideEachPhaseTakeEffectAsTheFrameOrderSays) {
  // The changer comes first in creation order, so that in the Tick phase it ticks before the
  // target. A first frame of no fixed step starts what is shown; the change comes in the second.
  const PhaseCase cases[] = {
      // Fixed steps come before the Tick phase, which takes its set when it begins.
      {Phase::Fixed, Change::Show, 1, 2},
      {Phase::Fixed, Change::Hide, 0, 0},
      {Phase::Fixed, Change::HideAndShow, 1, 2},
      {Phase::Fixed, Change::DestroyAtOnce, -1, -1},
      {Phase::Fixed, Change::MoveUnderHidden, 0, 0},
      {Phase::Fixed, Change::MoveUnderShown, 1, 2},
      // Inside the Tick phase: what is shown first ticks next frame; what is hidden before its
      // turn does not tick; shown again before its turn, it ticks.
      {Phase::Tick, Change::Show, 0, 1},
      {Phase::Tick, Change::Hide, 0, 0},
      {Phase::Tick, Change::HideAndShow, 1, 2},
      {Phase::Tick, Change::DestroyAtOnce, -1, -1},
      {Phase::Tick, Change::MoveUnderHidden, 0, 0},
      {Phase::Tick, Change::MoveUnderShown, 0, 1},
      // Routines run after every Tick.
      {Phase::Routine, Change::Show, 0, 1},
      {Phase::Routine, Change::Hide, 1, 1},
      {Phase::Routine, Change::HideAndShow, 1, 2},
      {Phase::Routine, Change::DestroyAtOnce, -1, -1},
      {Phase::Routine, Change::MoveUnderHidden, 1, 1},
      {Phase::Routine, Change::MoveUnderShown, 0, 1},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(static_cast<int>(c.phase)) + ", change " +
                 std::to_string(static_cast<int>(c.change)));
    TestWorld w("");
    SceneObject* changerObject = w->CreateObject("Changer");
    SceneObject* hiddenParent = w->CreateObject("HiddenParent", nullptr, false);
    SceneObject* shownParent = w->CreateObject("ShownParent");
    const bool startsHidden = c.change == Change::Show || c.change == Change::MoveUnderShown;
    SceneObject* target = w->CreateObject("Target", c.change == Change::MoveUnderShown ? hiddenParent : shownParent,
                                       c.change != Change::Show);
    engine::Ref<SceneObject> targetRef(target);
    std::function<void()> change = [&, c] {
      switch (c.change) {
        case Change::Show: target->SetActive(true); break;
        case Change::Hide: target->SetActive(false); break;
        case Change::HideAndShow:
          target->SetActive(false);
          target->SetActive(true);
          break;
        case Change::DestroyAtOnce: w->DestroyAtOnce(target); break;
        case Change::MoveUnderHidden: target->SetParent(hiddenParent); break;
        case Change::MoveUnderShown: target->SetParent(shownParent); break;
      }
    };
    changerObject->AddComponent<Changer>(c.phase, change);
    Ticker* ticker = target->AddComponent<Ticker>();
    w.RunFrame(0.0f);  // starts what is shown; no fixed step, no change yet
    ASSERT_EQ(ticker->ticks, startsHidden ? 0 : 1);
    const int base = ticker->ticks;
    auto ticks = [&] { return targetRef ? ticker->ticks - base : -1; };
    w.RunFrame(kStep);
    EXPECT_EQ(ticks(), c.ticksAfterFirstFrame);
    w.RunFrame(kStep);
    EXPECT_EQ(ticks(), c.ticksAfterSecondFrame);
  }
}

}  // namespace

namespace {

// Moves its object under another parent, then throws: the report names the object by the path
// it had when the call began.
class Mover : public engine::Component {
 public:
  explicit Mover(engine::SceneObject* to) : to_(to) {}
  void Tick() override {
    sceneObject()->SetParent(to_);
    throw std::runtime_error("failed after moving");
  }

 private:
  engine::SceneObject* to_;
};

TEST(ExceptionPath, AnObjectMovedInsideItsCallbackIsReportedWhereItWasWhenTheCallBegan) {
  kvt::test::TestWorld w("");
  kvt::test::LogCapture capture;
  engine::SceneObject* from = w->CreateObject("From");
  engine::SceneObject* to = w->CreateObject("To");
  w->CreateObject("Actor", from)->AddComponent<Mover>(to);
  w.RunFrame(kStep);
  EXPECT_TRUE(capture.Contains("Exception in Tick (From/Actor ")) << capture.Dump();
  EXPECT_FALSE(capture.Contains("To/Actor")) << capture.Dump();
}

}  // namespace
