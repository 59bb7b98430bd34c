#pragma once
// The local time zone, read once.

// While TZ is unset, the C library reads its zone file again (a file check
// at the least) at every conversion of a local time, and the database
// driver converts every time stamp it reads. Pointing TZ at that same file
// keeps the zone it has loaded. Called at the program's start, before any
// thread runs; a TZ that is set stays as it is.
void PinLocalTimeZone();
