#include "data/KVTDataTables.h"

void KVTDataTables::ReadGameTables() {}
void KVTDataTables::ReadAMatchTables() {}
void KVTDataTables::ReadAssociationTables() {}
