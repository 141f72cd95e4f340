#pragma once
// KVTCtrlChat (slot Chat): the chat ticker, a strip of at most three lines. While shown it
// polls the server for chat rows (routine "UpdateChatList") and shows the received rows one per
// frame (routine "AddChatList"); every line shown after the first received one is also queued
// for the chat window. Until the first received line the polls ask channel 1 from 50 rows
// before the cursor; after it they follow the club's channel and cursor and wait while the
// loading indicator shows.
#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTChatTicker.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlChat : public KVTCtrl, public KVTChatTicker {
 public:
  static constexpr float kPollInterval = 4.0f;
  static constexpr int kRows = 3;
  static inline float m_fChatTime = 5.1f;  // seconds since the last poll, shared by the class

  engine::Ref<engine::SceneObject> m_sprBG;       // opaque background
  engine::Ref<engine::SceneObject> m_sprTransBG;  // transparent background (live match)
  engine::Ref<KVTGridExtention> m_grdOutput;      // the line rows, inside a scroll view
  std::array<KVTRowTemplate, 2> m_trmItemPrefab;  // left-to-right, right-to-left row
  bool bGetPrevChatList = true;                   // no received line shown yet
  unsigned nLineCount = 0;                        // rows added so far
  bool bScrollBarBegin = false;                   // the view was found scrolled away from its start

  void OnCreate() override;
  void OnShow() override;  // starts both routines
  void OnHide() override;  // stops both routines
  void Tick() override;    // replaces the base step: no reserved update

  void IncreseChatTimer() override { m_fChatTime += 3.0f; }
  void ResetChatTimer() override { m_fChatTime = 0.0f; }
  void AddChatListCtrl(const CChatList& list) override;                                // to the store
  void AddChatListCtrl(const std::u16string& text, engine::Color32 color) override;  // a local line
  void InsertText(const std::u16string& text, engine::Color32 color, int nBadge = 0);

  // The ticker's objects under `root` (the slot's object): "BG", "TransBG", the scroll view
  // "View" with its bar "Bar" and grid "Grid", and the two row templates.
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Routine UpdateChatList();
  engine::Routine AddChatList();
  // Formats a received row and shows it; false when it yields no line or its sender is blocked.
  bool ShowRow(const CChat& row);
};
