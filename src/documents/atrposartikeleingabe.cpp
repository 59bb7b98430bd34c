// The article entry of the positions grid: a typed article number, EAN or
// description looked up (posting/artikelsuche.h), the typing-time lists of
// comAP, the not-found answers and the takeover of the article found.

#include "documents/atrposgrid.h"

#include "base/verove.h"
#include "base/zdstr.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/znpoolobject.h"
#include "documents/atrposgridhost.h"
#include "forms/znstatusbar.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Gate for the article lookups: other node kinds keep what was typed and search nothing.
bool NimmtArtikel(const TAPNode *node) { return node->isPosition() || node->isAlternativPosition(); }

// Templates for the status bar: %1 is the hit count, %2 the typed text and %3 the list limit.
// Gefunden has no %3, so APEditFill passes the limit for ZuViele alone.
struct TListenText {
    const char16_t *Gefunden;
    const char16_t *ZuViele;
};

TListenText ListenText(TArtikelListeArt art)
{
    switch (art) {
    case TArtikelListeArt::Artikelnr:
        return {u"Es wurden %1 Artikel gefunden, die mit \"%2\" anfangen",
                u"Es wurden %1 Artikel gefunden, die mit \"%2\" anfangen. Liste erscheint erst bei maximal %3 Artikel"};
    case TArtikelListeArt::EAN:
        return {u"Es wurden %1 EAN-Codes gefunden, die mit \"%2\" anfangen",
                u"Es wurden %1 EAN-Codes gefunden, die mit \"%2\" anfangen. Liste erscheint erst bei maximal %3 "
                u"Artikel"};
    case TArtikelListeArt::Bezeichnung: break;
    }
    return {u"Es wurden %1 Artikelbezeichnungen gefunden, die mit \"%2\" anfangen",
            u"Es wurden %1 Artikelbezeichnungen gefunden, die mit \"%2\" anfangen. Liste erscheint erst bei maximal "
            u"%3 Artikel"};
}

} // namespace

void TAtrposGrid::LoadEingabeSetup()
{
    const QString seite = FHost.Seite();
    const bool verkauf = seite == u"Atr";
    TBTSetup &user = UserSetup();
    Eingabe.ArtNrGross = SysSetup().ReadBoolDef(QStringLiteral("ArtNrGross"), false);
    Eingabe.ArtBezText = SysSetup().ReadBoolDef(QStringLiteral("ArtBezText"), true);
    // The purchase key is spelled that way.
    Eingabe.ArtNotExistsHinweis = user.ReadBoolDef(
        verkauf ? QStringLiteral("AtrArtNotExistsHinweis") : QStringLiteral("BstArtNotExitsHinweis"), true);
    // The three search values are minimum text lengths for the list that opens while typing: 1
    // opens it from the first character, 0 or less turns it off. Suchemax is the largest hit count
    // that is still listed.
    Eingabe.Artnrsuche = user.ReadIntegerDef(seite + QStringLiteral("Artnrsuche"), 1);
    Eingabe.EANSuche = user.ReadIntegerDef(seite + QStringLiteral("ArtEANSuche"), 1);
    Eingabe.Bezsuche = user.ReadIntegerDef(seite + QStringLiteral("Artbezsuche"), 1);
    Eingabe.Suchemax = user.ReadIntegerDef(seite + QStringLiteral("Artsuchemax"), 50);
}

// Created on first use from the provider of the root's positions, so a root must be set before the
// first lookup.
TArtikelSuche &TAtrposGrid::Suche()
{
    if (!FSuche)
        FSuche = std::make_unique<TArtikelSuche>(Root()->Atrpos->ZNDBProvider());
    return *FSuche;
}

void TAtrposGrid::PositionGeaendert(TAPNode *node)
{
    node->Changed = true;
    Root()->SummenCalc(true);
    FHost.SummenAnzeigen();
}

// Number 0 hands WriteArtikel a null article, which is how a position without an article is
// written. Afterwards the totals and the position's details are shown again through the host.
bool TAtrposGrid::APTWriteArtikel(TAPNode *node, qint64 artikelLfdnr)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    if (artikelLfdnr != 0)
        artikel->OpenLfdnr(artikelLfdnr);
    bool preisTippen = false;
    const bool result =
        node->WriteArtikel(artikelLfdnr != 0 ? artikel.get() : nullptr, FHost.SernrEing(), preisTippen, false);
    FHost.SummenAnzeigen();
    FHost.PositionFokussiert(node);
    // The supplier's own price was declined: the price is typed next.
    if (preisTippen)
        NextColumn = spEPreis;
    return result;
}

// Returns false in one case: a list was filled and the edit must stay open. Any other outcome ends
// the edit, also when the old number is put back.
bool TAtrposGrid::ArtikelnrChangeValue(TAPNode *node, const QString &text)
{
    const QString getippt = Eingabe.ArtNrGross ? AnsiUpperCase(text.trimmed()) : text.trimmed();
    const QString vorher = node->ARTIKELNR;
    // The node gets the form fitted to the field length, while the lookup below searches the text
    // as typed.
    const QString gespeichert = NumRight(getippt, MaxLength(spArtikelnr));
    node->ARTIKELNR = gespeichert;
    // Text lines, remarks and subtotals only keep what was typed.
    if (!NimmtArtikel(node))
        return true;
    // An emptied cell skips both the lookup and the not-found question and reaches the last call
    // with 0, which writes the position without an article.
    const qint64 artikel = getippt.isEmpty() ? 0 : Suche().FindArtikelnr(getippt);
    if (artikel == 0 && !getippt.isEmpty()) {
        // The list is offered once per edit. If one was already open, whether by leaving the cell
        // or by typing, the same unknown number now goes on to the not-found answer instead of
        // opening the list again.
        if (!FListeGeoeffnet && !FTippListe && APEditFill(TArtikelListeArt::Artikelnr, getippt)) {
            node->ARTIKELNR = vorher;
            FListeGeoeffnet = true;
            return false;
        }
        if (!Eingabe.ArtNotExistsHinweis) {
            ShowStatusText(QStringLiteral("Artikelnummer nicht im Artikelstamm vorhanden!"));
        } else {
            // Answer 0 leaves the switch and keeps the typed number without an article. 1 and 2
            // write the position the same way and then open the article window, with the stored
            // number or with the typed text. Any other answer restores the old number and leaves
            // the rest of the position untouched.
            switch (FHost.ArtikelNichtGefunden(QStringLiteral("Artikel im Artikelstamm nicht gefunden!"))) {
            case 0: break;
            case 1:
                APTWriteArtikel(node, 0);
                FHost.Artikelfenster(true, gespeichert);
                return true;
            case 2:
                APTWriteArtikel(node, 0);
                FHost.Artikelfenster(false, getippt);
                return true;
            default: node->ARTIKELNR = vorher; return true;
            }
        }
    }
    APTWriteArtikel(node, artikel);
    return true;
}

// With lookup false, as the position dialog calls it, the code is just stored. A position that
// already has an article number is not searched either, so a second EAN can't swap its article.
bool TAtrposGrid::EANChangeValue(TAPNode *node, const QString &text, bool lookup)
{
    if (lookup && NimmtArtikel(node) && node->ARTIKELNR.trimmed().isEmpty() && !text.trimmed().isEmpty()) {
        if (const qint64 artikel = Suche().FindEAN(text))
            APTWriteArtikel(node, artikel);
        else if (!FListeGeoeffnet && !FTippListe && APEditFill(TArtikelListeArt::EAN, text)) {
            FListeGeoeffnet = true;
            return false;
        }
    }
    // A further EAN code stays on the position as it was typed.
    node->EAN = text;
    return true;
}

// Unlike the EAN, a hit returns at once: the typed text was a search term and must not overwrite
// what the article wrote into the position.
bool TAtrposGrid::BezeichnungChangeValue(TAPNode *node, const QString &text, bool lookup)
{
    if (lookup && NimmtArtikel(node) && node->ARTIKELNR.trimmed().isEmpty() && !text.trimmed().isEmpty()) {
        if (const qint64 artikel = Suche().FindBezeichnung(text)) {
            APTWriteArtikel(node, artikel);
            return true;
        }
        if (!FListeGeoeffnet && !FTippListe && APEditFill(TArtikelListeArt::Bezeichnung, text)) {
            FListeGeoeffnet = true;
            return false;
        }
    }
    node->BEZEICHNUNG = text;
    // An empty long text takes over the description when the setting allows it. The host is told
    // again because the details it shows have changed.
    if (node->TEXT.isEmpty() && Eingabe.ArtBezText) {
        node->TEXT = text;
        FHost.PositionFokussiert(node);
    }
    return true;
}

// Removes rows only; clearing the model would drop its two columns as well.
void TAtrposGrid::ListeLeeren()
{
    FListe->removeRows(0, FListe->rowCount());
}

// True when comAP now holds a list worth dropping down. With a limit of 50, 50 hits are listed,
// while 51 or 0 hits give a status text, hide the button and return false.
bool TAtrposGrid::APEditFill(TArtikelListeArt art, const QString &text)
{
    const TArtikelListe liste = Suche().Liste(art, text, Eingabe.Suchemax);
    const TListenText texte = ListenText(art);
    const bool zuViele = liste.Anzahl > Eingabe.Suchemax;
    ShowStatusText(zuViele ? QString::fromUtf16(texte.ZuViele)
                                 .arg(liste.Anzahl)
                                 .arg(text)
                                 .arg(Eingabe.Suchemax)
                           : QString::fromUtf16(texte.Gefunden).arg(liste.Anzahl).arg(text));
    // Filling the list must leave the typed text, caret and selection alone.
    QLineEdit *zeile = comAP->lineEdit();
    const QString getippt = comAP->currentText();
    const int caret = zeile ? zeile->cursorPosition() : 0;
    const int auswahlStart = zeile ? zeile->selectionStart() : -1;
    const int auswahlLaenge = zeile ? int(zeile->selectedText().size()) : 0;
    {
        // Emptying the model and setting the text both fire editTextChanged; the flag keeps
        // comAPChange from taking that for typing.
        FInternal = true;
        const auto ende = qScopeGuard([this] { FInternal = false; });
        ListeLeeren();
        for (const TArtikelListenEintrag &eintrag : liste.Eintraege)
            FListe->appendRow({new QStandardItem(eintrag.Text), new QStandardItem(eintrag.Beschreibung)});
        // A combo box selects the first row added to an empty list and puts its text into the edit
        // line, so the selection is dropped and the typed text set again.
        comAP->setCurrentIndex(-1);
        comAP->setEditText(getippt);
        if (zeile && auswahlStart >= 0)
            zeile->setSelection(auswahlStart, auswahlLaenge);
        else if (zeile)
            zeile->setCursorPosition(caret);
    }
    const int code = art == TArtikelListeArt::Artikelnr ? spArtikelnr
                     : art == TArtikelListeArt::EAN     ? spEAN
                                                         : spBezeichnung;
    // The list is as wide as the column being edited plus its partner columns, with no column
    // counted twice. With 110 for number and EAN and 145 for the description, the EAN list gets
    // 110 + 145 + 110 - 1 = 364, and the other two get 364 - 110 = 254 and 399 - 145 = 254.
    int breite = columnWidth(code) + columnWidth(spBezeichnung) + columnWidth(spArtikelnr) - 1;
    if (art != TArtikelListeArt::EAN)
        breite -= columnWidth(code == spBezeichnung ? spBezeichnung : spArtikelnr);
    comAPListe->setColumnHidden(1, false);
    comAPListe->setColumnWidth(0, columnWidth(code));
    comAPListe->setMinimumWidth(breite);
    const bool gefuellt = liste.Anzahl > 0 && !zuViele;
    KnopfZeigen(gefuellt);
    return gefuellt;
}

void TAtrposGrid::KnopfZeigen(bool zeigen)
{
    // Restyling re-polishes the editor: only when the state changes, not on every key.
    if (zeigen == FKnopf)
        return;
    FKnopf = zeigen;
    // Without the button the text takes the whole cell.
    comAP->setStyleSheet(zeigen ? QString()
                                : QStringLiteral("QComboBox { border: none; padding: 2px; } "
                                                 "QComboBox::drop-down { width: 0px; border: none; }"));
}

// Runs on each text change in the cell and opens the list while typing. Changes made by the code
// itself are ignored (FInternal), and so are changes triggered from within this handler
// (FImAendern).
void TAtrposGrid::comAPChange(const QString &text)
{
    if (FInternal || FImAendern || !FEditNode)
        return;
    FImAendern = true;
    const auto ende = qScopeGuard([this] { FImAendern = false; });
    if (DGS().dbgDBEdit)
        DGS().LogXML(QStringLiteral("comAP"), QString(), XMLLogText(text));
    int index = 0, schwelle = 0;
    TArtikelListeArt art = TArtikelListeArt::Artikelnr;
    switch (FEditCode) {
    case spArtikelnr: schwelle = Eingabe.Artnrsuche; break;
    case spEAN:
        index = 1;
        art = TArtikelListeArt::EAN;
        schwelle = Eingabe.EANSuche;
        break;
    case spBezeichnung:
        index = 2;
        art = TArtikelListeArt::Bezeichnung;
        schwelle = Eingabe.Bezsuche;
        break;
    default: return;
    }
    if (FListeGeoeffnet || schwelle <= 0 || !NimmtArtikel(FEditNode))
        return;
    QString &prefix = FPrefix[index];
    // Typing on within the listed prefix only narrows what is listed.
    if (!prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive))
        return;
    // The text has left the listed prefix: after a list for "A1", "A12" returned above, but "A" or
    // "B1" gets here. An open list no longer fits, so it is closed and emptied, and the text is
    // set again because both steps can alter it.
    prefix.clear();
    if (comAP->view()->isVisible()) {
        comAP->hidePopup();
        FInternal = true;
        ListeLeeren();
        comAP->setEditText(text);
        FInternal = false;
    }
    // With a threshold of 3, "A1" stops here and "A10" is the first text that is searched.
    if (text.size() < schwelle || !APEditFill(art, text))
        return;
    QLineEdit *zeile = comAP->lineEdit();
    const int caret = zeile->cursorPosition();
    comAP->showPopup();
    zeile->setCursorPosition(caret);
    // Must follow showPopup, since ListeAufText does nothing while the list is hidden.
    ListeAufText();
    prefix = text;
    // Tells the handlers that run on leaving the cell that the user has already seen a list in
    // this edit.
    FTippListe = true;
}
