// The reply routes of the association kinds (their builders are made from their rows).
//
// The association screen is refilled only by the information replies; every change kind
// answers by sending the information requests of what it changed, in order, and then showing
// its message.
#include <optional>
#include <string_view>

#include "club/KVTClubManager.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/catalogue/KVTCatalogueEffects.h"
#include "server/receivers/KVTPanelAssosiationReceiver.h"
#include "server/receivers/KVTPanelHomeReceiver.h"

namespace {

using namespace kvt::catalogue;
using R = KVTReply;
using M = eKVTMessage;

KVTPanelAssosiationReceiver* Association() {
  return R::EnabledReceiver<KVTPanelAssosiationReceiver>(eKVTPanel::Assosiation);
}

// ---- information and lists

// At most one association and one member record; none for both when the club belongs to no
// association (the member list is then not read).
void OnAssociationInfo(const KVTReply& reply) {
  const CAssociationInfoList associations(reply.json);
  std::optional<CAssociationMemberList> members;
  if (associations.First()) members.emplace(reply.json);
  const CAssociationMember* member = members ? members->First() : nullptr;
  if (auto* screen = Association()) screen->OnReceiveAssociationInfo(associations.First(), member);
}

void OnAssociationSearchList(const KVTReply& reply) {
  const CAssociationInfoList list(reply.json);
  if (auto* screen = Association()) screen->OnReceiveAssociationSearchList(list);
}

void OnAssociationMemberList(const KVTReply& reply) {
  const CAssociationMemberList list(reply.json);
  if (auto* screen = Association()) screen->OnReceiveAssociationMemberList(list);
}

// The building record is stored whatever screen is shown; "Param" tells whether an invitation
// waits.
void OnAssociationBuildingInfo(const KVTReply& reply) {
  CAssociationBuildingInfo buildings(reply.json);
  KVTClubManager* cm = KVTClubManager::inst();
  cm->cAssociationBuildingInfo = std::move(buildings);
  if (auto* screen = Association()) screen->OnReceiveAssociationBuff();
  if (auto* home = R::EnabledReceiver<KVTPanelHomeReceiver>(eKVTPanel::Home)) home->SetAssosiationBuffInfoList();
  cm->m_bAssosiationInvitate = reply.param != 0;
}

void OnAssociationShopList(const KVTReply& reply) {
  const CShopList list(reply.json);
  if (auto* screen = Association()) screen->OnReceiveAssociationShopList(list);
}

// ---- changes

// What a change kind asks for again, in this order, and the client message it then shows.
struct Change {
  M kind;
  bool clubInfo;   // MyClubInfo: the club's own association data changed
  bool info;       // AssociationInfo
  bool members;    // AssociationMemberList
  bool buildings;  // AssociationBuildingInfo
  std::u16string_view message;  // none when empty
};

constexpr Change kChanges[] = {
    {M::AssociationFound, true, true, false, false, u"foundSuccess"},
    {M::AssociationClose, true, true, false, false, u"closureSuccess"},
    {M::AssociationInvite, false, false, false, false, u"inviteSuccess"},
    {M::AssociationExpulsion, false, true, true, false, u"releaseSuccess"},
    {M::AssociationLevelUp, false, true, false, false, u"assLevelUpSuccess"},
    {M::AssociationLeaderChange, false, true, true, false, u"authorityChangeSuccess"},
    {M::AssociationSubLeaderChange, false, true, true, false, u"authorityChangeSuccess"},
    {M::AssociationNameChange, false, true, false, false, u"complete"},
    {M::AssociationNoticeChange, false, true, false, false, u""},
    {M::AssociationIntroduceChange, false, true, false, false, u""},
    {M::AssociationEmblemChange, false, true, false, false, u""},
    {M::AssociationJoin, true, true, false, false, u"joinSuccess"},
    {M::AssociationLeave, true, true, false, false, u"leaveSuccess"},
    {M::AssociationDonation, true, true, false, false, u"donationSuccess"},
    {M::AssociationAttendance, false, true, false, false, u""},
    {M::AssociationBuildingUpgrade, false, false, false, true, u"assUpgradeCompl"},
    {M::AssociationBuildingBuff, false, false, false, true, u""},
    {M::AssociationBuyItem, false, true, false, false, u""},
};

void OnAssociationChange(const KVTReply& reply) {
  for (const Change& c : kChanges) {
    if (c.kind != reply.kind) continue;
    KVTWebServer* ws = KVTWebServer::inst();
    if (c.clubInfo) ws->RequestWebServerMyClubInfo();
    if (c.info) ws->RequestWebServerAssociationInfo();
    if (c.members) ws->RequestWebServerAssociationMemberList();
    if (c.buildings) ws->RequestWebServerAssociationBuildingInfo();
    if (!c.message.empty()) ToastClientMessage(c.message);
    return;
  }
}

using H = eReplyHandling;

constexpr KVTCatalogueRoute kRoutes[] = {
    {M::AssociationInfo, H::Standard, &OnAssociationInfo},
    {M::AssociationSearchList, H::Standard, &OnAssociationSearchList},
    {M::AssociationMemberList, H::Standard, &OnAssociationMemberList},
    {M::AssociationBuildingInfo, H::Standard, &OnAssociationBuildingInfo},
    {M::AssociationShopList, H::Standard, &OnAssociationShopList},
    {M::AssociationFound, H::Standard, &OnAssociationChange},
    {M::AssociationClose, H::Standard, &OnAssociationChange},
    {M::AssociationInvite, H::Standard, &OnAssociationChange},
    {M::AssociationExpulsion, H::Standard, &OnAssociationChange},
    {M::AssociationLevelUp, H::Standard, &OnAssociationChange},
    {M::AssociationLeaderChange, H::Standard, &OnAssociationChange},
    {M::AssociationSubLeaderChange, H::Standard, &OnAssociationChange},
    {M::AssociationNameChange, H::Standard, &OnAssociationChange},
    {M::AssociationNoticeChange, H::Standard, &OnAssociationChange},
    {M::AssociationIntroduceChange, H::Standard, &OnAssociationChange},
    {M::AssociationEmblemChange, H::Standard, &OnAssociationChange},
    {M::AssociationJoin, H::Standard, &OnAssociationChange},
    {M::AssociationLeave, H::Standard, &OnAssociationChange},
    {M::AssociationDonation, H::Standard, &OnAssociationChange},
    {M::AssociationAttendance, H::Standard, &OnAssociationChange},
    {M::AssociationBuildingUpgrade, H::Standard, &OnAssociationChange},
    {M::AssociationBuildingBuff, H::Standard, &OnAssociationChange},
    {M::AssociationBuyItem, H::Standard, &OnAssociationChange},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::AssociationRoutes() { return kRoutes; }
