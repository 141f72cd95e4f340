/*
 * Packs a type number and text fields into one comma-separated chat line, splits such a line
 * again, and sends it under the club's name. The writer and reader must keep the same escaping
 * rule.
 */
#include "cards/KVTBoastLine.h"

#include "club/KVTClubManager.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "server/eKVTChatType.h"

namespace kvt::cards {

std::u16string MakeBoastLine(int type, const std::vector<std::u16string>& fields) {
  std::u16string line = u"type" + engine::text::FromUtf8(std::to_string(type));
  for (const std::u16string& field : fields) {
    line += u',';
    for (char16_t ch : field) {
      // Type 3 with the field "a,b" gives "type3,a\,b", which splits back into "type3" and "a,b".
      if (ch == u',' || ch == u'\\') line += u'\\';
      line += ch;
    }
  }
  return line;
}

std::vector<std::u16string> SplitBoastLine(const std::u16string& line) {
  // Starting with one empty part means an empty line yields one empty string.
  std::vector<std::u16string> out(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char16_t ch = line[i];
    // A backslash at the very end has nothing to escape and is kept as text.
    if (ch == u'\\' && i + 1 < line.size()) {
      out.back() += line[++i];
    } else if (ch == u',') {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}

void SendBoastLine(int type, const std::vector<std::u16string>& fields) {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  KVTWebServer* server = KVTWebServer::inst();
  if (!club || !server) return;
  server->RequestWebServerSendChat(0, eKVTChatType::Boast, club->GetClubName(), u"", 0, u"", MakeBoastLine(type, fields));
}

}  // namespace kvt::cards
