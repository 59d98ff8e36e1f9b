#pragma once

// Sets the Updating flag for the length of an operation and clears it at its end, also when
// the operation ends with an error.
class TUpdatingScope {
  public:
    explicit TUpdatingScope(bool& flag) : Flag(flag) { Flag = true; }
    ~TUpdatingScope() { Flag = false; }
    TUpdatingScope(const TUpdatingScope&) = delete;
    TUpdatingScope& operator=(const TUpdatingScope&) = delete;

  private:
    bool& Flag;
};
