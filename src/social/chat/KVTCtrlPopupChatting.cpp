/*
 * Drives the chat window: it moves received lines into the list, sends typed text to the server,
 * and runs the send penalty and the manner cooldown. Tick drains the chatting manager's popup
 * queue into rows. Typed text enters through OnClickChatSend, which tells slash commands, whispers
 * and plain messages apart; whispers and plain messages meet in Send, where the penalty is
 * checked, an emoticon code is replaced and the chat colour is added. Tapped rows and the pickers
 * call back into the window. Build creates the objects and ties the buttons to the handlers
 * registered in the constructor.
 */
#include "social/chat/KVTCtrlPopupChatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlItemChat.h"

namespace text = engine::text;
namespace ui = engine::ui;

namespace {

KVTClubManager* Club() { return KVTClubManager::inst(); }

std::u16string ClientMessage(std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetClientMessage(key) : std::u16string{};
}
std::u16string ClientMessage(int number) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetClientMessage(number) : std::u16string{};
}

std::u16string Hex(engine::Color32 c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  return text::FromAscii(buf);
}

engine::Color32 To32(engine::Color c) {
  // Clamping first keeps the result within a byte; 0.85 gives 216.75 and rounds to 217.
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

bool StartsWithAny(const std::u16string& s, std::initializer_list<std::u16string_view> heads) {
  return std::any_of(heads.begin(), heads.end(), [&](std::u16string_view h) { return s.starts_with(h); });
}

// The part of s after the first `mark`, up to the next one.
std::u16string Between(const std::u16string& s, char16_t mark) {
  // Without the mark s comes back whole, and with a single mark everything after it does. "a>b>c"
  // split at '>' gives "b".
  const size_t a = s.find(mark);
  if (a == std::u16string::npos) return s;
  const size_t b = s.find(mark, a + 1);
  return s.substr(a + 1, b == std::u16string::npos ? std::u16string::npos : b - a - 1);
}

}  // namespace

// These strings are the link to the buttons: Build stores the same names in its button messages,
// so a handler renamed here must be renamed there too, odd spellings included.
KVTCtrlPopupChatting::KVTCtrlPopupChatting() {
  Handle("OnClickExit", &KVTCtrlPopupChatting::OnClickExit);
  Handle("OnClickChatSend", &KVTCtrlPopupChatting::OnClickChatSend);
  Handle("OnClickEmiticon", &KVTCtrlPopupChatting::OnClickEmiticon);
  Handle("OnClickColorTable", &KVTCtrlPopupChatting::OnClickColorTable);
  Handle("OnClickChatType", &KVTCtrlPopupChatting::OnClickChatType);
  Handle("OnClickOpenCafe", &KVTCtrlPopupChatting::OnClickOpenCafe);
  Handle("OnClickNotice", &KVTCtrlPopupChatting::OnClickNotice);
  Handle("OnClickChatBlock", &KVTCtrlPopupChatting::OnClickChatBlock);
}

// Unscaled time, so a change of the game's time scale does not stretch or shorten the cooldown.
float KVTCtrlPopupChatting::Now() const { return static_cast<float>(world().time().unscaledTime); }

void KVTCtrlPopupChatting::OnShow() {
  if (m_bFirstShow) {
    m_bFirstShow = false;
    if (auto* admin = m_objAdmin.Get()) admin->SetActive(false);
    UpdateControl();
    // Later calls of UpdateControl look for a drop below the points held at this first show.
    prevMP = Club()->GetMannerPoint();
  }
  KVTCtrl::OnShow();
  // The channel picker's entries in the current language; the chosen channel stays.
  if (ui::DropDownList* list = m_popupListChannel.Get()) {
    list->Clear();
    const KVTDataManager* dm = KVTDataManager::inst();
    // Item 0 stands for channel 1, so a channel number is always one more than its list position;
    // SetChannel relies on this order.
    for (int n = 1; n <= kChannels; ++n) list->AddItem(dm ? dm->GetString(u"channel", n) : text::FromAscii(std::to_string(n)));
    list->SetValue(list->items[static_cast<size_t>(std::clamp(selectedIndex, 1, kChannels) - 1)], false);
  }
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  if (auto* grid = m_grdOutput.Get()) Kavetor::KVTGridController::Reposition(grid->grid.Get());
  // Makes the next batch of lines scroll to the newest one once, whatever the follow rule in
  // AppendLines decides.
  bSetDragAmount = true;
  if (auto* t = m_ctrlChatColorTable.Get()) t->sceneObject()->SetActive(false);
  if (auto* e = m_ctrlChatEmoticon.Get()) e->sceneObject()->SetActive(false);
  if (auto* label = m_lblColor.Get()) label->color = ChatColor().ToColor();
}

void KVTCtrlPopupChatting::Tick() {
  KVTCtrl::Tick();
  // The input's focus: a gained focus takes the selected value (the whisper pre-fill).
  if (ui::TextField* input = m_inpChat.Get()) {
    // Only the change from unselected to selected counts. Calling OnSelected on each frame of
    // focus would keep overwriting what the user types.
    const bool selected = input->isSelected();
    if (selected && !m_bInputSelected) OnSelected();
    m_bInputSelected = selected;
  }
  // The rest is worked out from the deadline, not counted down, so frame lengths do not add up to
  // an error; 125.7 seconds shows as "2:05". On reaching 0 the server is asked once for the manner
  // points, because this block is then skipped until UpdateControl sets a new rest.
  if (remain > 0) {
    remain = std::max(0.0f, cool - Now());
    const int whole = static_cast<int>(remain);
    if (auto* label = m_lblMannerCool.Get()) label->text = text::Format(u"{0}:{1:D2}", int64_t{whole / 60}, int64_t{whole % 60});
    if (remain <= 0) KVTWebServer::inst()->RequestWebServerUpdateMannerPoint();
  }
  // This is the manager's own queue, not a copy: AppendLines empties it, so a line is taken over
  // only once.
  std::deque<sChat>& queue = KVTChattingManager::inst()->GetPopupChatList();
  // Must be read before AppendLines, which leaves the queue empty.
  const bool any = !queue.empty();
  KVTCtrlItemChat::AppendLines(m_grdOutput.Get(), m_ctrlItemPrefab, kRows, nLineCount, bScrollBarBegin, queue);
  if (any && bSetDragAmount) {
    if (auto* grid = m_grdOutput.Get())
      if (auto* view = grid->draggablePanel.Get()) view->SetNormalizedPosition(0, 1, true);
    bSetDragAmount = false;
  }
}

void KVTCtrlPopupChatting::UpdateControl() {
  const int manner = Club()->GetMannerPoint();
  if (auto* label = m_lblMannerPoint.Get()) label->text = text::Format(u"{0}P", int64_t{manner});
  if (manner < prevMP) {
    prevMP = manner;
    // bReported holds back the message for one drop in points and is then cleared, so the next
    // drop is announced again.
    if (!bReported) KVTToast::Show(ClientMessage(u"receiveReport"));
    bReported = false;
  }
  const float cooldown = static_cast<float>(Club()->GetMannerPointCool());
  // The club manager gives a length in seconds; cool is the moment on Now()'s clock at which it
  // ends. A length of 0 hides the countdown label and keeps Tick from asking the server.
  cool = Now() + cooldown;
  remain = std::max(0.0f, cooldown);
  if (auto* label = m_lblMannerCool.Get()) label->sceneObject()->SetActive(remain > 0);
}

void KVTCtrlPopupChatting::OnClickExit() {
  sceneObject()->SetActive(false);
  // Gives back the collider that OnShow set for this object.
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

engine::Color32 KVTCtrlPopupChatting::ChatColor() const {
  const KVTCtrlChatColorTable* table = m_ctrlChatColorTable.Get();
  const int index = Club()->GetChatColorIndex();
  // With no table, or an index outside it, the colour is opaque white, so a line can still be
  // sent.
  if (!table || index < 0 || static_cast<size_t>(index) >= table->m_colorList.size()) return {255, 255, 255, 255};
  return To32(table->m_colorList[static_cast<size_t>(index)]);
}

void KVTCtrlPopupChatting::OnClickChatSend() {
  // The level limit comes before any parsing, so it holds for slash commands as well as for
  // messages.
  if (Club()->GetClubLevel() < kMinLevel) {
    KVTToast::Show(text::Format(ClientMessage(u"limitLv"), int64_t{kMinLevel}));
    return;
  }
  ui::TextField* input = m_inpChat.Get();
  if (!input) return;
  const std::u16string typed = KVTDataManager::inst()->ChatFiltering(input->value());
  // Text that filtering empties or that is not valid is not sent, and the input field keeps what
  // was typed.
  if (typed.empty() || !KVTGlobal::IsValidString(typed, false, false)) return;
  // Forgets the last whisper partner, so a plain message ends the pre-fill. Whisper stores the
  // name again when the text is another whisper.
  m_szWhisperName.clear();
  KVTClubManager* club = Club();
  // Commands are matched by their first two characters, and the third form is the letter that the
  // same key types on a Korean keyboard. These tests must stand before the general "/" test below,
  // which would swallow them.
  if (StartsWithAny(typed, {u"/w", u"/W", u"/ㅈ"})) {
    Whisper(typed);
  } else if (StartsWithAny(typed, {u"/s", u"/S", u"/ㄴ"})) {
    // A notice needs a space after the command: "/s Hello" sends "Hello", while a bare "/s" only
    // clears the input. It goes straight to the server, without Send's penalty check, colour tag
    // or badge.
    if (typed.find(u' ') != std::u16string::npos)
      KVTWebServer::inst()->RequestWebServerSendChat(club->GetChannelID(), eKVTChatType::Notice, club->GetClubName(),
                                                     club->GetClubNation(), 0, u"",
                                                     typed.size() > 3 ? typed.substr(3) : std::u16string{});
    OnDeselected();
  } else if (typed.starts_with(u"/c")) {
    // Splits at single spaces. "/c abc" gives two parts and is accepted; a doubled space adds an
    // empty part, so the count is no longer 2 and the command is ignored.
    std::vector<std::u16string> parts(1);
    for (char16_t ch : typed) {
      if (ch == u' ') {
        parts.emplace_back();
      } else {
        parts.back() += ch;
      }
    }
    if (parts.size() == 2) KVTDataManager::inst()->SetCutout(parts[1]);
    OnDeselected();
  } else if (typed.starts_with(u"/qorvu")) {
    KVTToast::Show(u"Administrator Mode!");
    m_bAdmin = !m_bAdmin;
    if (auto* admin = m_objAdmin.Get()) admin->SetActive(m_bAdmin);
    OnDeselected();
  } else if (typed.starts_with(u"/")) {
    // Any other slash text is discarded and not sent as a message, so a mistyped command does not
    // reach the channel.
    OnDeselected();
  } else {
    Send(m_iChatType != 0 ? eKVTChatType::Association : eKVTChatType::Normal, typed, u"");
  }
}

void KVTCtrlPopupChatting::Whisper(const std::u16string& typed) {
  // Two spaces end the name, which lets a club name hold single spaces: "/w Red Fox  hi" goes to
  // "Red Fox" with the message "hi".
  static constexpr std::u16string_view kSeparator = u"  ";
  // Cuts the command and the space behind it. The minimum matters for a bare "/w", where substr(3)
  // would start past the end and throw.
  const std::u16string rest = typed.substr(std::min<size_t>(3, typed.size()));
  // Kept even before the separator is found, so the next focus can fill in what was typed as the
  // name.
  m_szWhisperName = rest;
  const size_t sep = rest.find(kSeparator);
  if (sep == std::u16string::npos) {
    KVTToast::Show(ClientMessage(73));
    return;
  }
  const std::u16string name = rest.substr(0, sep);
  m_szWhisperName = name;
  const std::u16string message = rest.substr(sep + kSeparator.size());
  // The name is complete but there is no message yet; the input stays as it is so that the user
  // can go on typing.
  if (message.empty()) return;
  // A whisper to nobody or to the own club is dropped and the input cleared.
  if (name.empty() || name == Club()->GetClubName()) {
    OnDeselected();
    return;
  }
  Send(eKVTChatType::Whisper, message, name);
}

void KVTCtrlPopupChatting::Send(eKVTChatType type, const std::u16string& typed, const std::u16string& receiver) {
  if (m_bChatPanelty || m_nChatPaneltyPoint >= 100) {
    // The 180 seconds are set only by the send that starts the penalty. Further tries show the
    // time that is left and do not extend it.
    if (!m_bChatPanelty) {
      m_fChatPaneltyTime = 180.0f;
      m_bChatPanelty = true;
    }
    const KVTDataManager* dm = KVTDataManager::inst();
    KVTToast::Show(text::Format(ClientMessage(47), text::Format(u"{0}{1}", int64_t{static_cast<int>(m_fChatPaneltyTime)},
                                                                dm ? dm->GetString(u"time", u"sec") : std::u16string{})));
    OnDeselected();
    return;
  }
  std::u16string message = typed;
  const size_t at = message.find(u'@');
  // A code is '@' and the two characters after it, so at least three must remain from the '@' on.
  // In "hi @05 @05" the first code sits at index 3, and 5 is looked up in the picker. If the
  // number does not parse or has no label, the text stays as typed.
  if (at != std::u16string::npos && message.size() > 2 && message.size() >= at + 3) {
    const std::u16string code = message.substr(at, 3);
    int32_t n = 0;
    const KVTCtrlChatEmoticon* picker = m_ctrlChatEmoticon.Get();
    const std::u16string emoticon = picker && text::TryParseInt(code.substr(1), n) ? picker->GetEmoticon(n) : std::u16string{};
    if (!emoticon.empty()) {
      const std::u16string shaped = Fa::faConvert(emoticon);
      // Replaces each repeat of this code. The search goes on behind the inserted text, so a label
      // that held the code itself could not loop forever.
      for (size_t p = message.find(code); p != std::u16string::npos; p = message.find(code, p + shaped.size()))
        message.replace(p, code.size(), shaped);
    }
  }
  // The colour travels inside the text: "hi" in the table's second colour becomes "[FFD933]hi[-]".
  // The badge is passed as a separate number.
  const std::u16string line = text::Format(u"[{0}]{1}[-]", Hex(ChatColor()), Fa::faConvert(message));
  KVTClubManager* club = Club();
  KVTWebServer::inst()->RequestWebServerSendChat(club->GetChannelID(), type, club->GetClubName(), club->GetClubNation(),
                                                 club->GetChatBadgeIndex(), receiver, line);
  // An accepted send adds 10 seconds to the clock that UpdateChatPanelty runs down.
  m_fChatPaneltyTime += 10.0f;
  m_nChatPaneltyPoint = 0;
  OnDeselected();
}

// The code is added behind whatever is already typed and the whole is sent at once: "hello" with a
// pick of "@05" goes out as one message. It passes the same level limit, filter and penalty as
// typed text.
void KVTCtrlPopupChatting::EmoticonSend(const std::u16string& code) {
  if (ui::TextField* input = m_inpChat.Get()) input->SetValue(input->value() + code);
  OnClickChatSend();
}

void KVTCtrlPopupChatting::SendWhisper(const std::u16string& clubName, const std::u16string& message) {
  // The two spaces are the separator that Whisper looks for; with one, the message would be read
  // as part of the name.
  if (ui::TextField* input = m_inpChat.Get()) input->SetValue(text::Format(u"/w {0}  {1}", clubName, message));
  OnClickChatSend();
}

// Does not fill the input itself. Moving the focus there lets Tick notice the gained selection and
// call OnSelected, which writes the "/w" text.
void KVTCtrlPopupChatting::SetWhisperName(const std::u16string& clubName) {
  m_szWhisperName = clubName;
  if (ui::TextField* input = m_inpChat.Get()) ui::InputRouter::SetSelectedObject(input->sceneObject());
}

void KVTCtrlPopupChatting::OnSelected() {
  if (m_szWhisperName.empty()) return;
  // Ends in the two-space separator, so what the user types next is the message. The pre-fill
  // replaces the field's former text.
  m_szSelectedValue = text::Format(u"/w {0}  ", m_szWhisperName);
  if (ui::TextField* input = m_inpChat.Get()) input->SetValue(m_szSelectedValue);
}

// Runs after a send and after most refused ones. m_szWhisperName is left alone, so after a whisper
// the next focus offers the same partner again.
void KVTCtrlPopupChatting::OnDeselected() {
  if (ui::TextField* input = m_inpChat.Get()) input->SetValue(u"");
  m_szSelectedValue.clear();
  if (auto* t = m_ctrlChatColorTable.Get()) t->sceneObject()->SetActive(false);
  if (auto* e = m_ctrlChatEmoticon.Get()) e->sceneObject()->SetActive(false);
}

void KVTCtrlPopupChatting::InsertText(const std::u16string& line, engine::Color32 color, int nBadge) {
  KVTCtrlItemChat::AppendLine(m_grdOutput.Get(), m_ctrlItemPrefab, kRows, nLineCount, bScrollBarBegin, line, color, nBadge);
}

void KVTCtrlPopupChatting::SetClubInfo(const std::u16string& t, engine::Vector3 labelPosition) {
  // A club line has a colon between name and message; a line without one names no club, and the
  // tap does nothing.
  const size_t colon = t.find(u':');
  if (colon == std::u16string::npos) return;
  std::u16string name;
  if (!KVTDataManager::IsAlignRight()) {
    // Peels the name out of the text before the colon. "[FFFFFF](A)Lion: hi[-]" gives
    // "[FFFFFF](A)Lion" and, after the ')', "Lion". With no bracketed part, the ']' step below
    // takes off the colour tag instead. A '>' marks a whisper, and the name is what follows it.
    name = t.substr(0, colon);
    if (name.find(u'>') != std::u16string::npos) {
      m_bIsWisper = true;
      name = Between(name, u'>');
    } else {
      m_bIsWisper = false;
      if (const size_t p = name.find(u')'); p != std::u16string::npos) name = name.substr(p + 1);
    }
    if (name.find(u']') != std::u16string::npos) name = Between(name, u']');
    if (name.empty()) return;
    const float x = ui::InputRouter::touchPosition().x - labelPosition.x;
    // The tap must fall on the name, whose width is estimated at 0.05 units a character, colour
    // tag included. With the colon at index 15, taps from just above 0 up to 0.75 to the right of
    // the label's position count.
    if (!(x > 0 && x < static_cast<float>(t.rfind(u':')) * 0.05f)) return;
  } else {
    // In this layout the name follows the message, so it is cut from the other end:
    // "[FFFFFF]hi:Lion(A)[-]" gives "Lion(A)[-]" after the colon and then "Lion". Here '<' marks
    // the whisper.
    name = Between(t, u':');
    if (const size_t p = name.find(u'<'); p != std::u16string::npos) {
      m_bIsWisper = true;
      name = name.substr(0, p);
    } else {
      m_bIsWisper = false;
      if (const size_t q = name.rfind(u'('); q != std::u16string::npos) name = name.substr(0, q);
    }
    if (const size_t b = name.find(u'['); b != std::u16string::npos) name = name.substr(0, b);
    if (name.empty()) return;
  }
  // Held until the reply comes: OnClubInfoSuccess shows this name, and OnClickChatBlock uses it in
  // its message.
  m_szTargetName = name;
  KVTWebServer::inst()->RequestWebServerChatClubInfo(name);
}

void KVTCtrlPopupChatting::OnClubInfoSuccess(const CChatClubInfo& info) {
  // The profile is filled only if the control in that slot is of the expected type; the target
  // below is stored either way. The whisper flag is the one set by the latest tap.
  if (auto* profile = dynamic_cast<KVTCtrlPopupClubInfoReceiver*>(KVTCtrlManager::inst()->GetCtrl(eCtrl::PupupClubInfo)))
    profile->SetClubInfo(info, m_bIsWisper ? 1 : 0);
  // Text 0 is what OnClickChatBlock later parses as the number of the club to block.
  m_szTargetID = info.GetText(0);
  if (auto* label = m_lblTargetName.Get()) label->text = m_szTargetName;
}

void KVTCtrlPopupChatting::SetChannel() {
  int n = 1;
  if (const ui::DropDownList* list = m_popupListChannel.Get()) {
    // The channel is found by its shown name; the item at position 2 means channel 3. A value that
    // is not in the list counts as channel 1.
    const auto it = std::find(list->items.begin(), list->items.end(), list->value());
    if (it != list->items.end()) n = static_cast<int>(it - list->items.begin()) + 1;
  }
  // Choosing the current channel again must not reach ChangeChannel, which would also move the
  // chat timer.
  if (n == selectedIndex) return;
  selectedIndex = n;
  ChangeChannel(n);
}

void KVTCtrlPopupChatting::ChangeChannel(int channel) {
  Club()->SetChannelID(channel);
  // The ticker answers IncreseChatTimer by adding 3 seconds to the time since its last poll,
  // against an interval of 4, so rows of the new channel come sooner.
  KVTCtrlManager::inst()->IncreseChatTimer();
}

void KVTCtrlPopupChatting::ChangeChatColor(int index) {
  // Must come first, because ChatColor reads the index back from the club manager to tint the
  // label.
  Club()->SetChatColorIndex(index);
  if (auto* label = m_lblColor.Get()) label->color = ChatColor().ToColor();
  KVTDataManager::inst()->WriteOptionFile();
}

void KVTCtrlPopupChatting::OnClickEmiticon() {
  if (auto* e = m_ctrlChatEmoticon.Get()) e->sceneObject()->SetActive(!e->sceneObject()->IsActive());
  // Opening one picker closes the other, so the two are not shown together.
  if (auto* t = m_ctrlChatColorTable.Get()) t->sceneObject()->SetActive(false);
}

void KVTCtrlPopupChatting::OnClickColorTable() {
  if (auto* t = m_ctrlChatColorTable.Get()) t->sceneObject()->SetActive(!t->sceneObject()->IsActive());
  if (auto* e = m_ctrlChatEmoticon.Get()) e->sceneObject()->SetActive(false);
}

void KVTCtrlPopupChatting::OnClickChatType(int index) { m_iChatType = index; }

void KVTCtrlPopupChatting::OnClickOpenCafe() { KVTGlobal::GoCummunity(); }

void KVTCtrlPopupChatting::OnClickNotice(int /*ignored*/) {
  if (ui::TextField* input = m_inpChat.Get()) {
    // The trailing space is needed: OnClickChatSend sends a notice only when it finds a space, and
    // cuts three characters from the front.
    input->SetValue(u"/s ");
    ui::InputRouter::SetSelectedObject(input->sceneObject());
  }
}

void KVTCtrlPopupChatting::OnClickChatBlock(int hours) {
  // The target comes from the last club info reply. With no reply yet, or an id that is not a
  // number, it becomes 0 and the request is refused.
  const int target = m_szTargetID ? text::ParseIntOr(*m_szTargetID, 0) : 0;
  if (target <= 0) {
    KVTToast::Show(u"Target None");
    return;
  }
  KVTWebServer::inst()->RequestWebServerChatBlock(target, hours);
  KVTToast::Show(text::Format(u"{0} - Chat Block {1}H", m_szTargetName, int64_t{hours}));
}

void KVTCtrlPopupChatting::UpdateChatPanelty(float frameTime) {
  // Stops at 0, where the points and the penalty are cleared together. A single send from 0 sets
  // 10 seconds; a started penalty takes 180 to run out.
  m_fChatPaneltyTime = std::max(0.0f, m_fChatPaneltyTime - frameTime);
  if (m_fChatPaneltyTime <= 0) {
    m_nChatPaneltyPoint = 0;
    m_bChatPanelty = false;
  }
}

namespace {

// The target is the object whose control holds the named handler: the window's root for its own
// buttons, the picker's object for colours and emoticons. The parameter arrives as the handler's
// index or hours.
engine::SceneObject* Button(engine::World& world, const char* name, engine::SceneObject* parent, engine::SceneObject* target,
                            const char* function, int parameter = 0) {
  engine::SceneObject* obj = world.CreateObject(name, parent);
  obj->AddComponent<ui::HitBox>()->size = {60, 40, 0};
  auto* msg = obj->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = function;
  msg->parameter = parameter;
  msg->m_fCooldown = 0;
  return obj;
}

ui::TextLabel* Label(engine::World& world, const char* name, engine::SceneObject* parent) {
  return world.CreateObject(name, parent)->AddComponent<ui::TextLabel>();
}

}  // namespace

// Creates the window's objects under root and returns its control. Children are made before
// whatever walks or refers to them, and the pickers depend on the order of children within their
// buttons.
KVTCtrl* KVTCtrlPopupChatting::Build(engine::SceneObject* root) {
  engine::World& world = root->world();
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 30;
  auto* window = root->AddComponent<KVTCtrlPopupChatting>();
  engine::SceneObject* inputObj = world.CreateObject("Input", root);
  inputObj->AddComponent<ui::HitBox>()->size = {500, 40, 0};
  Label(world, "Label", inputObj);
  window->m_inpChat = inputObj->AddComponent<ui::TextField>();
  Button(world, "btnSend", root, root, "OnClickChatSend");
  Button(world, "btnExit", root, root, "OnClickExit");
  Button(world, "btnEmoticon", root, root, "OnClickEmiticon");
  Button(world, "btnColor", root, root, "OnClickColorTable");
  Button(world, "btnNormal", root, root, "OnClickChatType", 0);
  Button(world, "btnAssociation", root, root, "OnClickChatType", 1);
  Button(world, "btnCafe", root, root, "OnClickOpenCafe");

  engine::SceneObject* viewObj = world.CreateObject("View", root);
  auto* panel = viewObj->AddComponent<ui::WidgetLayer>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->clipSize = {600, 600};
  auto* view = viewObj->AddComponent<ui::ScrollArea>();
  view->movement = ui::ScrollArea::Movement::Vertical;
  view->SetVerticalScrollBar(world.CreateObject("Bar", root)->AddComponent<ui::ScrollBar>());
  engine::SceneObject* gridObj = world.CreateObject("Grid", viewObj);
  auto* grid = gridObj->AddComponent<ui::CellGrid>();
  grid->arrangement = ui::CellGrid::Arrangement::Horizontal;
  // One cell per line stacks the rows vertically; the cell size of 600 by 30 equals the hit box in
  // the row template.
  grid->cellsPerLine = 1;
  grid->cellWidth = 600;
  grid->cellHeight = 30;
  window->m_grdOutput = gridObj->AddComponent<KVTGridExtention>();
  // Left-to-right first, right-to-left second: the append functions pick by this position.
  window->m_ctrlItemPrefab = {KVTCtrlItemChat::Template(true, false), KVTCtrlItemChat::Template(true, true)};

  // The colour picker: eight chat colours.
  engine::SceneObject* colorObj = world.CreateObject("ColorTable", root);
  auto* colors = colorObj->AddComponent<KVTCtrlChatColorTable>();
  colors->m_colorList = {{1, 1, 1, 1},       {1, 0.85f, 0.2f, 1}, {1, 0.45f, 0.2f, 1}, {1, 0.4f, 0.7f, 1},
                         {0.6f, 0.45f, 1, 1}, {0.3f, 0.75f, 1, 1}, {0.35f, 0.95f, 0.5f, 1}, {0.75f, 0.75f, 0.75f, 1}};
  colors->m_rootIcons = world.CreateObject("Icons", colorObj);
  for (int i = 0; i < static_cast<int>(colors->m_colorList.size()); ++i) {
    engine::SceneObject* b = Button(world, ("Color" + std::to_string(i)).c_str(), colors->m_rootIcons.Get(), colorObj,
                                    "OnClickColorPick", i);
    // Has to be the button's first child, since the tinting and GetEmoticon both look only at that
    // one.
    world.CreateObject("Sprite", b)->AddComponent<ui::SheetImage>();
  }
  // Called by hand once the buttons exist, because it tints the children it finds at that moment.
  colors->OnCreate();
  colorObj->SetActive(false);
  window->m_ctrlChatColorTable = colors;

  // The emoticon picker: 36 faces.
  engine::SceneObject* emoObj = world.CreateObject("Emoticon", root);
  auto* emoticons = emoObj->AddComponent<KVTCtrlChatEmoticon>();
  emoticons->m_rootIcons = world.CreateObject("Icons", emoObj);
  for (int i = 0; i < KVTCtrlChatEmoticon::kCount; ++i) {
    engine::SceneObject* b = Button(world, ("Emoticon" + std::to_string(i)).c_str(), emoticons->m_rootIcons.Get(), emoObj,
                                    "OnClickEmoticon", i);
    // These code points lie above 0xFFFF and need two UTF-16 units. For i = 0, 0x1F600 less
    // 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
    const char32_t face = U'\U0001F600' + static_cast<char32_t>(i);
    const char16_t pair[2] = {static_cast<char16_t>(0xD800 + ((face - 0x10000) >> 10)),
                              static_cast<char16_t>(0xDC00 + ((face - 0x10000) & 0x3FF))};
    Label(world, "Face", b)->text = std::u16string(pair, 2);
  }
  emoObj->SetActive(false);
  window->m_ctrlChatEmoticon = emoticons;

  // The channel picker: channels 1 to 5 by their names.
  engine::SceneObject* channelObj = world.CreateObject("Channel", root);
  channelObj->AddComponent<ui::HitBox>()->size = {120, 40, 0};
  // Left without entries here; OnShow fills it on each show, in the language then in use.
  auto* channels = channelObj->AddComponent<ui::DropDownList>();
  channels->onChange.Add([window] { window->SetChannel(); });
  window->m_popupListChannel = channels;

  engine::SceneObject* admin = world.CreateObject("Admin", root);
  Button(world, "btnNotice", admin, root, "OnClickNotice");
  // The number of hours is the button's parameter and reaches OnClickChatBlock unchanged.
  for (int hours : {1, 24, 72}) Button(world, ("btnBlock" + std::to_string(hours)).c_str(), admin, root, "OnClickChatBlock", hours);
  window->m_lblTargetName = Label(world, "lblTargetName", admin);
  window->m_objAdmin = admin;
  window->m_lblColor = Label(world, "lblColor", root);
  window->m_lblMannerPoint = Label(world, "lblMannerPoint", root);
  window->m_lblMannerCool = Label(world, "lblMannerCool", root);
  return window;
}
