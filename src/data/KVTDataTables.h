#pragma once
// The game-data tables of the data manager: containers and readers.
class KVTDataTables {
 public:
  void ReadGameTables();         // the 26 tables of the start-up order, Player to NationCode
  void ReadAMatchTables();       // AMatch_Player, then AMatch_Coach
  void ReadAssociationTables();  // AssociationLevel, AssociationBuildingLevel, AssociationBuildingBuffFund
};
