#pragma once
// The request kinds of friends, mail, memos and chat: one row per kind (row forms:
// KVTCatalogueMacros.h). The bodies of the OWN builders and the reply routes: KVTCatalogueSocial.cpp.
#include "server/eKVTChatType.h"

#define KVT_CATALOGUE_SOCIAL(R, OWN) \
  R(FriendList) \
  R(FriendReceiveList) \
  R(FriendRequestList) \
  R(FriendAdd, (int32_t, AddClubID)) \
  R(FriendCancel, (int32_t, CancelClubID)) \
  R(FriendDelete, (int32_t, DeleteClubID)) \
  R(FriendAccept, (int32_t, AcceptClubID)) \
  R(FriendReject, (int32_t, RejectClubID)) \
  R(FriendSearch, (std::u16string, SearchClubName)) \
  R(FriendRecommend) \
  R(FriendTrophy, (int32_t, TrophyClubID)) \
  R(FriendMatch, (int32_t, MatchClubID)) \
  R(FriendInvitation) \
  R(MailList, (int32_t, Reverse)) \
  R(ReceiveMail, (int32_t, MailID)) \
  R(DeleteMail, (int32_t, MailID)) \
  R(MemoList) \
  R(SendMemo, (std::u16string, ReceiveClubName), (std::u16string, Text)) \
  R(ReadMemo, (int32_t, MemoID)) \
  R(DeleteMemo, (int32_t, MemoID)) \
  R(SendChat, (int32_t, ChannelID), (eKVTChatType, ChatType), (std::u16string, SendUserName), (std::u16string, SendUserNation), (int32_t, SendClubBadge), (std::u16string, ReceiveUserName), (std::u16string, ChatMsg)) \
  R(ChatList, (int32_t, PrevChatID), (int32_t, ChannelID)) \
  R(ChatClubInfo, (std::u16string, ChatClubName)) \
  R(UpdateMannerPoint) \
  R(NoMannerReport, (int32_t, NoMannerClubID)) \
  R(ChatBlock, (int32_t, ChatBlockClubID), (int32_t, ChatBlockTime))
