/*
 * Builds option pages from tables and moves their values between the controls and the setup stores
 * or number generators. A constructor walks its table, creates the controls and keeps them in
 * lists parallel to the rows, or in hashes by key, along with a copy of the table. The page's LS
 * later walks that copy and binds the controls again by index or key, with load giving the
 * direction. The lists stay usable only while each row adds its entry, null or empty where it has
 * no control. The tables hold bare char pointers, so their strings must outlive the page.
 */
#include "options/einstbelege.h"

#include "controls/zdcheckbox.h"
#include "forms/setupcontrols.h"
#include "options/einstgenerator.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Options {

namespace {

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString Key(const char *key)
{
    return QLatin1String(key);
}

// Anything other than esSys selects the user's store.
TBTSetup &Store(TEinstStore store)
{
    return store == esSys ? SysSetup() : UserSetup();
}

// Captions and values are paired by position: "reservieren" at index 1 stores "R". "buchen" has to
// stay first, because MenBuchenClick reads the first box of each group.
const QStringList kMenCaptions = {QStringLiteral("buchen"), QStringLiteral("reservieren"), QStringLiteral("-")};
const QStringList kMenValues = {QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("N")};

} // namespace

// ---- "Nummernkreise" ---------------------------------------------------------------------------

TEinstNummernkreise::TEinstNummernkreise(TfrmEinstellungen &dialog, const QString &banner,
                                         const QList<TEinstNummer> &rows)
    : TEinstSeite(dialog, banner), FRows(rows)
{
    // Row 0 holds the headings, so table row i stands in grid row i + 1.
    QGridLayout *grid = Gruppe(QString());
    Label(grid, QStringLiteral("Nächste Nummer"), 0, 1);
    Label(grid, QStringLiteral("Anzeige"), 0, 2);
    for (int i = 0; i < rows.size(); ++i) {
        Label(grid, Utf8(rows[i].Caption), i + 1, 0);
        if (rows[i].Generator)
            Nummern << EditAt(grid, i + 1, 1);
        else {
            Label(grid, QStringLiteral("wie Rechnung"), i + 1, 1);
            // The null keeps Nummern parallel to the table; LS tests the row's Generator before it
            // uses the entry.
            Nummern << nullptr;
        }
        Namen << EditAt(grid, i + 1, 2);
    }
}

void TEinstNummernkreise::LS(bool load)
{
    // The table stores pointers to members, which are resolved against dmBTKV only here. The data
    // module must therefore exist when LS runs, not yet when the page is built.
    for (int i = 0; i < FRows.size(); ++i)
        if (FRows[i].Generator)
            LSGenerator(load, dmBTKV->*FRows[i].Generator, Nummern[i]);
    // The names have no condition: a row without a generator still has its own display name.
    for (int i = 0; i < FRows.size(); ++i)
        LSS(SysSetup(), load, Key(FRows[i].NameKey), Namen[i]);
}

// ---- "Tessaro" ---------------------------------------------------------------------------------

TEinstBuchen::TEinstBuchen(TfrmEinstellungen &dialog, const QString &banner, const QString &opCaption,
                           const QList<TEinstBox> &upper, const QList<TEinstBuchenArt> &kinds,
                           const QList<TEinstBox> &lower)
    : TEinstSeite(dialog, banner), FUpper(upper), FLower(lower), FKinds(kinds)
{
    QGridLayout *oben = Gruppe(QString());
    for (const TEinstBox &box : upper)
        Oben << Box(oben, Utf8(box.Caption));
    QGridLayout *grid = Gruppe(QStringLiteral("Tessaro"));
    Label(grid, QStringLiteral("beim Druck"), 0, 1);
    Label(grid, opCaption + QStringLiteral("\n(Nur beim Buchen)"), 0, 2);
    for (int i = 0; i < kinds.size(); ++i) {
        const TEinstBuchenArt &kind = kinds[i];
        Label(grid, Utf8(kind.Art.Caption), i + 1, 0);
        Men << Auswahl(grid, i + 1, 1, kMenCaptions, kMenValues);
        // At most one of the two gets filled. No key leaves both empty, a key without captions
        // makes a check box, and a key with captions makes a choice group.
        TzdCheckBox *box = nullptr;
        TEinstAuswahl choice;
        if (kind.OP.Key && kind.OP.Captions.isEmpty())
            box = Box(grid, QString(), i + 1, 2);
        else if (kind.OP.Key)
            choice = Auswahl(grid, i + 1, 2, kind.OP.Captions, kind.OP.Values);
        // Both lists grow for each kind, even by null or an empty choice, so that index i means
        // the same kind in Men, OPBox, OPAuswahl and FKinds.
        OPBox << box;
        OPAuswahl << choice;
        // The kinds without an open-item control change no enabling.
        if (kind.OP.Key)
            for (TzdCheckBox *men : Men.last().Boxes)
                men->OnClick = [this](QObject *) { MenBuchenClick(); };
    }
    QGridLayout *unten = Gruppe(QString());
    for (const TEinstBox &box : lower)
        Unten << Box(unten, Utf8(box.Caption));
}

// Recomputes all kinds instead of the clicked one, so the handler needs no index and LS can call
// it after loading. It hangs on each box of a group, not just on "buchen", so that a click on
// another box updates the enabling too.
void TEinstBuchen::MenBuchenClick()
{
    for (int i = 0; i < FKinds.size(); ++i) {
        const bool buchen = Men[i].Boxes.first()->Checked();
        if (OPBox[i])
            OPBox[i]->setEnabled(buchen);
        // Also runs for kinds without a choice group, so SetEnabled has to accept an empty
        // TEinstAuswahl.
        OPAuswahl[i].SetEnabled(buchen);
    }
}

void TEinstBuchen::LS(bool load)
{
    TBTSetup &setup = SysSetup();
    for (int i = 0; i < FUpper.size(); ++i)
        LSB(setup, load, Key(FUpper[i].Key), Oben[i]);
    for (int i = 0; i < FKinds.size(); ++i)
        LSG(setup, load, Key(FKinds[i].MenKey), Men[i].Boxes, Men[i].Values);
    // The control that was built decides the binding: a box is stored as a boolean, a choice group
    // by its values, and a kind without a key is skipped.
    for (int i = 0; i < FKinds.size(); ++i) {
        if (OPBox[i])
            LSB(setup, load, Key(FKinds[i].OP.Key), OPBox[i]);
        else if (FKinds[i].OP.Key)
            LSG(setup, load, Key(FKinds[i].OP.Key), OPAuswahl[i].Boxes, OPAuswahl[i].Values);
    }
    for (int i = 0; i < FLower.size(); ++i)
        LSB(setup, load, Key(FLower[i].Key), Unten[i]);
    // The enabling depends on the stock groups just loaded, so this has to follow their loop.
    // Saving changes no box and needs no update.
    if (load)
        MenBuchenClick();
}

// ---- "Seriennummern" ---------------------------------------------------------------------------

TEinstSernr::TEinstSernr(TfrmEinstellungen &dialog, const QString &banner, const QString &prefix,
                         const QList<TEinstBelegart> &kinds, const QStringList &freifeldKeys)
    : TEinstSeite(dialog, banner), FPrefix(prefix), FKinds(kinds), FFreifeldKeys(freifeldKeys)
{
    QGridLayout *grid = Gruppe(QStringLiteral("Abfragen bei"));
    Label(grid, QStringLiteral("Artikeleingabe"), 0, 1);
    Label(grid, QStringLiteral("Buchung"), 0, 2);
    for (int i = 0; i < kinds.size(); ++i) {
        Label(grid, Utf8(kinds[i].Caption), i + 1, 0);
        Eingabe << Box(grid, QString(), i + 1, 1);
        Buchung << Box(grid, QString(), i + 1, 2);
    }
    chkPrtSernrToText =
        Box(Gruppe(QString()), QStringLiteral("Beim Drucken die Seriennummern zum Artikeltext hinzufügen"));
    // Without keys no group box appears, Freifelder stays empty and the last loop of LS does
    // nothing.
    if (freifeldKeys.isEmpty())
        return;
    QGridLayout *freifelder = Gruppe(QStringLiteral("Freifelder"));
    for (int i = 0; i < freifeldKeys.size(); ++i)
        Freifelder << Edit(freifelder, QStringLiteral("Freifeld %1").arg(i + 1));
}

void TEinstSernr::LS(bool load)
{
    TBTSetup &setup = SysSetup();
    for (int i = 0; i < FKinds.size(); ++i) {
        // For the code "AN" the keys are FPrefix followed by "ANSernrEing" and "ANSernrBuch".
        const QString kind = FPrefix + Key(FKinds[i].Code);
        LSB(setup, load, kind + QStringLiteral("SernrEing"), Eingabe[i]);
        LSB(setup, load, kind + QStringLiteral("SernrBuch"), Buchung[i]);
    }
    LSB(setup, load, FPrefix + QStringLiteral("PrtSernrToText"), chkPrtSernrToText);
    // These keys are complete as passed in and get no prefix.
    for (int i = 0; i < FFreifeldKeys.size(); ++i)
        LSS(setup, load, FFreifeldKeys[i], Freifelder[i]);
}

// ---- pages of single settings -------------------------------------------------------------------

TEinstFelderSeite::TEinstFelderSeite(TfrmEinstellungen &dialog, const QString &banner,
                                     const QList<TEinstFeld> &felder, const QStringList &order)
    : TEinstSeite(dialog, banner), FFelder(felder), FOrder(order)
{
    QGridLayout *grid = nullptr;
    const char *group = nullptr;
    for (const TEinstFeld &feld : felder) {
        // A new box starts when the group text differs from that of the field before: groups A, A,
        // B, A give three boxes, two of them titled A. The test of grid opens the first box even
        // if its group is "".
        if (!grid || qstrcmp(group, feld.Group) != 0) {
            group = feld.Group;
            grid = Gruppe(Utf8(feld.Group));
        }
        const QString key = Key(feld.Key);
        // Each control is named by its key.
        switch (feld.Art) {
        case eaCheck:
            // The qualifier is needed because this class's own Box, Edit and Auswahl, which look
            // up by key, hide the creating ones of the base.
            FBoxes.insert(key, TEinstSeite::Box(grid, Utf8(feld.Caption)));
            FBoxes.value(key)->setObjectName(key);
            break;
        case eaInteger:
        case eaText:
        case eaGenerator:
            FEdits.insert(key, TEinstSeite::Edit(grid, Utf8(feld.Caption)));
            FEdits.value(key)->setObjectName(key);
            break;
        case eaChoice: {
            // Read before the caption is added, since the caption itself raises rowCount() and the
            // choice would land one row lower.
            const int row = grid->rowCount();
            Label(grid, Utf8(feld.Caption), row, 0);
            FChoices.insert(key, TEinstSeite::Auswahl(grid, row, 1, feld.Captions, feld.Values));
            FChoices.value(key).Panel->setObjectName(key);
            break;
        }
        }
    }
    if (FOrder.isEmpty())
        for (const TEinstFeld &feld : felder)
            FOrder << Key(feld.Key);
}

// A given order has to name each key of the page: a field missing from FOrder is neither loaded
// nor saved, and a key without a field is passed over silently.
void TEinstFelderSeite::LS(bool load)
{
    for (const QString &key : FOrder)
        for (const TEinstFeld &feld : FFelder)
            if (key == Key(feld.Key))
                Bind(load, feld);
}

// Art picks the hash to look in and must match the one the constructor filled for it.
void TEinstFelderSeite::Bind(bool load, const TEinstFeld &feld)
{
    TBTSetup &setup = Store(feld.Store);
    const QString key = Key(feld.Key);
    switch (feld.Art) {
    case eaCheck:
        LSB(setup, load, key, FBoxes.value(key));
        break;
    case eaInteger:
        LSI(setup, load, key, FEdits.value(key));
        break;
    case eaText:
        LSS(setup, load, key, FEdits.value(key));
        break;
    case eaChoice: {
        const TEinstAuswahl choice = FChoices.value(key);
        LSG(setup, load, key, choice.Boxes, choice.Values);
        break;
    }
    case eaGenerator:
        // The field's Store plays no part here, and its Generator must not be null.
        LSGenerator(load, dmBTKV->*feld.Generator, FEdits.value(key));
        break;
    }
}

} // namespace Options
