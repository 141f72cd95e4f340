#pragma once
// KVTPanelAssosiationReceiver: the association replies, for the association screen (screen
// Assosiation) while it is the shown one.
#include "server/records/KVTReplyRecords.h"

class KVTPanelAssosiationReceiver {
 public:
  // The user's association and the user's member record; null for none.
  virtual void OnReceiveAssociationInfo(const CAssociationInfo* /*association*/, const CAssociationMember* /*member*/) {}
  virtual void OnReceiveAssociationSearchList(const CAssociationInfoList& /*list*/) {}
  virtual void OnReceiveAssociationMemberList(const CAssociationMemberList& /*list*/) {}
  virtual void OnReceiveAssociationBuff() {}  // the club manager holds the new building record
  virtual void OnReceiveAssociationShopList(const CShopList& /*list*/) {}

 protected:
  ~KVTPanelAssosiationReceiver() = default;
};
