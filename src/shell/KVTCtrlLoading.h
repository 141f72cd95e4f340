#pragma once
// KVTCtrlLoading (slot Loading): the turning icon and short text shown while the user waits.
//
// Counted mode: the server client opens it for every request that is not of a silent kind and
// closes it by one for each reply; while it is shown its waiting routine turns the icon, changes
// the text after 10 s and, every 12 s without a reply, asks the server client to send the
// request in flight again (never for the kinds that must not run twice); the 12 s count from
// the moment the request took the slot. Uncounted mode: other waits open and close it directly
// (LoadingOpenForce / LoadingCloseForce); it then only turns. The count and the forced flag
// are independent.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/KVTWebServerMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTTurningIcon.h"

class KVTCtrlLoading : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprLoading;  // the turning icon
  engine::Ref<engine::ui::TextLabel> m_lblContent;  // the text under it
  int m_iDegree = 45;                              // degrees per rotation step
  float m_fSpeed = 0.1f;                           // seconds between rotation steps
  float m_fRotate = 0;                             // current angle
  int loadingCnt = 0;                              // counted requests still pending; never below 0
  bool m_bEnableData = false;                      // the uncounted indicator is wanted

  // ---- counted mode (the server client) ----
  // Counts a request of a counted kind; shows the control and starts the waiting routine,
  // which holds this request, unless the control is already shown.
  void LoadingOpen(eKVTMessage kind, const std::u16string& url, const KVTForm& form);
  void LoadingClose(eKVTMessage kind);  // one counted request done; hidden at 0
  void LoadingCloseAll();               // count 0, hidden

  // ---- uncounted mode ----
  void LoadingOpenForce();   // nothing while shown in either mode
  void LoadingCloseForce();  // the routine hides the control at its next resumption

  // False for the silent kinds, which are never counted and never shown for.
  static bool CheckMessage(eKVTMessage kind);
  // False for the kinds that must never run twice (the Once kinds of the kinds table), which
  // the time-out never sends again.
  static bool CheckRequestMessage(eKVTMessage kind);
  // A request has taken the server client's slot: the time-out counts from now.
  void RestartTimeout() { m_fTimeout = 0; }

  void RotateIcon();  // one step: -m_fRotate degrees about the axis out of the screen

  // The waiting routine's time-out watches a request of this kind: a counted kind while the
  // counted waiting routine runs.
  bool IsWatching(eKVTMessage kind) const;
  // ... and will send it again.
  bool WillResend(eKVTMessage kind) const { return IsWatching(kind) && CheckRequestMessage(kind); }
  // The request whose opening showed the counted indicator.
  const tWebServerMessage* GetHeldRequest() const { return m_updateLoading.IsRunning() ? &m_held : nullptr; }

 private:
  KVTTurningIcon::Steps TurnSteps();  // the icon's part of both waiting routines
  void StartUpdateLoading();          // the counted routine "UpdateLoading"
  void WatchTimeout(float dt);        // its time-out and text, once per frame
  void StartLoadingUpdateForce();     // the uncounted routine "LoadingUpdateForce"
  void SetContent(int number);

  engine::RoutineHandle m_updateLoading;
  float m_fTimeout = 0;  // seconds since the request in flight took the slot (or the indicator showed)
  tWebServerMessage m_held{};
};
