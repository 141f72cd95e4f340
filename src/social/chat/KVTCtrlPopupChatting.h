#pragma once
// KVTCtrlPopupChatting (slot PopupChatting): the chat window. It shows the last 100 chat lines
// (drained from the chat store's window queue), sends chat lines, whispers and notices, runs
// the slash commands, picks the channel, the colour and emoticons, shows the manner points
// with their cool-down and looks up the sender of a tapped line.
#include <array>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/DropDownList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/eKVTChatType.h"
#include "server/receivers/KVTCtrlPopupChattingReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"
#include "social/chat/KVTCtrlChatPickers.h"

class KVTCtrlPopupChatting : public KVTCtrl, public KVTCtrlPopupChattingReceiver {
 public:
  static constexpr int kRows = 100;
  static constexpr int kMinLevel = 3;
  static constexpr int kChannels = 5;

  engine::Ref<engine::ui::TextField> m_inpChat;
  std::u16string m_szSelectedValue;  // what the input takes when it gets the focus
  engine::Ref<KVTGridExtention> m_grdOutput;
  std::array<KVTRowTemplate, 2> m_ctrlItemPrefab;  // left-to-right, right-to-left row
  engine::Ref<KVTCtrlChatColorTable> m_ctrlChatColorTable;
  engine::Ref<KVTCtrlChatEmoticon> m_ctrlChatEmoticon;
  engine::Ref<engine::ui::DropDownList> m_popupListChannel;
  engine::Ref<engine::SceneObject> m_objAdmin;
  engine::Ref<engine::ui::TextLabel> m_lblColor, m_lblTargetName, m_lblMannerPoint, m_lblMannerCool;

  std::u16string m_szWhisperName;
  int selectedIndex = 1;
  bool m_bAdmin = false;
  std::u16string m_szTargetName;
  bool m_bIsWisper = false;
  std::optional<std::u16string> m_szTargetID;
  float cool = 0;    // app-clock time at which the manner cool-down ends
  float remain = 0;  // seconds left of it
  int prevMP = 0;
  bool bReported = false;
  bool bSetDragAmount = false;
  unsigned nLineCount = 0;
  bool bScrollBarBegin = false;
  int m_iChatType = 0;
  float m_fChatPaneltyTime = 0;
  bool m_bChatPanelty = false;
  int m_nChatPaneltyPoint = 0;

  KVTCtrlPopupChatting();
  void OnShow() override;
  void Tick() override;
  void UpdateControl() override;

  void OnClickExit();
  void OnClickChatSend();
  void EmoticonSend(const std::u16string& code);
  void SendWhisper(const std::u16string& clubName, const std::u16string& message);
  void SetWhisperName(const std::u16string& clubName);
  void OnSelected();
  void OnDeselected();
  void InsertText(const std::u16string& text, engine::Color32 color, int nBadge = 0);
  void SetClubInfo(const std::u16string& lineText, engine::Vector3 labelPosition);
  void OnClubInfoSuccess(const CChatClubInfo& info) override;
  void SetChannel();
  void ChangeChannel(int channel);
  void ChangeChatColor(int index);
  void OnClickEmiticon();
  void OnClickColorTable();
  void OnClickChatType(int index);
  void OnClickOpenCafe();
  void OnClickNotice(int ignored);
  void OnClickChatBlock(int hours);
  void UpdateChatPanelty(float frameTime);

  // The window's objects under `root` (the slot's object): the input "Input", the list
  // "View/Grid", the pickers "ColorTable" and "Emoticon", the channel picker "Channel", the
  // administrator panel "Admin", the labels and buttons.
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Color32 ChatColor() const;
  void Send(eKVTChatType type, const std::u16string& text, const std::u16string& receiver);
  void Whisper(const std::u16string& text);
  float Now() const;
  bool m_bFirstShow = true;
  bool m_bInputSelected = false;
};
