// The object lifecycle, the frame phases, destruction, the exception boundary, calls by name,
// references, input and quit, driven frame by frame through the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/text/Text.h"
#include "support/TestWorld.h"

namespace {

using engine::CallArg;
using engine::Component;
using engine::SceneObject;
using engine::LogLevel;
using engine::Ref;
using kvt::test::LogCapture;
using kvt::test::Recorder;
using kvt::test::TestWorld;
using Calls = std::vector<std::string>;  // declared before the world: its teardown still records

// Adds a recorder to a fresh object when its first Tick runs.
class Spawner : public Component {
 public:
  // The log is borrowed, not owned: the pointer goes on to the recorder this component creates, so
  // the vector has to outlive the world.
  explicit Spawner(Calls* log) : log_(log) {}
  void Tick() override {
    // Tick comes round each frame; without this guard the second frame would create another object
    // and its steps would show up in the log.
    if (spawned_) return;
    spawned_ = true;
    // Created without a parent and shown from the start, so the recorder's create and show steps
    // run inside AddComponent, in the middle of the Tick phase.
    SceneObject* o = world().CreateObject("Spawned");
    o->AddComponent<Recorder>(log_, "spawned");
  }

 private:
  Calls* log_;
  bool spawned_ = false;
};

// Notes the named lifecycle step, then throws from it.
class Thrower : public Component {
 public:
  // The step is matched by exact spelling against the literals in the overrides below; a misspelt
  // one gives a component that throws nowhere and only notes its show step.
  Thrower(Calls* log, std::string step) : log_(log), step_(std::move(step)) {}
  void OnCreate() override { Step("OnCreate"); }
  // Notes but does not throw, whatever step was chosen, so a test can see whether showing still
  // happens after a failed OnCreate.
  void OnShow() override { Note("show"); }
  void Start() override { Step("Start"); }
  void Tick() override { Step("Tick"); }
  void FixedTick() override { Step("FixedTick"); }

 private:
  void Note(const std::string& what) { log_->push_back("thrower:" + what); }
  void Step(const std::string& step) {
    if (step != step_) return;
    // Noted before the throw, so the log proves the call was made even though it did not finish.
    Note(step);
    throw std::runtime_error("broken " + step);
  }
  Calls* log_;
  std::string step_;
};

// The log without fixed steps, for tests where they are not the point.
Calls NoFixed(Calls log) {
  // Works on a copy, so a test can compare the filtered log and still count the fixed steps in its
  // own. The suffix matches the fixed entries of any recorder, whatever its name.
  std::erase_if(log, [](const std::string& e) { return e.ends_with(":fixed"); });
  return log;
}

// Counts whole entries, not prefixes: "r:tick" does not count "other:tick". An absent entry gives
// 0.
size_t CountOf(const Calls& log, const std::string& entry) {
  return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

// ---------------------------------------------------------------- lifecycle

TEST(Lifecycle, CreationAndShowStepsRunInsideTheCallThatFirstShowsTheObject) {
  Calls log;
  TestWorld w;
  // The null parent makes it a root; the false creates it hidden, which holds back the steps of
  // the component added next.
  SceneObject* hidden = w->CreateObject("Hidden", nullptr, false);
  hidden->AddComponent<Recorder>(&log, "a");
  EXPECT_TRUE(log.empty()) << "a hidden object runs no steps";

  hidden->SetActive(true);
  EXPECT_EQ(log, (Calls{"a:create", "a:show"}));

  SceneObject* shown = w->CreateObject("Shown");
  shown->AddComponent<Recorder>(&log, "b");
  EXPECT_EQ(log, (Calls{"a:create", "a:show", "b:create", "b:show"}));
}

TEST(Lifecycle, ShowsParentsFirstHidesChildrenFirstAndCreatesOnlyOnce) {
  Calls log;
  TestWorld w;
  SceneObject* parent = w->CreateObject("Parent", nullptr, false);
  // The child is not hidden itself, but its parent is, so adding the two recorders logs nothing
  // until the parent is shown.
  SceneObject* child = w->CreateObject("Child", parent);
  parent->AddComponent<Recorder>(&log, "parent");
  child->AddComponent<Recorder>(&log, "child");

  parent->SetActive(true);
  parent->SetActive(false);
  // The second showing must add only show entries: creation belongs to the first one.
  parent->SetActive(true);
  EXPECT_EQ(log, (Calls{"parent:create", "parent:show", "child:create", "child:show",  //
                        "child:hide", "parent:hide",                                   //
                        "parent:show", "child:show"}));
}

TEST(Lifecycle, InsideABuildTheStepsRunAfterTheBuilderInCreationOrder) {
  Calls log;
  TestWorld w;
  w->Build([&] {
    SceneObject* root = w->CreateObject("Root");
    SceneObject* child = w->CreateObject("Child", root);
    // The order of AddComponent calls is what counts here, not the tree: the child's recorder
    // comes first and keeps that place when the steps run.
    child->AddComponent<Recorder>(&log, "child");  // created before its parent's component
    root->AddComponent<Recorder>(&log, "root");
    // Hidden inside the build, so leaving the build gives it no steps either; "off" must be
    // missing from the log below.
    SceneObject* off = w->CreateObject("Off", root, false);
    off->AddComponent<Recorder>(&log, "off");
    EXPECT_TRUE(log.empty()) << "no step runs inside the builder";
  });
  EXPECT_EQ(log, (Calls{"child:create", "child:show", "root:create", "root:show"}));
}

TEST(Lifecycle, ADisabledComponentIsCreatedWithItsObjectAndShownWhenEnabled) {
  Calls log;
  TestWorld w;
  SceneObject* o = w->CreateObject("Obj", nullptr, false);
  auto* r = o->AddComponent<Recorder>(&log, "r");
  // Disabled before the object is first shown, which separates the two steps: create follows the
  // object, show waits for the component.
  r->SetEnabled(false);
  o->SetActive(true);
  EXPECT_EQ(log, (Calls{"r:create"}));
  w.RunFrame();
  EXPECT_EQ(log, (Calls{"r:create"})) << "a disabled component neither starts nor ticks";

  r->SetEnabled(true);
  w.RunFrame();
  // Disabling between frames hides the component at once; the log is compared without running
  // another frame.
  r->SetEnabled(false);
  EXPECT_EQ(NoFixed(log), (Calls{"r:create", "r:show", "r:start", "r:tick", "r:hide"}));
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstTick) {
  Calls log;
  TestWorld w;
  w->CreateObject("Obj")->AddComponent<Recorder>(&log, "r");
  w.RunFrames(2);
  EXPECT_EQ(NoFixed(log), (Calls{"r:create", "r:show", "r:start", "r:tick", "r:tick"}));
}

TEST(Lifecycle, WhatIsShownDuringTheTickPhaseFirstTicksNextFrame) {
  Calls log;
  TestWorld w;
  w->CreateObject("Spawner")->AddComponent<Spawner>(&log);
  w.RunFrame();
  // Compared unfiltered: the new object has neither started, ticked nor taken a fixed step in the
  // frame that created it.
  EXPECT_EQ(log, (Calls{"spawned:create", "spawned:show"}));
  w.RunFrame();
  EXPECT_EQ(NoFixed(log), (Calls{"spawned:create", "spawned:show", "spawned:start", "spawned:tick"}));
}

// ---------------------------------------------------------------- the frame

TEST(Frame, RunsFixedStepsThenTickThenRoutinesThenDestruction) {
  Calls log;
  TestWorld w;
  SceneObject* o = w->CreateObject("Obj");
  auto* r = o->AddComponent<Recorder>(&log, "r");
  // The lambda captures nothing and receives its pointers as parameters. Parameters are copied
  // into the coroutine frame, whereas captures would live in the lambda object, which is gone at
  // the end of this statement, before the routine resumes.
  r->StartRoutine([](Calls* l, SceneObject* obj) -> engine::Routine {
    co_await engine::WaitFrame{};
    l->push_back(obj->IsMarkedForDestroy() ? "routine sees a marked object" : "routine");
  }(&log, o));
  // Only marks the object. It still gets its start, fixed step, tick and routine in the coming
  // frame, and is hidden and destroyed last.
  w->Destroy(o);
  // Just create and show so far: neither starting the routine nor marking the object has logged
  // anything.
  ASSERT_EQ(log.size(), 2u);
  w.RunFrame(0.02f);  // exactly one fixed step
  EXPECT_EQ(log, (Calls{"r:create", "r:show", "r:start", "r:fixed", "r:tick", "routine sees a marked object",
                        "r:hide", "r:destroy"}));
}

struct FixedCase {
  float dt;
  int frames;
  float timeScale;
  // Total over all frames, which is frames * dt * timeScale / 0.02. For 60 frames of 1/60 s at
  // half speed that is 0.5 s / 0.02 s = 25.
  int fixedSteps;
};

TEST(Frame, FixedStepsOfTwoHundredthsAccumulateOverTheScaledFrameTimes) {
  // The nonzero totals end exactly on a step boundary, so an accumulator that loses a sliver to
  // float rounding would come out one step short.
  const FixedCase cases[] = {
      {1.0f / 60, 60, 1.0f, 50},  // 1 s at 60 frames per second
      {0.05f, 20, 1.0f, 50},      // several steps in one frame
      {0.01f, 100, 1.0f, 50},     // a step every other frame
      {1.0f / 60, 60, 0.5f, 25},  // half speed
      {1.0f / 60, 60, 0.0f, 0},   // paused
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt) + " scale " + std::to_string(c.timeScale));
    Calls log;
    TestWorld w;
    // Set before the first frame, so that the whole run is scaled.
    w->time().timeScale = c.timeScale;
    w->CreateObject("Obj")->AddComponent<Recorder>(&log, "r");
    w.RunFrames(c.frames, c.dt);
    EXPECT_EQ(CountOf(log, "r:fixed"), static_cast<size_t>(c.fixedSteps));
    // Ticks follow the frames, not game time: the paused case still expects 60 of them with no
    // fixed step.
    EXPECT_EQ(CountOf(log, "r:tick"), static_cast<size_t>(c.frames));
  }
}

TEST(Frame, StartsAComponentBeforeItsFirstFixedStep) {
  Calls log;
  TestWorld w;
  w->CreateObject("Obj")->AddComponent<Recorder>(&log, "r");
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over, hence two fixed entries, both after
  // the start.
  w.RunFrame(0.05f);
  EXPECT_EQ(log, (Calls{"r:create", "r:show", "r:start", "r:fixed", "r:fixed", "r:tick"}));
}

TEST(Frame, ALongFrameRunsAtMostAQuarterSecondOfFixedStepsAndDropsTheRest) {
  struct Case {
    float dt;
    size_t fixedSteps;  // 0.25 s holds 12 steps of 0.02 s
  };
  // Uncapped, the first case would run 180000 steps and the second 50. Capped at 0.25 s, each runs
  // 12 steps, or 0.24 s, and leaves 0.01 s. The last case is under the cap and runs its full 0.1 /
  // 0.02 = 5.
  const Case cases[] = {{3600.0f, 12}, {1.0f, 12}, {0.25f, 12}, {0.1f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt));
    Calls log;
    TestWorld w;
    w->CreateObject("Obj")->AddComponent<Recorder>(&log, "r");
    w.RunFrame(c.dt);
    EXPECT_EQ(CountOf(log, "r:fixed"), c.fixedSteps);
    log.clear();
    w.RunFrame(0.02f);  // no backlog: at most the 0.01 s a capped frame leaves, plus this frame
    // After a capped frame 0.01 + 0.02 = 0.03 s is waiting, which is one step with 0.01 s left
    // again. A kept backlog would give more.
    EXPECT_EQ(CountOf(log, "r:fixed"), 1u);
  }
}

TEST(Frame, ANegativeOrNaNFrameTimeCountsAsZero) {
  // NaN needs its own case because every ordered comparison with it is false: a plain "dt < 0"
  // check would let it through.
  for (float dt : {-1.0f, -1e-6f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE("dt " + std::to_string(dt));
    Calls log;
    TestWorld w;
    LogCapture capture;
    w->CreateObject("Obj")->AddComponent<Recorder>(&log, "r");
    w.RunFrame(dt);
    const engine::Time& t = w->time();
    EXPECT_EQ(t.frameCount, 1);
    EXPECT_EQ(t.deltaTime, 0.0f);
    EXPECT_EQ(t.unscaledDeltaTime, 0.0f);
    EXPECT_EQ(t.time, 0.0);
    EXPECT_EQ(t.unscaledTime, 0.0);
    EXPECT_EQ(NoFixed(log), (Calls{"r:create", "r:show", "r:start", "r:tick"})) << "the frame still runs";
    // Checked on the raw log, since the comparison above filters fixed steps out and would hide
    // one.
    EXPECT_EQ(CountOf(log, "r:fixed"), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << capture.Dump();
    EXPECT_TRUE(capture.Contains("counts as 0")) << capture.Dump();

    w.RunFrame(0.02f);
    // Shows that the bad value left nothing behind: a NaN or infinity once added to the running
    // time would stay there in later frames.
    EXPECT_NEAR(w->time().time, 0.02, 1e-6);
    EXPECT_EQ(CountOf(log, "r:fixed"), 1u);
  }
}

// Notes deltaTime in its fixed steps and its Tick.
class DeltaProbe : public Component {
 public:
  // Held by the component itself, so it has to be read while the world still keeps the object
  // alive.
  Calls seen;
  void FixedTick() override { Note("fixed"); }
  void Tick() override { Note("tick"); }

 private:
  void Note(const char* where) {
    char buf[48];
    // Rounded to three decimals, so the expected values can be written as exact text without float
    // noise.
    std::snprintf(buf, sizeof buf, "%s %.3f", where, static_cast<double>(world().time().deltaTime));
    seen.push_back(buf);
  }
};

TEST(Frame, InsideAFixedStepDeltaTimeIsTheStepLength) {
  struct Case {
    float dt, timeScale;
    Calls seen;
  };
  // Scaling changes how many steps fit, not their length: 0.1 s at half speed is 0.05 s of game
  // time, so two steps of 0.020 and a tick of 0.050. A frame of 0.01 s is too short for any step.
  const Case cases[] = {
      {0.05f, 1.0f, {"fixed 0.020", "fixed 0.020", "tick 0.050"}},
      {0.1f, 0.5f, {"fixed 0.020", "fixed 0.020", "tick 0.050"}},  // 0.05 s of game time
      {0.01f, 1.0f, {"tick 0.010"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt) + " scale " + std::to_string(c.timeScale));
    TestWorld w;
    w->time().timeScale = c.timeScale;
    auto* probe = w->CreateObject("Probe")->AddComponent<DeltaProbe>();
    w.RunFrame(c.dt);
    EXPECT_EQ(probe->seen, c.seen);
    // The fixed steps replace deltaTime while they run; this checks that the frame's own scaled
    // value is back afterwards.
    EXPECT_FLOAT_EQ(w->time().deltaTime, c.dt * c.timeScale) << "the frame's delta after the frame";
  }
}

// ---------------------------------------------------------------- destruction

TEST(Destruction, DestroyMarksAndTheObjectStaysAChildUntilTheEndOfTheFrame) {
  TestWorld w;
  SceneObject* parent = w->CreateObject("Parent");
  SceneObject* child = w->CreateObject("Child", parent);
  Ref<SceneObject> held(child);

  w->Destroy(child);
  EXPECT_TRUE(child->IsMarkedForDestroy());
  EXPECT_EQ(parent->ChildCount(), 1u);
  EXPECT_EQ(w->FindObject("Parent/Child"), child);
  // Marking does not empty references; they read as absent only after the object is really
  // destroyed at the end of the frame.
  EXPECT_TRUE(held);

  w.RunFrame();
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_EQ(w->FindObject("Parent/Child"), nullptr);
  EXPECT_FALSE(held);
}

TEST(Destruction, HidesThenDestroysChildrenFirst) {
  Calls log;
  TestWorld w;
  SceneObject* parent = w->CreateObject("Parent");
  SceneObject* child = w->CreateObject("Child", parent);
  parent->AddComponent<Recorder>(&log, "parent");
  child->AddComponent<Recorder>(&log, "child");
  w.RunFrame();
  // Drops the create, show and start entries, so the comparison covers just the frame that
  // destroys.
  log.clear();

  w->Destroy(parent);
  w.RunFrame();
  // Marked objects still tick in their last frame. The whole subtree is hidden before any of it is
  // destroyed, so the hide entries do not alternate with the destroy ones.
  EXPECT_EQ(NoFixed(log),
            (Calls{"parent:tick", "child:tick", "child:hide", "parent:hide", "child:destroy", "parent:destroy"}));
}

TEST(Destruction, AHiddenObjectIsDestroyedWithoutHideAndANeverShownOneWithoutAnyStep) {
  Calls log;
  TestWorld w;
  SceneObject* wasShown = w->CreateObject("WasShown");
  wasShown->AddComponent<Recorder>(&log, "was");
  wasShown->SetActive(false);
  w->CreateObject("Never", nullptr, false)->AddComponent<Recorder>(&log, "never");
  // The hide entry from SetActive(false) goes here, so a second hide during destruction would be
  // noticed.
  log.clear();

  w->DestroyAtOnce(wasShown);
  // The lookup by name also finds hidden objects; if it returned null, the object would stay and
  // the check for empty roots would fail.
  w->DestroyAtOnce(w->FindObject("Never"));
  EXPECT_EQ(log, (Calls{"was:destroy"}));
  EXPECT_TRUE(w->Roots().empty());
}

TEST(Destruction, AHeldReferenceReadsAsAbsentOnceItsTargetIsDestroyed) {
  Calls log;
  TestWorld w;
  SceneObject* root = w->CreateObject("Root");
  SceneObject* child = w->CreateObject("Child", root);
  Ref<SceneObject> heldRoot(root);
  Ref<SceneObject> heldChild(child);
  Ref<Recorder> heldComponent(child->AddComponent<Recorder>(&log, "r"));

  ASSERT_TRUE(heldChild && heldComponent);
  EXPECT_EQ(heldChild.Get(), child);
  // Destroying the root takes the child and its component with it, without waiting for a frame.
  // The raw pointers dangle from here on; only the references may be asked.
  w->DestroyAtOnce(root);
  EXPECT_FALSE(heldRoot);
  EXPECT_FALSE(heldChild);
  EXPECT_FALSE(heldComponent.IsAlive());
  EXPECT_EQ(heldComponent.Get(), nullptr);
  // A reference that lost its target compares equal to one that was never set.
  EXPECT_TRUE(heldChild == Ref<SceneObject>());
}

// ---------------------------------------------------------------- the exception boundary

TEST(ExceptionBoundary, AnExceptionInTheCreationStepEndsThatStepOnly) {
  Calls log;
  TestWorld w;
  LogCapture capture;
  // Hidden while the components are added, so that both go through creation in the single
  // SetActive call and the failure of the first could affect the second.
  SceneObject* o = w->CreateObject("Broken", nullptr, false);
  o->AddComponent<Thrower>(&log, "OnCreate");
  o->AddComponent<Recorder>(&log, "next");
  o->SetActive(true);
  w.RunFrame();

  // Thrower is still shown after its failed creation. The log is unfiltered, so the default frame
  // length of RunFrame must stay too short for a fixed step.
  EXPECT_EQ(log, (Calls{"thrower:OnCreate", "thrower:show", "next:create", "next:show", "next:start", "next:tick"}));
  EXPECT_EQ(capture.Count(LogLevel::Exception), 1u) << capture.Dump();
  EXPECT_TRUE(capture.Contains("Exception in OnCreate (Broken")) << capture.Dump();
  EXPECT_TRUE(capture.Contains("broken OnCreate")) << capture.Dump();
}

TEST(ExceptionBoundary, AnExceptionInAFrameStepEndsThatCallOnlyAndTheFrameGoesOn) {
  for (const char* step : {"Start", "Tick", "FixedTick"}) {
    SCOPED_TRACE(step);
    Calls log;
    TestWorld w;
    LogCapture capture;
    SceneObject* o = w->CreateObject("Broken");
    o->AddComponent<Thrower>(&log, step);
    o->AddComponent<Recorder>(&log, "next");
    // A frame of 0.02 s holds exactly one fixed step, so two frames make FixedTick throw twice,
    // just as Tick does.
    w.RunFrames(2, 0.02f);

    EXPECT_EQ(CountOf(log, "next:tick"), 2u);
    // A Start that threw counts as done and is not tried again, while Tick and FixedTick are
    // called, and throw, in both frames.
    EXPECT_EQ(CountOf(log, std::string("thrower:") + step), std::string(step) == "Start" ? 1u : 2u);
    EXPECT_TRUE(capture.Contains(std::string("Exception in ") + step + " (Broken")) << capture.Dump();
  }
}

// ---------------------------------------------------------------- calls by name

struct Payload {
  int id = 0;
};

class Receiver : public Component {
 public:
  Calls got;
  // Ties each name to a member function. Send finds handlers by these strings, so they must match
  // the ones in the tests; the handlers can stay private because their addresses are taken inside
  // the class.
  Receiver() {
    Handle("OnPing", &Receiver::Ping);
    Handle("OnInt", &Receiver::Int);
    Handle("OnFloat", &Receiver::Float);
    Handle("OnBool", &Receiver::Bool);
    Handle("OnText", &Receiver::Text);
    Handle("OnPayload", &Receiver::Take);
    Handle("OnFail", &Receiver::Fail);
  }

 private:
  void Ping() { got.push_back("ping"); }
  void Int(int v) { got.push_back("int " + std::to_string(v)); }
  void Float(float v) { got.push_back("float " + std::to_string(v)); }
  void Bool(bool v) { got.push_back(v ? "bool true" : "bool false"); }
  void Text(const std::u16string& v) { got.push_back("text " + engine::text::ToUtf8(v)); }
  void Take(Payload p) { got.push_back("payload " + std::to_string(p.id)); }
  void Fail() { throw std::runtime_error("handler failed"); }
};

TEST(CallsByName, ReachTheHandlerWithItsArgument) {
  struct Case {
    const char* name;
    CallArg arg;
    const char* received;
  };
  // An empty argument is accepted by a handler that wants one: OnInt then receives 0. The text
  // case goes from UTF-16 to UTF-8 when logged, so U+00EB appears as the bytes C3 AB.
  const Case cases[] = {
      {"OnPing", {}, "ping"},
      {"OnInt", 7, "int 7"},
      {"OnInt", {}, "int 0"},
      {"OnFloat", 2.5f, "float 2.500000"},
      {"OnBool", true, "bool true"},
      {"OnText", std::u16string(u"Zo\u00eb"), "text Zo\xc3\xab"},
      {"OnPayload", std::any(Payload{42}), "payload 42"},
  };
  TestWorld w;
  LogCapture capture;
  auto* r = w->CreateObject("Target")->AddComponent<Receiver>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    // One receiver serves all cases, so its record is emptied to compare a single call at a time.
    r->got.clear();
    EXPECT_TRUE(r->sceneObject()->Send(c.name, c.arg));
    EXPECT_EQ(r->got, (Calls{c.received}));
  }
  EXPECT_TRUE(engine::Log::Entries().empty()) << capture.Dump();
}

TEST(CallsByName, AMissingHandlerIsAnErrorOnlyWhenAReceiverIsRequired) {
  TestWorld w;
  LogCapture capture;
  SceneObject* o = w->CreateObject("Target");
  o->AddComponent<Receiver>();

  // The last argument says whether a receiver is required. The result is false either way; only
  // the logged error differs.
  EXPECT_FALSE(o->Send("OnNothing", {}, false));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << capture.Dump();

  EXPECT_FALSE(o->Send("OnNothing", {}, true));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains("Send OnNothing has no receiver! (Target)")) << capture.Dump();
}

TEST(CallsByName, AHiddenObjectReceivesNothing) {
  TestWorld w;
  LogCapture capture;
  SceneObject* o = w->CreateObject("Target");
  auto* r = o->AddComponent<Receiver>();
  o->SetActive(false);
  EXPECT_FALSE(o->Send("OnPing", {}, false));
  EXPECT_TRUE(r->got.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(CallsByName, BroadcastReachesTheShownDescendantsAndEveryComponentOfEach) {
  TestWorld w;
  SceneObject* root = w->CreateObject("Root");
  auto* first = root->AddComponent<Receiver>();
  // Two components of the same type on one object: a broadcast that stopped at the first handler
  // it found would leave this one empty.
  auto* second = root->AddComponent<Receiver>();
  auto* shownChild = w->CreateObject("Shown", root)->AddComponent<Receiver>();
  auto* hiddenChild = w->CreateObject("Hidden", root, false)->AddComponent<Receiver>();

  EXPECT_TRUE(root->Broadcast("OnInt", 3));
  for (Receiver* r : {first, second, shownChild}) EXPECT_EQ(r->got, (Calls{"int 3"}));
  EXPECT_TRUE(hiddenChild->got.empty());
}

TEST(CallsByName, AFailingHandlerOrAWrongArgumentTypeIsContained) {
  TestWorld w;
  LogCapture capture;
  SceneObject* o = w->CreateObject("Target");
  auto* r = o->AddComponent<Receiver>();

  // Send reports that a handler was found, not that it succeeded, so it returns true although the
  // handler throws.
  EXPECT_TRUE(o->Send("OnFail"));
  EXPECT_TRUE(o->Send("OnInt", std::u16string(u"seven")));
  // The std::any holds an int where the handler takes a Payload. This is reported like a thrown
  // exception and the handler body does not run.
  EXPECT_TRUE(o->Send("OnPayload", std::any(7)));
  EXPECT_TRUE(r->got.empty());
  EXPECT_EQ(capture.Count(LogLevel::Exception), 3u) << capture.Dump();
  EXPECT_TRUE(capture.Contains("Exception in OnFail (Target")) << capture.Dump();
  EXPECT_TRUE(capture.Contains("call by name OnInt: argument of the wrong type")) << capture.Dump();

  o->Send("OnPing");
  EXPECT_EQ(r->got, (Calls{"ping"})) << "the receiver still works";
}

// ---------------------------------------------------------------- input and quit

class KeyProbe : public Component {
 public:
  Calls seen;
  void Tick() override {
    const engine::Input& in = world().input();
    // The closing bar gives an entry even for a frame without key activity, so the entries line up
    // one to one with the frames.
    seen.push_back(std::string(in.WasPressed(engine::KeyCode::F1) ? "down " : "") +
                   (in.IsHeld(engine::KeyCode::F1) ? "held " : "") + (in.WasReleased(engine::KeyCode::F1) ? "up" : "") +
                   "|");
  }
};

TEST(Input, KeysQueuedBetweenFramesAreSeenInTheNextFrameOnly) {
  TestWorld w;
  auto* probe = w->CreateObject("Probe")->AddComponent<KeyProbe>();
  // Both edges fall into one frame: the key reads as pressed and as released but not as held, and
  // the next frame sees nothing.
  w.PressKey(engine::KeyCode::F1);  // down and up in one frame
  w.RunFrames(2);
  w->input().QueueKeyDown(engine::KeyCode::F1);
  w.RunFrames(2);
  w->input().QueueKeyUp(engine::KeyCode::F1);
  w.RunFrames(2);
  EXPECT_EQ(probe->seen, (Calls{"down up|", "|", "down held |", "held |", "up|", "|"}));
}

TEST(Application, QuitSendsOnQuitToEveryComponentAtTheEndOfTheFrame) {
  Calls log;
  TestWorld w;
  w->CreateObject("Shown")->AddComponent<Recorder>(&log, "shown");
  SceneObject* hidden = w->CreateObject("Hidden");
  hidden->AddComponent<Recorder>(&log, "hidden");
  // Hidden objects get no ticks but are still told about the quit, which is why "hidden:quit" is
  // expected without a "hidden:tick".
  hidden->SetActive(false);
  w.RunFrame();
  log.clear();

  w->app().Quit();
  EXPECT_TRUE(w->app().IsQuitRequested());
  EXPECT_FALSE(w->app().HasQuit());
  EXPECT_TRUE(log.empty());
  // The request takes effect at the end of the first frame, after its tick. The second frame still
  // ticks, but must not send the quit step again.
  w.RunFrames(2);
  EXPECT_TRUE(w->app().HasQuit());
  EXPECT_EQ(NoFixed(log), (Calls{"shown:tick", "shown:quit", "hidden:quit", "shown:tick"}));
}

}  // namespace
