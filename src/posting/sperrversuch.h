#pragma once
// Work that meets a row another user holds is run again, as postings,
// cancellations and payments are: each attempt is a transaction of its own
// that rolls back what it did, and after a short pause (one that grows, and
// differs between two users waiting for each other) the next attempt runs,
// up to BelegBuchenVersuche in all. The conflict of the last attempt reaches
// the caller as it came, for him to name what is held.
//
//   SperrVersuche([&] {
//       TObjectTransaction transaktion(op);
//       ...                                // locks first, then the writes
//       transaktion.Commit();
//   });

#include <exception>
#include <functional>

// How often a posting, a cancellation or a payment is run before a lock conflict is given up.
constexpr int BelegBuchenVersuche = 4;

// A row another user holds: a lock or update conflict of the database, or
// ELagerSperre (a step that named the row already).
bool IstSperre(const std::exception &e);

void SperrVersuche(const std::function<void()> &versuch);
