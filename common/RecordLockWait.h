#pragma once

#include <chrono>

// What a change of a record does while another copy of the program holds its lock: the
// windows keep being drawn and their timers run; what the user types waits until the change
// is over.
void WaitForLockedRecord(std::chrono::milliseconds interval);
