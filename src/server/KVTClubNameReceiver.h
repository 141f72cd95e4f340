#pragma once
// KVTClubNameReceiver: the answer of the club-name check ("DuplicateClubName"), handed to the
// screen in slot CreateClub, shown or not. The club-creation screen implements it; another
// screen in that slot gets nothing.
class KVTClubNameReceiver {
 public:
  virtual void OnDuplicateClubNameSuccess(bool bIsSuccess) = 0;  // true: the name is free

 protected:
  ~KVTClubNameReceiver() = default;
};
