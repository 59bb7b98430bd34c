#pragma once
// The company's number ranges made when the database is opened: every
// generator the program draws numbers from (record numbers, customer,
// supplier, staff and article numbers, one range per document kind) and its
// procedure exist before anybody works. The engine refuses a structure
// change while a transaction is open, so a range first made when a user
// saves a new article or document would fail there; an older company gets
// its missing ranges at its next open. A range made here starts at its
// first number; one that exists keeps the numbers it has handed out.

class TdmBTKV;

// Makes the ranges and procedures that are missing; none when all are there.
// Raises what the engine raises.
void CreateMissingNumberRanges(TdmBTKV &module);
