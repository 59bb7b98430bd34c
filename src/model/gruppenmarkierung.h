#pragma once
// TGruppenMarkierung: marks addresses by their group assignments for the
// group-marking wizard. An address is included when it belongs to one of the
// include groups (or, with the all-of rule, to every one of them) and
// excluded likewise by the exclude groups; an included address that is not
// excluded is marked, an excluded one unmarked, any other one keeps its mark
// (unless the run cleans old marks, which counts it as excluded). Without
// include groups nothing is included.
//
// Two runs reach the same marks: the fast run reads every address with its
// groups through one ordered join; the filtered run walks the addresses an
// address object's filter selects, page by page, and reads the groups of each.
// The marks go to the store at once; Markiert() counts the marks set so far,
// so a run ended by an error still reports what it did.
//
// GUI-free: progress reaches the caller through Fortschritt (false cancels).

#include <QSet>
#include <QString>
#include <functional>

class TCustomAdressen;
class TMark;
class TZNDBProvider;

struct TGruppenMarkRegeln {
    QSet<qint64> Incl, Excl;
    bool InclAll = false, ExclAll = false;
    // Old marks of addresses neither included nor excluded are removed.
    bool CleanMarks = false;
};

class TGruppenMarkierung {
public:
    // Every address with its groups, one row per assignment (group 0 for none).
    static const QString FastSQL;
    static constexpr int Schrittweite = 50;

    TGruppenMarkierung(TMark &marks, TGruppenMarkRegeln regeln);

    // Called with the number of steps before a run, then once per step;
    // false from a step ends the run.
    std::function<void(int max)> FortschrittStart;
    std::function<bool()> Fortschritt;

    // All addresses of the database; the number marked.
    int StartFastMark(TZNDBProvider &provider, qint64 anzahlAdressen);
    // The addresses the object's filter selects (set by the caller); the
    // object is paged and left open on its last page.
    int StartNormalMark(TCustomAdressen &adressen);
    int Markiert() const { return FMarkiert; }

private:
    void Beginne();
    void Zuordnung(qint64 gruppe);
    void Entscheide(qint64 adresse);
    bool Fertig() const { return FNeedIn <= 0 && FNeedOut <= 0; }

    TMark &FMarks;
    TGruppenMarkRegeln FRegeln;
    int FNeedIn = 0, FNeedOut = 0;
    bool FIn = false, FOut = false;
    int FMarkiert = 0;
};
