#include "data/KVTDataStrings.h"

void KVTDataStrings::ReadString() {}
void KVTDataStrings::ReadString_Name() {}
void KVTDataStrings::ReadFilter() {}
void KVTDataStrings::SetServerErrorMessage() {}
