// Chat display lines: the format of each chat kind, the boast reader and the channel greeting.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/KVTBoastLine.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "server/eKVTChatType.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlManager.h"

namespace text = engine::text;

namespace {

// The line's base colour goes to the caller through GetChatString's color parameter or to
// AddChatList, apart from the bracketed colour tags that ReadBoast writes into the text itself.
constexpr engine::Color32 kOwnNormal{0, 166, 255, 255};
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kAssociation{93, 241, 56, 255};
constexpr engine::Color32 kWhisperSent{200, 255, 0, 255};
constexpr engine::Color32 kWhisperReceived{255, 36, 0, 255};
constexpr engine::Color32 kNotice{217, 150, 44, 255};
constexpr engine::Color32 kGreeting{255, 150, 0, 255};

// Indexed by the position number of an item boast, so the order here is the meaning of 0 to 3.
// ReadBoast refuses other numbers before it indexes.
constexpr std::array<const char16_t*, 4> kPositionNames = {u"GK", u"DF", u"MF", u"ST"};

// Without a data manager the result is an empty string, so callers can format with it and need no
// null test of their own.
std::u16string Str(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string Str(std::u16string_view category, int number) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, number) : std::u16string{};
}

bool Number(const std::u16string& field, int32_t& out) { return text::TryParseInt(field, out); }

// Client message 58..61 filled from a boast's fields; empty when the fields do not fit the tag.
std::u16string ReadBoast(const std::u16string& message) {
  // The tag f[0] is read before the size check, so this relies on SplitBoastLine returning at
  // least one field, even for an empty message.
  const std::vector<std::u16string> f = kvt::cards::SplitBoastLine(message);
  const std::u16string& tag = f[0];
  const bool card = tag == u"type0" || tag == u"type2";
  const bool item = tag == u"type1" || tag == u"type3";
  if (!card && !item) return {};
  // Counts the fields that must follow the tag: type0 reads f[1] to f[4], type1 f[1] to f[5],
  // type2 f[1] to f[3]. The last 4 belongs to type3, since other tags have already been turned
  // away. A type1 message therefore needs six fields in total.
  const size_t need = tag == u"type0" ? 4 : tag == u"type1" ? 5 : tag == u"type2" ? 3 : 4;
  if (f.size() < need + 1) return {};
  const std::u16string club = text::Format(u"[00fff0]{0}[-]", f[1]);
  std::u16string line;
  if (card) {
    int32_t licence = 0;
    if (!Number(f[3], licence)) return {};
    const std::u16string grade = text::Format(u"[ff3c00]{0}[-]", f[2]);
    // Just the remainder of the licence number picks the player's name, so two positive licences
    // that differ by a multiple of iGradeRemainder show the same player.
    const std::u16string player = text::Format(u"[e4ff00]{0}[-]", Str(u"player", licence % KVTGlobal::iGradeRemainder));
    // type0 and type2 read the same first fields; type0 has one more, shown as a red plus value.
    // type1 and type3 differ in the same way.
    if (tag == u"type0") {
      line = text::Format(Str(u"clientMsg", 58), club, grade, player, text::Format(u"[FF0000]+{0}[-]", f[4]));
    } else {
      line = text::Format(Str(u"clientMsg", 60), club, grade, player);
    }
  } else {
    int32_t position = 0, wear = 0;
    // The range test runs after both fields have parsed, and it keeps position a valid index for
    // kPositionNames and the colour lookup below.
    if (!Number(f[3], position) || !Number(f[4], wear) || position < 0 || position > 3) return {};
    const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
    const engine::Color color = cards ? KVTCardManager::ColorAt(cards->m_PositionColor, position) : engine::Color::White();
    const std::u16string pos = text::Format(u"[{0}]{1}[-]", kvt::club::ColorHex(color), kPositionNames[position]);
    const std::u16string slot = text::Format(u"[e4ff00]{0}[-]", Str(u"item", wear));
    if (tag == u"type1") {
      line = text::Format(Str(u"clientMsg", 59), club, f[2], pos, slot, text::Format(u"[FF0000]+{0}[-]", f[5]));
    } else {
      line = text::Format(Str(u"clientMsg", 61), club, f[2], pos, slot);
    }
  }
  return text::Format(u"[ffc000]{0}[-]", line);
}

}  // namespace

// Returns the finished line and passes colour and badge beside it. An empty result means there is
// nothing to show, and color then keeps the value the caller gave it. The badge is reset first and
// becomes non-zero just for normal and association lines.
std::u16string KVTGlobal::GetChatString(const CChat& row, engine::Color32& color, int* nBadge) {
  if (nBadge) *nBadge = 0;
  const int type = row.GetInt(eKVTMSGChat::ChatType);
  const int sender = row.GetInt(eKVTMSGChat::SendClubID);
  const int receiver = row.GetInt(eKVTMSGChat::ReceiveClubID);
  const int badge = row.GetInt(eKVTMSGChat::SendClubBadge);
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  // Without a club manager the own id is 0, and the sender and receiver tests below compare
  // against that.
  const int me = club ? club->GetMyClubID() : 0;
  const bool rtl = KVTDataManager::IsAlignRight();
  const std::u16string& name = row.GetText(eKVTMSGChat::SendClubName);
  const std::u16string& msg = row.GetText(eKVTMSGChat::ChatMsg);

  switch (static_cast<eKVTChatType>(type)) {
    case eKVTChatType::Normal:
    case eKVTChatType::Association: {
      const KVTDataManager* dm = KVTDataManager::inst();
      const std::u16string nation =
          dm ? dm->GetNationCode(ParseClubNation(row.GetText(eKVTMSGChat::SendClubNation))).szCode : std::u16string{};
      std::u16string line;
      if (badge != 0) {
        // The badge number leads the line after a slash. With nation code KR, name Foo, message hi
        // and badge 7 this gives "/7(KR)Foo: hi", or "/7hi :Foo(KR)" when aligned right. Both
        // patterns take the same arguments in the same order; the placeholders alone are mirrored.
        line = text::Format(rtl ? u"/{3}{2} :{1}({0})" : u"/{3}({0}){1}: {2}", nation, name, msg, int64_t{badge});
        if (nBadge) *nBadge = badge;
      } else {
        line = text::Format(rtl ? u"{2} :{1}({0})" : u"({0}){1}: {2}", nation, name, msg);
      }
      if (type == static_cast<int>(eKVTChatType::Association)) {
        color = kAssociation;
      } else {
        color = sender == me ? kOwnNormal : kWhite;
      }
      return line;
    }
    case eKVTChatType::Whisper:
      // The sender is tested first, so a whisper from the user's club to itself appears once, as a
      // sent one.
      if (sender == me) {
        color = kWhisperSent;
        return text::Format(rtl ? u"{2} :{1}<{0}" : u"{0}>{1}: {2}", name, row.GetText(eKVTMSGChat::ReceiveClubName), msg);
      }
      if (receiver == me) {
        color = kWhisperReceived;
        return text::Format(rtl ? u"{1} :{0}" : u"{0}: {1}", name, msg);
      }
      // A whisper between two other clubs gives no line.
      return {};
    case eKVTChatType::Notice:
    case eKVTChatType::SystemNotice:
      color = kNotice;
      return text::Format(rtl ? u"{1} [{0}" : u"{0}] {1}", Str(u"chat", u"notice"), msg);
    case eKVTChatType::Boast: {
      std::u16string line = ReadBoast(msg);
      // A boast that could not be read leaves the colour as it was, like the other cases that
      // return no line.
      if (!line.empty()) color = kWhite;
      return line;
    }
  }
  return {};
}

// Puts three greeting lines into the chat list in a fixed order: channel name, greeting, then the
// caution with the club's manner points, which read 0 when there is no club manager.
void KVTGlobal::EnterChannel(const std::u16string& szChannelName) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (!cm) return;
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  cm->AddChatList(text::Format(Str(u"intro", u"channel"), szChannelName), kGreeting);
  cm->AddChatList(text::Format(Str(u"intro", u"greeting")), kGreeting);
  cm->AddChatList(text::Format(Str(u"intro", u"caution"), int64_t{club ? club->GetMannerPoint() : 0}), kGreeting);
}
