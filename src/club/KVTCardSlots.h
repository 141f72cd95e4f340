#pragma once
// The slots of the squad preset being edited, keyed by the card's position in the club's
// player list. The preset store plugs its own in; the default keeps them in the formation list.
class KVTCardSlots {
 public:
  virtual ~KVTCardSlots() = default;
  // False until a preset file was read in this run: the sort then reads the formation list.
  virtual bool IsLoaded() const = 0;
  virtual int GetSquadFormation(int cardIdx) const = 0;
  virtual void SetSquadFormation(int cardIdx, int fmt) = 0;
  // Reloads the presets after a player-list change.
  virtual void ReadSquad() {}
};
