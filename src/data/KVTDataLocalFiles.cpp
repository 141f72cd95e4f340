#include "data/KVTDataLocalFiles.h"

void KVTDataLocalFiles::ReadOptionFile() {}
void KVTDataLocalFiles::ReadTutorialFile() {}
void KVTDataLocalFiles::ReadCutOut() {}
