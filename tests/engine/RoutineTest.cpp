// Routines: when their steps run, what their waits count, and how they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::LogLevel;
using engine::Routine;
using engine::RoutineHandle;
using engine::World;
using kvt::test::LogCapture;
using kvt::test::Recorder;
using kvt::test::TestWorld;
using Calls = std::vector<std::string>;  // declared before the world: its teardown still records

// Routines need a component to own them. This one adds no callbacks, so the logs hold only what
// routines and recorders write.
class Host : public Component {};

// Tags an entry with the current frame number, which is still 0 until the first RunFrame; "r@1"
// means the step ran in the first frame.
std::string At(World* w, const std::string& what) { return what + "@" + std::to_string(w->time().frameCount); }

// Notes each step with the frame it ran in, for `frames` frame waits.
Routine Steps(World* w, Calls* log, std::string tag, int frames) {
  // This stands before the first co_await, so it runs as soon as the routine is started, without
  // waiting for a frame.
  log->push_back(At(w, tag + " first"));
  for (int i = 0; i < frames; ++i) {
    co_await engine::WaitFrame{};
    log->push_back(At(w, tag));
  }
}

size_t CountOf(const Calls& log, const std::string& entry) {
  return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

Host* MakeHost(TestWorld& w, const std::string& name = "Host") { return w->CreateObject(name)->AddComponent<Host>(); }

// ---------------------------------------------------------------- steps and waits

TEST(Routine, TheFirstStepRunsInsideTheStartCall) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  RoutineHandle h = host->StartRoutine(Steps(&w.world(), &log, "r", 2));
  EXPECT_EQ(log, (Calls{"r first@0"}));
  EXPECT_TRUE(h.IsRunning());
  w.RunFrames(3);
  // Two waits give steps in frames 1 and 2. The routine ends within frame 2, so the third frame
  // adds nothing.
  EXPECT_EQ(log, (Calls{"r first@0", "r@1", "r@2"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(w->RoutineCount(), 0u);
}

TEST(Routine, RoutinesResumeAfterEveryTickInStartOrder) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  host->sceneObject()->AddComponent<Recorder>(&log, "r");
  host->StartRoutine(Steps(&w.world(), &log, "a", 1));
  host->StartRoutine(Steps(&w.world(), &log, "b", 1));
  w.RunFrame();
  // Create and show are recorded during AddComponent, but start waits for the first frame. Within
  // that frame the order is start, tick, then the routines, in the order they were started.
  EXPECT_EQ(log, (Calls{"r:create", "r:show", "a first@0", "b first@0", "r:start", "r:tick", "a@1", "b@1"}));
}

// Writes the frame number only once the wait is over, so a caller's initial -1 means the routine
// is still waiting.
Routine WaitThenNote(bool realtime, float seconds, World* w, int64_t* resumedAt) {
  if (realtime) {
    co_await engine::WaitUnscaledSeconds{seconds};
  } else {
    co_await engine::WaitSeconds{seconds};
  }
  *resumedAt = w->time().frameCount;
}

TEST(Routine, WaitingSecondsSumsTheFrameTimes) {
  struct Case {
    bool realtime;
    float seconds, dt, timeScale;
    int64_t resumedAt;  // frame number
  };
  // Worked rows: at dt 0.1 and scale 0.5 a game-time wait gains 0.05 a frame, so 0.5 s takes 10
  // frames, while the unscaled wait takes 5 even at scale 0. For 0.25 s the sum is 0.2 after two
  // frames and 0.3 after three, so it resumes in frame 3. A wait of zero seconds still costs one
  // frame.
  const Case cases[] = {
      {false, 0.5f, 0.1f, 1.0f, 5},        {false, 1.0f, 1.0f / 60, 1.0f, 60}, {false, 0.25f, 0.1f, 1.0f, 3},
      {false, 0.5f, 0.1f, 0.5f, 10},       {true, 0.5f, 0.1f, 0.5f, 5},        {true, 0.5f, 0.1f, 0.0f, 5},
      {false, 0.0f, 0.1f, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.realtime ? "realtime " : "game time ") + std::to_string(c.seconds) + " s at dt " +
                 std::to_string(c.dt) + " scale " + std::to_string(c.timeScale));
    TestWorld w;
    w->time().timeScale = c.timeScale;
    int64_t resumedAt = -1;
    MakeHost(w)->StartRoutine(WaitThenNote(c.realtime, c.seconds, &w.world(), &resumedAt));
    // Stops one frame short of the expected one to catch an early resume. For the zero-second row
    // this runs no frames, which proves the wait doesn't finish inside the start call.
    w.RunFrames(static_cast<int>(c.resumedAt) - 1, c.dt);
    EXPECT_EQ(resumedAt, -1) << "resumed too early";
    w.RunFrame(c.dt);
    EXPECT_EQ(resumedAt, c.resumedAt);
  }
}

TEST(Routine, WaitingSecondsCountsFromTheFrameAfterTheWaitBegan) {
  TestWorld w;
  Host* host = MakeHost(w);
  w.RunFrames(3, 0.1f);
  int64_t resumedAt = -1;
  host->StartRoutine(WaitThenNote(false, 0.2f, &w.world(), &resumedAt));
  w.RunFrames(2, 0.1f);
  // The three frames before the start don't count towards the wait: 0.1 s is added in frame 4 and
  // again in frame 5, which reaches 0.2 s.
  EXPECT_EQ(resumedAt, 5);
}

Routine WaitForCondition(bool until, bool* flag, World* w, int64_t* resumedAt) {
  // The two predicates are opposites, so both kinds of wait should end on the same change of the
  // flag. They read it through a pointer and so see a value set after the routine started.
  auto set = [flag] { return *flag; };
  auto unset = [flag] { return !*flag; };
  if (until) {
    co_await engine::WaitUntil{set};
  } else {
    co_await engine::WaitWhile{unset};
  }
  *resumedAt = w->time().frameCount;
}

TEST(Routine, WaitUntilAndWaitWhileResumeInTheFirstFrameTheConditionAllows) {
  for (bool until : {true, false}) {
    SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
    TestWorld w;
    bool flag = false;
    int64_t resumedAt = -1;
    MakeHost(w)->StartRoutine(WaitForCondition(until, &flag, &w.world(), &resumedAt));
    w.RunFrames(3);
    EXPECT_EQ(resumedAt, -1);
    // Set between frames 3 and 4, so frame 4 is the first in which the condition can be seen to
    // hold.
    flag = true;
    w.RunFrame();
    EXPECT_EQ(resumedAt, 4);
  }
}

Routine WaitForDestruction(engine::Ref<SceneObject> target, World* w, int64_t* resumedAt) {
  // The lambda holds its own Ref, which tests false once the target is destroyed. A raw pointer
  // would never turn null by itself.
  auto gone = [target] { return !target; };
  co_await engine::WaitUntil{gone};
  *resumedAt = w->time().frameCount;
}

TEST(Routine, WaitUntilANamedConditionHoldingAReferenceSeesItsTargetDestroyed) {
  TestWorld w;
  SceneObject* target = w->CreateObject("Target");
  int64_t resumedAt = -1;
  MakeHost(w)->StartRoutine(WaitForDestruction(target, &w.world(), &resumedAt));
  w.RunFrames(2);
  w->Destroy(target);
  w.RunFrame();  // destroyed at the end of frame 3, after the routines ran
  EXPECT_EQ(resumedAt, -1);
  w.RunFrame();
  EXPECT_EQ(resumedAt, 4);
}

Routine Outer(Host* host, World* w, Calls* log) {
  // Starting the inner routine runs its first step here, before the outer one begins to wait,
  // hence "inner first@0" in the log.
  RoutineHandle inner = host->StartRoutine(Steps(w, log, "inner", 2));
  co_await engine::WaitRoutine{inner};
  log->push_back(At(w, "outer"));
}

TEST(Routine, WaitRoutineResumesInThePhaseTheOtherRoutineEnds) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  host->StartRoutine(Outer(host, &w.world(), &log));
  w.RunFrames(3);
  // The outer routine resumes in frame 2, the same frame in which the inner one ends, with no
  // extra frame between them.
  EXPECT_EQ(log, (Calls{"inner first@0", "inner@1", "inner@2", "outer@2"}));
}

Routine AwaitHandle(RoutineHandle other, World* w, Calls* log) {
  co_await engine::WaitRoutine{other};
  log->push_back(At(w, "waiter"));
}

TEST(Routine, WaitRoutineResumesWhenTheOtherRoutineIsStopped) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  // With 100 waits this routine can't finish within the test, so only the stop by name can release
  // the waiter.
  RoutineHandle slow = host->StartRoutine(Steps(&w.world(), &log, "slow", 100), "Slow");
  host->StartRoutine(AwaitHandle(slow, &w.world(), &log));
  w.RunFrame();
  host->StopRoutine("Slow");
  w.RunFrame();
  // The stop falls between the two frames: slow has no entry for frame 2, and the waiter resumes
  // in that frame's routine phase.
  EXPECT_EQ(log, (Calls{"slow first@0", "slow@1", "waiter@2"}));
}

// ---------------------------------------------------------------- how routines end

TEST(Routine, StopByNameEndsOnlyThatNameOnThatHost) {
  Calls log;
  TestWorld w;
  Host* a = MakeHost(w, "A");
  Host* b = MakeHost(w, "B");
  RoutineHandle aBlink = a->StartRoutine(Steps(&w.world(), &log, "a blink", 10), "Blink");
  // Two routines may share a name on one host, and a single StopRoutine call must end both.
  RoutineHandle aBlink2 = a->StartRoutine(Steps(&w.world(), &log, "a blink 2", 10), "Blink");
  RoutineHandle aMove = a->StartRoutine(Steps(&w.world(), &log, "a move", 10), "Move");
  RoutineHandle bBlink = b->StartRoutine(Steps(&w.world(), &log, "b blink", 10), "Blink");

  a->StopRoutine("Blink");
  EXPECT_FALSE(aBlink.IsRunning());
  EXPECT_FALSE(aBlink2.IsRunning());
  EXPECT_TRUE(aMove.IsRunning());
  EXPECT_TRUE(bBlink.IsRunning());

  a->StopAllRoutines();
  EXPECT_FALSE(aMove.IsRunning());
  EXPECT_TRUE(bBlink.IsRunning());
  // Drops the first-step entries written by the four start calls, leaving only what frame 1 adds.
  log.clear();
  w.RunFrame();
  EXPECT_EQ(log, (Calls{"b blink@1"}));
}

TEST(Routine, HidingTheHostsObjectEndsItsRoutinesButDisablingTheComponentDoesNot) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  RoutineHandle h = host->StartRoutine(Steps(&w.world(), &log, "r", 10));
  // A disabled component's routines go on stepping; the entry for frame 1 below proves it.
  host->SetEnabled(false);
  w.RunFrame();
  EXPECT_TRUE(h.IsRunning());
  EXPECT_EQ(log.back(), "r@1");

  host->sceneObject()->SetActive(false);  // the component is still disabled
  EXPECT_FALSE(h.IsRunning());
  host->sceneObject()->SetActive(true);
  host->SetEnabled(true);
  w.RunFrame();
  // Showing the object and enabling the component again doesn't revive the ended routine, so no
  // entry follows frame 1.
  EXPECT_EQ(log, (Calls{"r first@0", "r@1"}));
}

TEST(Routine, HidingAnAncestorOrDestroyingTheHostEndsItsRoutines) {
  Calls log;
  TestWorld w;
  SceneObject* root = w->CreateObject("Root");
  Host* inner = w->CreateObject("Inner", root)->AddComponent<Host>();
  Host* doomed = MakeHost(w, "Doomed");
  RoutineHandle byAncestor = inner->StartRoutine(Steps(&w.world(), &log, "inner", 10));
  RoutineHandle byDestroy = doomed->StartRoutine(Steps(&w.world(), &log, "doomed", 10));

  // Hiding the root ends the routine on its descendant at once, whereas Destroy only marks its
  // object until the frame ends. Both effects are checked before a frame runs.
  root->SetActive(false);
  w->Destroy(doomed->sceneObject());
  EXPECT_FALSE(byAncestor.IsRunning());
  EXPECT_TRUE(byDestroy.IsRunning()) << "a marked object lives until the end of the frame";
  w.RunFrame();
  EXPECT_FALSE(byDestroy.IsRunning());
  w.RunFrame();
  // The marked object still gets its routine step in frame 1, because destruction comes after the
  // routines. The hidden one gets none.
  EXPECT_EQ(log, (Calls{"inner first@0", "doomed first@0", "doomed@1"}));
}

TEST(Routine, StartsOnADisabledHostButNotOnAHostWhoseObjectIsHidden) {
  Calls log;
  TestWorld w;
  LogCapture capture;
  Host* disabled = MakeHost(w, "Disabled");
  disabled->SetEnabled(false);
  EXPECT_TRUE(disabled->StartRoutine(Steps(&w.world(), &log, "disabled", 1)).IsRunning());

  SceneObject* o = w->CreateObject("Off", nullptr, false);
  Host* host = o->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Steps(&w.world(), &log, "r", 1), "Blink");
  // The refused routine doesn't run even its first step: there is no "r first@0", only the entry
  // from the disabled but shown host.
  EXPECT_EQ(log, (Calls{"disabled first@0"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(capture.Contains("Routine Blink couldn't be started because its host is not shown (Off)"))
      << capture.Dump();
}

Routine StopsItself(Host* host, Calls* log) {
  log->push_back("begin");
  co_await engine::WaitFrame{};
  // The routine is executing when it stops itself, and C++ allows a coroutine to be destroyed only
  // while it is suspended. The stop can therefore take hold no sooner than the next co_await.
  host->StopRoutine("Self");
  log->push_back("after stop");  // the step runs on to its next wait
  co_await engine::WaitFrame{};
  log->push_back("never");
}

Routine HidesItsHost(Host* host, Calls* log) {
  co_await engine::WaitFrame{};
  // The recorder on the same object logs its hide inside this call, so "hider:hide" comes before
  // "after hide".
  host->sceneObject()->SetActive(false);
  log->push_back("after hide");
  co_await engine::WaitFrame{};
  log->push_back("never");
}

TEST(Routine, ARoutineThatStopsItselfOrHidesItsHostEndsAtItsNextWait) {
  Calls log;
  TestWorld w;
  Host* selfStopping = MakeHost(w, "Stopper");
  Host* selfHiding = MakeHost(w, "Hider");
  selfHiding->sceneObject()->AddComponent<Recorder>(&log, "hider");
  RoutineHandle stopper = selfStopping->StartRoutine(StopsItself(selfStopping, &log), "Self");
  RoutineHandle hider = selfHiding->StartRoutine(HidesItsHost(selfHiding, &log));
  // Discards "begin" and the recorder's create and show entries, so the next comparison covers
  // frame 1 alone.
  log.clear();

  w.RunFrame();
  EXPECT_EQ(log, (Calls{"hider:start", "hider:tick", "after stop", "hider:hide", "after hide"}));
  // Both handles report the end within the frame of the stop, once the step has reached its second
  // wait; no further frame is needed.
  EXPECT_FALSE(stopper.IsRunning());
  EXPECT_FALSE(hider.IsRunning());
  w.RunFrames(2);
  EXPECT_EQ(CountOf(log, "never"), 0u);
  EXPECT_EQ(w->RoutineCount(), 0u);
}

Routine DestroysItsHostAtOnce(Host* host, Calls* log) {
  co_await engine::WaitFrame{};
  host->world().DestroyAtOnce(host->sceneObject());    // deferred to the end of this frame
  log->push_back("after destroy");
  co_await engine::WaitFrame{};
  log->push_back("never");
}

TEST(Routine, ARoutineThatDestroysItsHostAtOnceEndsAtItsNextWait) {
  Calls log;
  TestWorld w;
  Host* host = MakeHost(w);
  RoutineHandle h = host->StartRoutine(DestroysItsHostAtOnce(host, &log));
  w.RunFrames(3);
  // Three frames would have been enough to reach "never" if the routine had outlived its host.
  EXPECT_EQ(log, (Calls{"after destroy"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(w->Roots().empty());
}

Routine Throws(World* w, Calls* log, int atFrame) {
  while (w->time().frameCount < atFrame) co_await engine::WaitFrame{};
  // With atFrame 0 the loop above never waits, so the throw happens inside StartRoutine. With 2
  // the routine waits through frames 0 and 1 and throws in frame 2.
  log->push_back(At(w, "throwing"));
  throw std::runtime_error("routine failed");
}

TEST(Routine, AnExceptionInAStepEndsThatRoutineOnly) {
  for (int atFrame : {0, 2}) {  // the first step, inside the start call; a later one
    SCOPED_TRACE(atFrame);
    Calls log;
    TestWorld w;
    LogCapture capture;
    Host* host = MakeHost(w);
    // For atFrame 0 the exception must not escape this call, or the test would fail before
    // starting the second routine.
    RoutineHandle failing = host->StartRoutine(Throws(&w.world(), &log, atFrame), "Failing");
    RoutineHandle other = host->StartRoutine(Steps(&w.world(), &log, "other", 3));
    w.RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    // This routine started after the failing one and steps behind it, so its last entry shows that
    // the failure did not cut the frame's remaining routines short.
    EXPECT_EQ(CountOf(log, "other@3"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u) << capture.Dump();
    EXPECT_TRUE(capture.Contains("Exception in routine Failing (Host")) << capture.Dump();
    EXPECT_TRUE(capture.Contains("routine failed")) << capture.Dump();
  }
}

Routine WaitOnFailingCondition(Calls* log) {
  // The return type must be spelled out: a lambda whose body only throws would be deduced as
  // returning void, not bool.
  auto fails = []() -> bool { throw std::runtime_error("condition failed"); };
  co_await engine::WaitUntil{fails};
  log->push_back("never");
}

TEST(Routine, AConditionThatThrowsEndsItsRoutineWithOneLogEntry) {
  Calls log;
  TestWorld w;
  LogCapture capture;
  RoutineHandle h = MakeHost(w)->StartRoutine(WaitOnFailingCondition(&log), "Waiting");
  // Running several frames shows that the failing condition isn't evaluated again after its first
  // throw; otherwise there would be more than one log entry.
  w.RunFrames(5);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(capture.Count(LogLevel::Exception), 1u) << capture.Dump();
  EXPECT_TRUE(capture.Contains("condition failed")) << capture.Dump();
}

}  // namespace
