// The match and match-mode kinds: the builders of their OWN rows and their reply routes.
#include <algorithm>
#include <string>

#include "data/Debug.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"

namespace {

std::u16string Indexed(std::u16string_view format, int32_t i) {
  return engine::text::Format(std::u16string(format), engine::text::ToString(int64_t{i}));
}

// The six fields of the three steps that follow the match result.
KVTRequestParams ResultStepFields(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore,
                                  int32_t nAwayScore, int32_t nMatchResultTime) {
  return {{u"MatchResultID", KVTWebServer::m_nMatchResultID},
          {u"MatchType", static_cast<int64_t>(nMatchType)},
          {u"MatchClubID", nMatchClubID},
          {u"HomeScore", nHomeScore},
          {u"AwayScore", nAwayScore},
          {u"MatchResultTime", nMatchResultTime}};
}

}  // namespace

// ---------------------------------------------------------------- builders

// The three record keys of one player follow each other; a count beyond the records handed over
// sends only the records there are.
void KVTWebServer::RequestWebServerMatchResult(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore,
                                               int32_t nAwayScore, int32_t nRecordCount,
                                               const std::vector<int32_t>& nRecordPlayerID,
                                               const std::vector<int32_t>& nRecordGoal,
                                               const std::vector<int32_t>& nRecordAssist) {
  const size_t available = std::min({nRecordPlayerID.size(), nRecordGoal.size(), nRecordAssist.size()});
  const int32_t count = std::clamp(nRecordCount, 0, static_cast<int32_t>(available));
  if (count != nRecordCount) Debug::LogError(u"MatchResult: the record count exceeds the records; sent as many as there are");
  KVTRequestParams params{{u"MatchResultID", m_nMatchResultID},
                          {u"MatchType", static_cast<int64_t>(nMatchType)},
                          {u"MatchClubID", nMatchClubID},
                          {u"HomeScore", nHomeScore},
                          {u"AwayScore", nAwayScore},
                          {u"RecordCount", count}};
  for (int32_t i = 0; i < count; ++i) {
    params.push_back({Indexed(u"RecordPlayerID{0}", i), nRecordPlayerID[i]});
    params.push_back({Indexed(u"RecordGoal{0}", i), nRecordGoal[i]});
    params.push_back({Indexed(u"RecordAssist{0}", i), nRecordAssist[i]});
  }
  RequestWebServer(eKVTMessage::MatchResult, params);
}

void KVTWebServer::RequestWebServerMatchResultClubExp(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                      int32_t nHomeScore, int32_t nAwayScore,
                                                      int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultClubExp,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

void KVTWebServer::RequestWebServerMatchResultPlayerExp(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                        int32_t nHomeScore, int32_t nAwayScore,
                                                        int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultPlayerExp,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

void KVTWebServer::RequestWebServerMatchResultRewardList(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                         int32_t nHomeScore, int32_t nAwayScore,
                                                         int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultRewardList,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

void KVTWebServer::RequestWebServerMatchReward(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nSelectNum) {
  RequestWebServer(eKVTMessage::MatchReward, {{u"MatchType", static_cast<int64_t>(nMatchType)},
                                              {u"MatchResultID", m_nMatchResultID},
                                              {u"MatchClubID", nMatchClubID},
                                              {u"SelectNum", nSelectNum}});
}

// ---------------------------------------------------------------- reply routes

namespace {

constexpr KVTCatalogueRoute kRoutes[] = {
    {eKVTMessage::Test, eReplyHandling::None, nullptr},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::MatchRoutes() { return std::span(kRoutes).first(0); }
