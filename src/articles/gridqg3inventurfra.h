#pragma once
// TfraGridQG3Inventur: the counting grid of the stock-taking window. The
// user types an article number or an EAN code into a row, the store, the
// count date and the counted stock; each cell is written through the
// window's counting object ("Inventur"), whose row is posted at once.
//
//   - A booked row cannot be edited. In an open row "Artikelnr." and "EAN"
//     are typed only while the row has no article; the other cells only
//     once it has one. Typing where no editor opens searches the column.
//   - An article number (trimmed, in capitals, exact) or an EAN code (the
//     article's, else one of its further codes) that finds no article, or
//     one without stock keeping, is refused with its message; a refused
//     entry keeps the cell in edit with the text typed.
//   - A new article gives the row the article's store (or the main store)
//     and the expected stock; a changed store or count date recalculates
//     it; a count without count date takes the count date entered last.
//   - After an article the focus goes to "Bestand (Inventur)"; after a
//     count to the next row's count, and on the last row to a new row's
//     "Artikelnr." ("EAN" when the article came by its EAN).
//   - Booked rows are grey, open rows red while count or count date is empty.
//   - A second row of the same article and store is refused with the
//     message on duplicates.

#include "forms/zngridqg3fra.h"

#include <QDateTime>
#include <QModelIndex>

class TCustomInventur;

class TfraGridQG3Inventur : public TfraGridQG3 {
    Q_OBJECT
public:
    using TfraGridQG3::TfraGridQG3;

    enum TSpalte { spArtikelnr, spEAN, spBezeichnung, spGruppe, spLager, spZaehldatum, spBestandInventur,
                   spBestandSoll, spDifferenz, spGebucht, spErfasstVon, spLfdnr, spErfasstAm, spArtikelLfdnr };

    // "Inventur": the counting object (the others are looked up by SQL).
    void UserObject(const QString &name, QObject *object) override;
    TCustomInventur *Inventur() const;

    // Whether the row's cell takes typing now.
    bool CanEditCell(int row, int column) const;
    // The row's colour: grey booked, red incomplete, none else.
    QColor ZeilenFarbe(int row) const;
    // A new row at the end, the focus in "Artikelnr." (or "EAN").
    void NeueZeile();
    // A new row without article or store is dropped (when it is left).
    void LeereZeileVerwerfen();
    // The focus to the cell of the current row (after the events run).
    void FokusAuf(int column);
    // Appends a counting row of the article (its store, else the main
    // store), the focus on its count; false with the message when the
    // article keeps no stock.
    bool ArtikelAnhaengen(qint64 artikelLfdnr);

    QDateTime LetztesZaehldatum;
    bool LetzteEingabeEAN = false;
    // The text of a refused entry, put back into the editor reopened on its cell.
    QString AbgelehnterText;

protected:
    void StartCreate() override;
    bool WriteCell(int row, int column, const QString &text) override;
    void GridKeyDown(int &key, Qt::KeyboardModifiers shift) override;

private:
    // The cell's text written into the row (after the editor closed).
    bool Schreiben(int row, int column, const QString &text);
    // The focus stays on the cell of the current row.
    bool Bleiben(int column);
    bool Ablehnen(int row, int column, const QString &text, const QString &meldung);
    bool ArtikelSetzen(int row, int column, const QString &text, bool perEAN);
    bool LagerSetzen(const QString &text);
    bool ZaehldatumSetzen(const QString &text);
    bool BestandSetzen(int row, const QString &text);
    // Posts the row; a duplicate or another error is shown, the row cancelled.
    bool Speichern();
    void SollNeu();
    void Weiter(int row);

    TCustomInventur *FInventur = nullptr;
};
