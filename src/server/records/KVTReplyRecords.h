#pragma once
// Every reply record and list class: include this to read a server reply.
#include "server/records/CCabinet.h"
#include "server/records/CClubInfo.h"
#include "server/records/CDirtyFlag.h"
#include "server/records/CMessageBase.h"
#include "server/records/CPlayer.h"
#include "server/records/CPlayerList.h"
#include "server/records/CRecord.h"
#include "server/records/CRecordError.h"
#include "server/records/KVTReplyLists.h"
