/*
 * Maps each tournament's row to two lines of text: the phase, chosen by Open and refined by Join,
 * Round and Rank, and the last winner. Row order decides which pair of labels is filled.
 */
#include "modes/KVTCtrlDisplayTournamentInfo.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace {

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}

}  // namespace

void KVTCtrlDisplayTournamentInfo::SetData(const CHomeTournamentInfoList& list) {
  using H = eKVTMSGHomeTournamentInfo;
  using engine::text::Format;
  const auto& rows = list.cHomeTournamentInfo;
  if (rows.size() < m_lblContent1.size())
    engine::Log::Warning("home tournament info has " + std::to_string(rows.size()) + " rows: the rest keep their texts");
  // Bounded by both sizes: extra rows are ignored, and labels without a row aren't touched.
  for (size_t t = 0; t < m_lblContent1.size() && t < rows.size(); ++t) {
    const CHomeTournamentInfo& row = rows[t];
    const int open = row.GetInt(H::Open), round = row.GetInt(H::Round), rank = row.GetInt(H::Rank);
    const bool joined = row.GetInt(H::Join) == 1;
    const std::u16string& winner = row.GetText(H::WinnerClubName);
    const std::u16string winnerLine =
        winner.empty() ? std::u16string{} : Format(u"{0} [ffc600]{1}[-]", Text(u"label", u"winner"), winner);
    // Both start empty, so a phase that sets no winner line clears the one shown before.
    std::u16string content1, content2;
    switch (open) {
      case 3:
        content1 = joined ? Format(Text(u"tour", u"finishrank"), rank) : Text(u"tour", u"finish");
        content2 = winnerLine;
        break;
      case 1: content1 = Text(u"tour", joined ? u"register2" : u"register0"); break;
      case 0:
        // The text keys count from 1: row 0 reads "tourTime1".
        content1 = Text(u"label", Format(u"tourTime{0}", static_cast<int>(t) + 1));
        content2 = winnerLine;
        break;
      default:
        content1 = Text(u"tour", u"register1");
        // Round 8 shows the numbered round text, and 2 or less the "round1" text. A joined club
        // with a rank gets its elimination rank instead, whatever the round.
        if (open == 2) {
          content1 = round > 2 ? Format(Text(u"tour", u"round0"), round) : Text(u"tour", u"round1");
          if (joined && rank != 0) content1 = Format(Text(u"tour", u"eliminatedrank"), rank);
        }
        break;
    }
    if (auto* l = m_lblContent1[t].Get()) l->text = content1;
    if (auto* l = m_lblContent2[t].Get()) l->text = content2;
  }
}
