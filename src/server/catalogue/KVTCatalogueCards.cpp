// The card, equipment and training kinds: the builders of their OWN rows and their reply routes.
#include <algorithm>
#include <string>

#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"

namespace {

// The target, the material count and one key per material card ("<prefix>{0}", 0 to n - 1); a
// count beyond the cards handed over sends the cards there are.
KVTRequestParams MaterialFields(int32_t target, std::u16string_view countField, int32_t count,
                                std::u16string_view idFormat, const std::vector<int32_t>& ids) {
  const int32_t n = std::clamp(count, 0, static_cast<int32_t>(ids.size()));
  KVTRequestParams params{{u"TargetPlayerID", target}, {std::u16string(countField), n}};
  for (int32_t i = 0; i < n; ++i)
    params.push_back({engine::text::Format(std::u16string(idFormat), engine::text::ToString(int64_t{i})), ids[i]});
  return params;
}

}  // namespace

// ---------------------------------------------------------------- builders

void KVTWebServer::RequestWebServerAddup(int32_t nTargetPlayerID, int32_t nAddupCount,
                                         const std::vector<int32_t>& nAddupPlayerID) {
  RequestWebServer(eKVTMessage::Addup,
                   MaterialFields(nTargetPlayerID, u"AddupCount", nAddupCount, u"AddupPlayerID{0}", nAddupPlayerID));
}

void KVTWebServer::RequestWebServerExpTransfer(int32_t nTargetPlayerID, int32_t nExpTransferCount,
                                               const std::vector<int32_t>& nExpTransferPlayerID) {
  RequestWebServer(eKVTMessage::ExpTransfer, MaterialFields(nTargetPlayerID, u"ExpTransferCount", nExpTransferCount,
                                                            u"ExpTransferPlayerID{0}", nExpTransferPlayerID));
}

// ---------------------------------------------------------------- reply routes

namespace {

constexpr KVTCatalogueRoute kRoutes[] = {
    {eKVTMessage::Test, eReplyHandling::None, nullptr},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::CardsRoutes() { return std::span(kRoutes).first(0); }
