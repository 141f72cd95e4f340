/*
 * Draws the hub's six buttons and turns taps on them into screen changes. OnUpdatePanel works out
 * the club-level locks, stores them in m_bLock and sets the marks on each button.
 * OnClickSelectMatch later reads those stored locks, so an update has to run before they mean
 * anything, but it asks the club manager about season closures at the moment of the tap. Button
 * position, handler parameter, array slot and eMatchIndex value are the same number throughout.
 */
#include "modes/KVTPanelMatch.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

constexpr int kWorldLevel = 5;      // club level that opens the world ranking
constexpr int kInfinityLevel = 30;  // club level that opens the infinity ladder
constexpr int kTalvoLockedMessage = 64;

using Index = KVTPanelMatch::eMatchIndex;

constexpr int I(Index i) { return static_cast<int>(i); }

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}

void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}

void SwitchTo(eKVTPanel panel) {
  if (KVTPanelManager* panels = KVTPanelManager::inst()) panels->SetCurPanel(panel);
}

}  // namespace

KVTPanelMatch::KVTPanelMatch() { Handle("OnClickSelectMatch", &KVTPanelMatch::OnClickSelectMatch); }

// The button number is not checked here, so callers must pass 0 to kButtons - 1. A slot whose
// object is gone is skipped.
void KVTPanelMatch::ShowChild(int button, const char* child, bool shown) {
  if (engine::SceneObject* b = m_matchBtn[static_cast<size_t>(button)].Get()) modes_scene::SetShown(b->FindChild(child), shown);
}

// Keys are one-based: button 0 shows "desc1" and button 5 "desc6".
void KVTPanelMatch::ShowDescription(int key) {
  if (engine::ui::TextLabel* label = m_lblContent.Get())
    label->text = Text(u"match", engine::text::Format(u"desc{0}", key));
}

void KVTPanelMatch::OnUpdatePanel() {
  m_bInit = false;
  // Every button goes back to shown and unlocked first, so a lock that no longer applies
  // disappears before the current ones are set.
  for (int i = 0; i < kButtons; ++i) {
    modes_scene::SetShown(m_matchBtn[static_cast<size_t>(i)].Get(), true);
    ShowChild(i, "sprLock", false);
    ShowChild(i, "sprGuidLine", i == curSelected);
    m_bLock[static_cast<size_t>(i)] = false;
  }
  const KVTClubManager* club = KVTClubManager::inst();
  const int level = club ? club->GetClubLevel() : 0;
  // Without a club manager the level counts as 0, which locks this mode and the infinity ladder.
  // At level 4 this mode is locked, at 5 it opens.
  m_bLock[I(Index::World)] = level < kWorldLevel;
  m_bLock[I(Index::Talvo)] = club && club->IsTalvoLeagueNotYet();
  m_bLock[I(Index::Infinity)] = level < kInfinityLevel;
  for (Index i : {Index::World, Index::Talvo, Index::Infinity})
    if (m_bLock[static_cast<size_t>(I(i))]) ShowChild(I(i), "sprLock", true);
  // Before any selection curSelected is -1, so the text shown is "desc0".
  ShowDescription(curSelected + 1);
  const KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  // The menu cannot be scrolled while the basic tutorial is in progress.
  if (engine::ui::ScrollArea* scroll = m_scrollMenu.Get())
    scroll->SetEnabled(!(tutorial && tutorial->IsProgress(eTutorialStage::Basic)));
  // The season marks are independent of the level locks, so one button can show both.
  ShowChild(I(Index::Infinity), "newSeason", club && club->IsInfinityLock());
  ShowChild(I(Index::World), "newSeason", club && club->IsWorldRankingLock());
  ShowChild(I(Index::Talvo), "newSeason", club && club->IsTalvoLeagueLock());
  modes_scene::SetShown(m_trmEventArcadeEmblem.Get(), arcadeCool != 0);
  modes_scene::SetShown(m_trmEventAMatchEmblem.Get(), amatchCool != 0);
}

void KVTPanelMatch::OnClickSelectMatch(int index) {
  if (index < 0 || index >= kButtons) return;
  // A tap on another button only moves the selection and returns. Because curSelected survives
  // leaving the screen, a single tap on the still selected button enters its mode.
  if (index != curSelected) {
    curSelected = index;
    for (int i = 0; i < kButtons; ++i) ShowChild(i, "sprGuidLine", i == curSelected);
    if (engine::ui::TextLabel* label = m_lblContent.Get()) {
      label->sceneObject()->SetActive(false);
      ShowDescription(index + 1);
      label->sceneObject()->SetActive(true);
    }
    return;
  }
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTDataManager* data = KVTDataManager::inst();
  // The level lock is tested before the season closure, so a locked mode answers with a message
  // and never reaches the season test.
  const bool locked = m_bLock[static_cast<size_t>(index)];
  switch (static_cast<Index>(index)) {
    case Index::Arcade: SwitchTo(eKVTPanel::MatchArcade); break;
    case Index::AMatch: SwitchTo(eKVTPanel::MatchAMatch); break;
    case Index::Tour: SwitchTo(eKVTPanel::MatchTournament); break;
    case Index::World:
      if (locked) Toast(data ? engine::text::Format(data->GetClientMessage(u"limitLv"), kWorldLevel) : u"");
      else if (club && club->IsWorldRankingLock()) ShowChild(index, "newSeason", true);
      else SwitchTo(eKVTPanel::MatchWorldRaking);
      break;
    case Index::Talvo:
      if (locked) Toast(data ? data->GetClientMessage(kTalvoLockedMessage) : u"");
      else if (club && club->IsTalvoLeagueLock()) ShowChild(index, "newSeason", true);
      else SwitchTo(eKVTPanel::MatchTalvoLeague);
      break;
    case Index::Infinity:
      if (locked) Toast(data ? engine::text::Format(data->GetClientMessage(u"limitLv"), kInfinityLevel) : u"");
      else if (club && club->IsInfinityLock()) ShowChild(index, "newSeason", true);
      else SwitchTo(eKVTPanel::MatchInfinity);
      break;
    case Index::Num: break;
  }
}

KVTPanel* KVTPanelMatch::Build(engine::SceneObject* root) {
  auto* hub = root->AddComponent<KVTPanelMatch>();
  engine::SceneObject* scroll = modes_scene::Node(root, "Menu");
  hub->m_scrollMenu = scroll->AddComponent<engine::ui::ScrollArea>();
  // The order must follow eMatchIndex, because i becomes both the tap parameter and the slot in
  // m_matchBtn.
  static const char* kNames[kButtons] = {"btnArcade", "btnAMatch", "btnWorld", "btnTalvo", "btnTour", "btnInfinity"};
  for (int i = 0; i < kButtons; ++i) {
    // Buttons stand 200 apart, from x = -500 for the first to 500 for the sixth.
    engine::SceneObject* b = modes_scene::ParamButton(scroll, root, kNames[i], "OnClickSelectMatch", i,
                                                      {static_cast<float>(-500 + 200 * i), 0, 0});
    for (const char* child : {"sprLock", "sprGuidLine", "newSeason"}) modes_scene::Node(b, child)->SetActive(false);
    hub->m_matchBtn[static_cast<size_t>(i)] = b;
  }
  hub->m_trmEventArcadeEmblem = modes_scene::Node(hub->m_matchBtn[0].Get(), "sprEvent");
  hub->m_trmEventAMatchEmblem = modes_scene::Node(hub->m_matchBtn[1].Get(), "sprEvent");
  hub->m_lblContent = modes_scene::Label(root, "lblContent", {0, -200, 0});
  return hub;
}
