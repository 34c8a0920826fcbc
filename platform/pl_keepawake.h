#pragma once
// Keeping the system awake during long jobs: a logind inhibitor lock
// ("sleep:idle") taken over the system D-Bus. Without a bus or without logind
// the calls quietly do nothing.

namespace platform {

// Takes the lock (a held lock is replaced). True when a lock is now held.
bool InhibitSleep(const char* who, const char* why);
// Releases the lock; nothing without one.
void ReleaseSleepInhibit();
// Whether a lock is held.
bool SleepInhibited();

}  // namespace platform
