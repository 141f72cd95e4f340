// Destroying an object at once from inside its own callbacks: the destroy waits for the end of
// the frame, with a warning, and a failing callback is still named after its object.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/InputRouter.h"
#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::LogLevel;
using engine::Ref;
using engine::Routine;
using kvt::test::LogCapture;
using kvt::test::TestWorld;
using Calls = std::vector<std::string>;  // declared before the world: its teardown still records

enum class Victim { Self, Parent };

// From the named step, destroys its own object or its parent at once, notes whether it is still
// alive afterwards (through a reference, never through `this`), and may then throw.
class Destroyer : public Component {
 public:
  Destroyer(Calls* log, std::string step, Victim victim, bool thenThrow = false)
      : log_(log), step_(std::move(step)), victim_(victim), thenThrow_(thenThrow) {
    // The handlers are registered by name, so Send("OnPing") and a tap reach the same Act as the
    // lifecycle callbacks.
    Handle("OnPing", &Destroyer::Ping);
    Handle("OnClick", &Destroyer::Click);
  }
  void OnCreate() override { Act("OnCreate"); }
  void OnShow() override { Act("OnShow"); }
  void Start() override { Act("Start"); }
  void Tick() override { Act("Tick"); }
  void FixedTick() override { Act("FixedTick"); }
  void OnHide() override { Act("OnHide"); }
  // This is recorded whatever the chosen step is, so the number of "destroy" entries shows how
  // often the component was really destroyed.
  void OnDestroy() override { log_->push_back("destroy"); }

  // A routine whose first frame wait is followed by the step "routine".
  Routine Doomed() {
    // The wait puts the next line into a later resumption by the world, so the destroy happens
    // inside a routine step and not inside the code that started it.
    co_await engine::WaitFrame{};
    Act("routine");
  }

 private:
  void Ping() { Act("OnPing"); }
  void Click() { Act("OnClick"); }
  void Act(const std::string& step) {
    if (step != step_) return;
    // Cleared before the destroy call, because destroying can run OnHide again. The second run
    // finds no matching step and returns, which keeps the log at one "alive" entry.
    step_.clear();  // once
    // What is needed after the destroy call is copied to locals first. If the object were gone,
    // reading log_ or thenThrow_ would touch freed memory, while the reference simply turns null.
    Ref<Component> self(this);
    const bool thenThrow = thenThrow_;
    Calls* log = log_;
    world().DestroyAtOnce(victim_ == Victim::Self ? sceneObject() : sceneObject()->parent());
    log->push_back(self ? "alive after the destroy call" : "gone after the destroy call");
    if (thenThrow) throw std::runtime_error("failed after the destroy call");
  }

  Calls* log_;
  std::string step_;
  Victim victim_;
  bool thenThrow_;
};

// Plain pointers to objects the world owns. They are good until a frame or an immediate destroy
// removes the objects, so the tests take a Ref before that.
struct Scene {
  SceneObject* parent;
  SceneObject* child;
  Destroyer* destroyer;
};

// Builds Parent/Child with the Destroyer on the child. The HitBox is what lets a tap reach it.
// With the step OnCreate the destroy is asked for while the scene is being set up, and the
// returned pointers stay usable because the removal waits for the end of the frame.
Scene MakeScene(TestWorld& w, Calls* log, const std::string& step, Victim victim, bool thenThrow = false) {
  SceneObject* parent = w->CreateObject("Parent");
  SceneObject* child = w->CreateObject("Child", parent);
  child->AddComponent<engine::ui::HitBox>();
  auto* d = child->AddComponent<Destroyer>(log, step, victim, thenThrow);
  return {parent, child, d};
}

const char* VictimPath(Victim v) { return v == Victim::Self ? "Parent/Child" : "Parent"; }

// ---------------------------------------------------------------- OnHide

TEST(DestroyInCallback, AnOnHideThatDestroysItsObjectAtOnceWhileHiddenWaitsForTheEndOfTheFrame) {
  struct Case {
    Victim victim;
    bool hideParent;  // hide the parent, else the child itself
  };
  // Hiding the parent also hides the child, so the child's OnHide runs in all four cases, and the
  // object to destroy may be the hidden one, its parent or its child.
  const Case cases[] = {
      {Victim::Self, false},
      {Victim::Self, true},
      {Victim::Parent, false},
      {Victim::Parent, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(VictimPath(c.victim)) + (c.hideParent ? ", hiding the parent" : ", hiding the child"));
    Calls log;
    TestWorld w;
    LogCapture capture;
    Scene s = MakeScene(w, &log, "OnHide", c.victim);
    // The references are taken before the hide, since they are the means of asking later whether
    // the objects still exist.
    Ref<SceneObject> parent(s.parent), child(s.child);

    (c.hideParent ? s.parent : s.child)->SetActive(false);
    EXPECT_EQ(log, (Calls{"alive after the destroy call"}));
    ASSERT_TRUE(parent && child) << "still in the tree until the end of the frame";
    EXPECT_TRUE((c.victim == Victim::Self ? s.child : s.parent)->IsMarkedForDestroy());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << capture.Dump();
    // With the parent as victim the warning names Parent, although the callback belongs to its
    // child. An object counts as busy while something below it is running a callback.
    EXPECT_TRUE(capture.Contains(std::string("DestroyAtOnce: ") + VictimPath(c.victim) + " is running a callback"))
        << capture.Dump();

    w.RunFrame();
    EXPECT_FALSE(child);
    // Destroying the child leaves the parent in place; destroying the parent takes the child
    // along.
    EXPECT_EQ(static_cast<bool>(parent), c.victim == Victim::Self);
    EXPECT_EQ(log, (Calls{"alive after the destroy call", "destroy"}));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 0u) << capture.Dump();
  }
}

TEST(DestroyInCallback, AnOnHideThatDestroysItsObjectAtOnceWhileItIsBeingDestroyedDestroysItOnce) {
  for (bool atOnce : {false, true}) {
    for (Victim victim : {Victim::Self, Victim::Parent}) {
      SCOPED_TRACE(std::string(VictimPath(victim)) + (atOnce ? ", parent destroyed at once" : ", parent marked"));
      Calls log;
      TestWorld w;
      LogCapture capture;
      Scene s = MakeScene(w, &log, "OnHide", victim);
      Ref<SceneObject> parent(s.parent);

      // Destroying at once completes within the call, while marking needs a frame. Either way the
      // child's OnHide asks for a destroy in the middle of a destruction already under way.
      if (atOnce) {
        w->DestroyAtOnce(s.parent);
      } else {
        w->Destroy(s.parent);
        w.RunFrame();
      }
      EXPECT_FALSE(parent);
      // A single "destroy" shows that the nested request did not start a second destruction.
      EXPECT_EQ(log, (Calls{"alive after the destroy call", "destroy"}));
      EXPECT_TRUE(capture.Contains(std::string("DestroyAtOnce: ") + VictimPath(victim))) << capture.Dump();
      // One more frame lets any request left waiting take effect. It must find nothing to do and
      // leave no root behind.
      w.RunFrame();
      EXPECT_TRUE(w->Roots().empty());
    }
  }
}

// ---------------------------------------------------------------- destroy, then throw

TEST(DestroyInCallback, ACallbackThatDestroysItsObjectAtOnceAndThrowsIsNamedAfterTheObject) {
  struct Case {
    const char* step;
    const char* logged;  // the callback's name in the exception line
  };
  const Case cases[] = {
      {"OnCreate", "OnCreate"}, {"OnShow", "OnShow"}, {"Start", "Start"},     {"Tick", "Tick"},
      {"FixedTick", "FixedTick"}, {"routine", "routine Doomed"}, {"OnPing", "OnPing"}, {"OnClick", "OnClick"},
      {"OnHide", "OnHide"},
  };
  // Nine steps with two victims make eighteen runs, each with a new world and log, so a destroy in
  // one run cannot affect the next.
  for (Victim victim : {Victim::Self, Victim::Parent}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.step) + ", destroying " + VictimPath(victim));
      Calls log;
      TestWorld w;
      LogCapture capture;
      Scene s = MakeScene(w, &log, c.step, victim, true);
      Ref<SceneObject> child(s.child);
      // The name given here is what the exception line shows as "routine Doomed". The routine is
      // started in each run but does something only when the step is "routine".
      s.destroyer->StartRoutine(s.destroyer->Doomed(), "Doomed");
      // Each step in turn, until the one that destroys: a frame with one fixed step, a call by
      // name, a touch, hiding.
      w.RunFrame(0.02f);
      // The reference is checked before each further step, because a destroy during the frame
      // above has removed the child by now. After a destroy in OnPing the child is just marked: it
      // still exists, and the tap below must still reach it.
      if (child) child->Send("OnPing");
      if (child) {
        EXPECT_TRUE(engine::ui::InputRouter::TapNow(child.Get()));
      }
      if (child) child->SetActive(false);
      // OnPing, OnClick and OnHide run outside a frame, so their delayed destroys need this one to
      // take effect.
      w.RunFrame();

      EXPECT_EQ(capture.Count(LogLevel::Exception), 1u) << capture.Dump();
      // The path must be complete even though the object was already marked when the exception was
      // thrown. The text is checked in two pieces, which leaves open what stands between the path
      // and the end of the type name.
      EXPECT_TRUE(capture.Contains(std::string("Exception in ") + c.logged + " (Parent/Child ")) << capture.Dump();
      EXPECT_TRUE(capture.Contains("Destroyer): failed after the destroy call")) << capture.Dump();
      EXPECT_FALSE(child);
      EXPECT_EQ(log, (Calls{"alive after the destroy call", "destroy"}));
    }
  }
}

// Renames its object, then throws: the report names the object as it was when the call began.
class Renamer : public Component {
 public:
  void Tick() override {
    sceneObject()->SetName("Renamed");
    throw std::runtime_error("failed after renaming");
  }
};

TEST(DestroyInCallback, TheExceptionLineNamesTheObjectAsItWasWhenTheCallbackBegan) {
  TestWorld w;
  LogCapture capture;
  w->CreateObject("Original")->AddComponent<Renamer>();
  // A single frame is run on purpose: in a second one the callback would begin under the new name,
  // and the line could rightly say "Renamed".
  w.RunFrame();
  EXPECT_TRUE(capture.Contains("Exception in Tick (Original ")) << capture.Dump();
  EXPECT_FALSE(capture.Contains("Renamed")) << capture.Dump();
}

class TickThrower : public Component {
 public:
  void Tick() override { throw std::runtime_error("tick failed"); }
};

TEST(DestroyInCallback, AnExceptionLineKeepsTheEndOfAVeryLongPath) {
  TestWorld w;
  LogCapture capture;
  std::string path;
  SceneObject* parent = nullptr;
  for (int i = 0; i < 10; ++i) {  // ten names of 30 characters: a path of 309
    // "Level", one digit and 24 times x make 30 characters. Ten names with nine slashes between
    // them give 10 * 30 + 9 = 309.
    std::string name = "Level" + std::to_string(i) + std::string(24, 'x');
    parent = w->CreateObject(name, parent);
    path += (i ? "/" : "") + name;
  }
  ASSERT_EQ(path.size(), 309u);
  parent->AddComponent<TickThrower>();
  w.RunFrame();
  // The line keeps the last 160 characters behind three dots, so the cut starts at 309 - 160 =
  // 149. The end is the useful part, as it holds the name of the object itself.
  EXPECT_TRUE(capture.Contains("Exception in Tick (..." + path.substr(309 - 160) + " ")) << capture.Dump();
}

// ---------------------------------------------------------------- what stays immediate

// From its Tick, destroys the object `target` at once and notes whether it is gone.
class OtherDestroyer : public Component {
 public:
  OtherDestroyer(Calls* log, SceneObject* target) : log_(log), target_(target) {}
  void Tick() override {
    // After the first tick the reference is null, so later ticks neither destroy nor record again.
    if (!target_) return;
    world().DestroyAtOnce(target_.Get());
    log_->push_back(target_ ? "other alive" : "other gone");
  }

 private:
  Calls* log_;
  Ref<SceneObject> target_;
};

TEST(DestroyInCallback, DestroyingAnotherObjectAtOnceFromACallbackStaysImmediate) {
  Calls log;
  TestWorld w;
  LogCapture capture;
  SceneObject* root = w->CreateObject("Root");
  SceneObject* sibling = w->CreateObject("Sibling", root);
  // The sibling is neither the acting object nor above it, so no callback is running in it and
  // nothing has to wait. Destroying Root from here would be a different case, since Actor lies
  // below it.
  w->CreateObject("Actor", root)->AddComponent<OtherDestroyer>(&log, sibling);
  w.RunFrame();
  EXPECT_EQ(log, (Calls{"other gone"}));
  // The one child left is Actor, which shows that the sibling has left the tree and not merely
  // been marked.
  EXPECT_EQ(root->ChildCount(), 1u);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u) << capture.Dump();
}

// Its Tick sends "OnPing" to `peer`, whose handler destroys this object at once.
class Pinger : public Component {
 public:
  Pinger(Calls* log, SceneObject* peer) : log_(log), peer_(peer) {}
  void Tick() override {
    SceneObject* peer = peer_.Get();
    if (!peer) return;
    // Reset before the send, so the message goes out once even if the pinger ticks again.
    peer_.Reset();  // once
    // As in Destroyer, the reference and the log pointer are taken beforehand, because the peer's
    // handler asks for this very object to be destroyed during the send.
    Ref<Component> self(this);
    Calls* log = log_;
    peer->Send("OnPing");
    log->push_back(self ? "pinger alive after the call" : "pinger gone after the call");
  }

 private:
  Calls* log_;
  Ref<SceneObject> peer_;
};

class PingTarget : public Component {
 public:
  explicit PingTarget(SceneObject* victim) : victim_(victim) { Handle("OnPing", &PingTarget::Ping); }

 private:
  // The victim is not the handler's own object but the one whose Tick is waiting for this call to
  // return.
  void Ping() { world().DestroyAtOnce(victim_.Get()); }
  Ref<SceneObject> victim_;
};

TEST(DestroyInCallback, AnObjectWhoseCallbackCalledIntoAnotherIsDestroyedAtTheEndOfTheFrame) {
  Calls log;
  TestWorld w;
  LogCapture capture;
  SceneObject* pinger = w->CreateObject("Pinger");
  SceneObject* peer = w->CreateObject("Peer");
  // Both objects exist before their components are added, because each component refers to the
  // other object.
  peer->AddComponent<PingTarget>(pinger);
  pinger->AddComponent<Pinger>(&log, peer);
  Ref<SceneObject> held(pinger);

  w.RunFrame();
  // The innermost callback belongs to Peer, but Pinger's Tick is still unfinished further up the
  // call chain. The destroy must therefore wait for the whole chain, not just for the callback
  // that asked for it.
  EXPECT_EQ(log, (Calls{"pinger alive after the call"}));
  EXPECT_FALSE(held);
  EXPECT_TRUE(capture.Contains("DestroyAtOnce: Pinger is running a callback")) << capture.Dump();
}

}  // namespace
