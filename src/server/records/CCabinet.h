#pragma once
// An equipment record: one row of "CabinetList", or made on the client for equipment that a
// mail brought.
#include <cstdint>

#include "server/records/CRecord.h"

class CCabinet : public CRecord<eKVTMSGCabinet> {
 public:
  using CRecord::CRecord;

  // Fills a record made empty: ID "200000", the four values as decimal text, Level "0";
  // LevelFail is not written and the changed-flag stays as it is.
  void SetCabinetData(int32_t nCabinetType, int32_t nCabinetWearType, int32_t nCabinetPosType,
                      int32_t nGrade) {
    EnsureColumns();
    SetInt(eKVTMSGCabinet::ID, 200000);
    SetInt(eKVTMSGCabinet::Type, nCabinetType);
    SetInt(eKVTMSGCabinet::WearType, nCabinetWearType);
    SetInt(eKVTMSGCabinet::PosType, nCabinetPosType);
    SetInt(eKVTMSGCabinet::Grade, nGrade);
    SetInt(eKVTMSGCabinet::Level, 0);
  }
};
