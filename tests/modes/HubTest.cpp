// The match hub: the first tap selects a mode, the second enters it; level and season locks.
#include <gtest/gtest.h>

#include <functional>

#include "modes/KVTPanelMatch.h"
#include "modes/ModesFixture.h"

namespace kvt::test {
namespace {

// Taps the mode buttons of the match hub and checks selection, description text, lock marks and
// the panel that opens. OpenHub reaches the hub by way of home, since home's replies set the
// season locks that the hub reads. Btn and Shown look up a button and its marks by name, so the
// tests depend on the names in the scene.
class Hub : public ModesFixture {
 protected:
  KVTPanelMatch* hub() { return pm()->GetPanel<KVTPanelMatch>(eKVTPanel::Match); }
  engine::SceneObject* Btn(const char* name) { return hub()->sceneObject()->Find(std::string("Menu/") + name); }
  bool Shown(const char* button, const char* child) {
    // The button itself must exist, while a missing child simply counts as not shown.
    engine::SceneObject* o = Btn(button)->FindChild(child);
    return o && o->IsShown();
  }
  // `atHome` runs once home has been shown and its entry replies (which set the season locks)
  // have been handled.
  void OpenHub(const std::function<void()>& atHome = {}) {
    if (pm()->GetCurPanel() != eKVTPanel::Home) {
      pm()->SetCurPanel(eKVTPanel::Home);
      tw.RunFrames(2);
    }
    if (atHome) {
      // The replies have to be in before the callback runs, or a late one would overwrite the
      // locks it sets.
      ASSERT_TRUE(RunUntilIdle());
      atHome();
    }
    pm()->SetCurPanel(eKVTPanel::Match);
    tw.RunFrames(3);
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Match);
  }
  std::u16string Desc(int key) { return dm()->GetString(u"match", engine::text::Format(u"desc{0}", key)); }
};

TEST_F(Hub, FirstTapSelectsSecondEnters) {
  Ready(50, 50, 40);
  OpenHub();
  EXPECT_EQ(hub()->m_lblContent->text, Desc(0));
  TapObj(Btn("btnArcade"));
  EXPECT_EQ(hub()->curSelected, 0);
  // Description 0 belongs to "nothing selected", so mode n shows text n + 1: arcade is mode 0 with
  // text 1, infinity is mode 5 with text 6.
  EXPECT_EQ(hub()->m_lblContent->text, Desc(1));
  EXPECT_TRUE(Shown("btnArcade", "sprGuidLine"));
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Match);
  // A tap on a different button only moves the selection. Entering needs a second tap on the same
  // one, so the screen must not change here.
  TapObj(Btn("btnInfinity"));
  EXPECT_EQ(hub()->m_lblContent->text, Desc(6));
  EXPECT_FALSE(Shown("btnArcade", "sprGuidLine"));
  EXPECT_TRUE(Shown("btnInfinity", "sprGuidLine"));
  TapObj(Btn("btnInfinity"));
  tw.RunFrames(2);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchInfinity) << testing::PrintToString(Toasts()) << hub()->m_bLock[5];
}

TEST_F(Hub, LevelAndSeasonLocks) {
  struct Case {
    const char* button;
    int level;
    bool seasonLock;
    eKVTPanel entered;      // None: stays on the hub
    std::string toast;      // empty: none
    bool newSeasonShown;
  };
  Ready(50, 50, 4);
  const std::string lv5 = Utf8(engine::text::Format(ClientMsg(u"limitLv"), 5));
  const std::string lv30 = Utf8(engine::text::Format(ClientMsg(u"limitLv"), 30));
  const Case cases[] = {
      {"btnWorld", 4, false, eKVTPanel::None, lv5, false},
      {"btnWorld", 5, true, eKVTPanel::None, "", true},
      {"btnWorld", 5, false, eKVTPanel::MatchWorldRaking, "", false},
      {"btnInfinity", 29, false, eKVTPanel::None, lv30, false},
      {"btnInfinity", 30, true, eKVTPanel::None, "", true},
      {"btnInfinity", 30, false, eKVTPanel::MatchInfinity, "", false},
      {"btnAMatch", 1, false, eKVTPanel::MatchAMatch, "", false},
      {"btnTour", 1, false, eKVTPanel::MatchTournament, "", false},
  };
  for (const Case& c : cases) {
    // The level is set before the hub opens, so that the opening already draws its locks from it.
    SetPoints(50, 50, c.level);
    OpenHub([&] {
      // Both locks are set whichever button is tested; the cases with no season lock clear them
      // again.
      club()->SetWorldRankingLock(c.seasonLock);
      club()->SetInfinityLock(c.seasonLock);
    });
    // The lock mark stands for the level alone. World at level 5 with a closed season has no lock
    // mark, yet it is not entered and shows newSeason instead of a toast.
    const bool locked = c.level < (std::string(c.button) == "btnWorld" ? 5 : std::string(c.button) == "btnInfinity" ? 30 : 0);
    EXPECT_EQ(Shown(c.button, "sprLock"), locked) << c.button << " " << c.level;
    // Drops the previous case's selection, so the first tap selects and the second enters.
    hub()->curSelected = -1;
    trace.clear();
    TapObj(Btn(c.button));
    TapObj(Btn(c.button));
    tw.RunFrames(2);
    EXPECT_EQ(pm()->GetCurPanel(), c.entered == eKVTPanel::None ? eKVTPanel::Match : c.entered) << c.button << " " << c.level;
    if (c.entered == eKVTPanel::None) {
      EXPECT_EQ(Toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
      EXPECT_EQ(Shown(c.button, "newSeason"), c.newSeasonShown);
    }
  }
}

TEST_F(Hub, EventMarks) {
  Ready(50, 50, 10);
  KVTPanelMatch::arcadeCool = 5;
  KVTPanelMatch::amatchCool = 0;
  OpenHub();
  EXPECT_TRUE(hub()->m_trmEventArcadeEmblem->IsShown());
  EXPECT_FALSE(hub()->m_trmEventAMatchEmblem->IsShown());
  // The value is static and this fixture has no destructor to reset it, so it would carry over
  // into later tests.
  KVTPanelMatch::arcadeCool = 0;
}

}  // namespace
}  // namespace kvt::test
