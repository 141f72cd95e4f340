#pragma once
// The club record: one flat array of 69 columns under "ClubInfo". The club manager holds the
// user's, match screens an opponent's; its changed-flag, raised when it is built from a reply or
// stored anew, makes the screen manager refresh the current screen.
#include "server/records/CRecord.h"

class CClubInfo : public CRecord<eKVTMSGClubInfo> {
 public:
  using CRecord::CRecord;

#define KVT_CLUBINFO_GETTER(name, type) KVT_COLUMN_GETTER_##type(eKVTMSGClubInfo, name)
  KVT_CLUBINFO_COLUMNS(KVT_CLUBINFO_GETTER)
#undef KVT_CLUBINFO_GETTER
};
