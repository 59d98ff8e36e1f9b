#pragma once

// Sets the Updating flag for the length of an operation and gives it back the value it had
// at its end, also when the operation ends with an error: an operation inside another one
// leaves the flag set for the rest of the outer one.
class TUpdatingScope {
  public:
    explicit TUpdatingScope(bool& flag) : Flag(flag), Before(flag) { Flag = true; }
    ~TUpdatingScope() { Flag = Before; }
    TUpdatingScope(const TUpdatingScope&) = delete;
    TUpdatingScope& operator=(const TUpdatingScope&) = delete;

  private:
    bool& Flag;
    bool Before;
};
