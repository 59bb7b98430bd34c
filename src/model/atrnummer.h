#pragma once
// Document numbers: each kind of a side draws from its own number range (a
// Firebird generator of the shared data module); the collective invoice
// (kind 9) draws from the invoices'. A number is the generator value
// right-aligned in the width of AUFTRAGNR. Numbers are never reused: a
// failed post leaves a gap.
//
// The kinds of a side share one number space (the unique key is side and
// number), so a range can run into numbers another kind or a user took; such
// a number is skipped and the next one drawn, up to a bound large enough to
// step over a whole range of another kind.

#include "base/exceptions.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class TCustomAtrBst;
class TSQLGenerator;
class TZNDBProvider;

TESSARO_EXCEPTION(EAtrNummerError, Exception)

// The number ranges of a background thread on its own connection: while it
// lives, GetAtrBstCounter in the thread that made it answers generators on
// that connection (a generator of the data module belongs to the main
// thread's connection). Made and destroyed in the same thread; they nest.
class TAtrBstThreadCounters {
public:
    explicit TAtrBstThreadCounters(TZNDBProvider &provider);
    ~TAtrBstThreadCounters();
    TAtrBstThreadCounters(const TAtrBstThreadCounters &) = delete;
    TAtrBstThreadCounters &operator=(const TAtrBstThreadCounters &) = delete;
    // The range's generator on the connection; none for an unknown component.
    TSQLGenerator *Find(const QString &component);

private:
    TZNDBProvider &FProvider;
    std::map<QString, std::unique_ptr<TSQLGenerator>> FGenerators;
    TAtrBstThreadCounters *FOuter;
};

// The generator component of the side ("A", "B") and kind ("sgenAtrRGNr");
// empty for a combination without range.
QString AtrBstCounterComponent(const QString &art, int auftragart);
// The range's generator, or none for a combination without range (or no data
// module): the calling thread's counters when it made some, else the lookup.
TSQLGenerator *GetAtrBstCounter(const QString &art, int auftragart);
// Where GetAtrBstCounter finds a component by name: the data module unless
// set (a test's own generators); an empty function restores the data module.
using TAtrBstCounterLookup = std::function<TSQLGenerator *(const QString &component)>;
void SetAtrBstCounterLookup(TAtrBstCounterLookup lookup);

// The most numbers drawn for one document before giving up.
constexpr int AtrNummerMaxVersuche = 100000;

// Gives the current document row (in edit or insert, or put into edit) the
// next number of its range and posts it; the row is in edit afterwards.
// A number taken on the side is skipped; any other error of the post
// propagates with the row still in edit. Raises EAtrNummerError for a kind
// without range and when the bound is reached.
void GenerateAuftragnr(TCustomAtrBst &beleg);
