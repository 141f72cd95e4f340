#pragma once
// KVTPanel: base of every screen, attached to the screen's root object. The show step raises
// the refresh-cards and refresh-panel flags; the next per-frame step consumes them, cards
// first. Screens replace the virtual operations below (in slot order); a screen that replaces
// the show or per-frame step calls the base step itself where it wants the base behaviour.
#include <any>

#include "engine/Component.h"
#include "engine/Math.h"
#include "shell/KVTRefreshFlag.h"
#include "shell/eKVTBGM.h"

class KVTPanel : public engine::Component {
 public:
  // The pending-operation marker: which row or item an outstanding server request concerns.
  struct sMsgComp {
    int state = 0;  // 0 = none
    int idx = 0;    // -1 = none (the base creation step sets it)
  };

  bool m_bInit = false;         // just shown; screens test and clear it in their refresh
  KVTRefreshFlag m_bUpdatePanel;  // refresh-panel flag
  KVTRefreshFlag m_bUpdateCard;   // refresh-cards flag
  sMsgComp m_Msg;
  Kavetor::eKVTBGM m_BGM = Kavetor::eKVTBGM::NONE;  // the screen's music track
  engine::Color m_BgColor = engine::Color::White();  // background colour while shown

  // ---- virtual operations, in slot order ----
  void OnCreate() override;        // m_Msg = {0, -1}
  void OnShow() override;          // raises m_bInit and both flags, applies the background colour
  void Tick() override;            // OnUpdateCard, then OnUpdatePanel, each when its flag is set
  virtual void OnUpdateCard() {}
  virtual void OnUpdatePanel() {}
  virtual void EnableControl(bool /*enable*/) {}  // called with true right after each switch to it
  // Reply entry point for a list record: the typed list in its holder (see KVTReplyList.h).
  virtual void SetList(const std::any& /*list*/) {}

  // ---- entry points the shell calls on whichever screen fills a slot (none by default) ----
  // The screen's own part of the back action, run before the back history: true when the
  // screen handled the key itself (left a mode, closed a view), so that nothing more happens.
  virtual bool OnBackAction() { return false; }
  // Opens the screen at a chosen tab (the shop jump of the shortage confirmations).
  virtual void SetGuideEnter(int /*category*/) {}
  // The screen's current mode, as the tutorial watcher reads it (the squad editor's views, the
  // card screen's growth modes); 0 for a screen of one mode.
  virtual int GetCurMode() const { return 0; }

  // ---- flag properties: writing sets the flag (to the value), reading returns and clears it ----
  bool bUpdatePanel() { return m_bUpdatePanel.Take(); }
  void bUpdatePanel(bool value) { m_bUpdatePanel.Set(value); }
  bool bUpdateCard() { return m_bUpdateCard.Take(); }
  void bUpdateCard(bool value) { m_bUpdateCard.Set(value); }

  // ---- tab toggles (over the toolkit's list of enabled toggles) ----
  void InitToggle();                       // "btnTab1" on in every group
  void InitToggle(int group);              // "btnTab1" on in that group
  void SetToggle(int group, int index);    // "btnTab{index}" on in that group
};
