/*
 * Builds the column layouts of four grids: documents, open items, payments and the positions of a
 * document. Each StartCreate runs the base's first, describes its columns by field, caption and
 * width in a local TGridView, stores that view as the single entry of Design.Views and only then
 * passes the stored entry to InitGrid. The three lists with an amount send their view through
 * BetragSpalte in between, which sets up the sum and replaces the caption from the column table.
 */
#include "addresses/kunumsatzgrid.h"

#include "db/prgdata.h"
#include "forms/positionsansicht.h"

namespace {

// "Betrag in #" with the program's currency, summed in the money format.
void BetragSpalte(TGridView &view, const char *feld)
{
    PositionsSumme(view, feld, PrgData().DezStGPreis());
    // The result of FindColumn is used unchecked, so feld must name a field the view already has a
    // column for, under the name "col" plus the field. With the currency "EUR" the caption becomes
    // "Betrag in EUR".
    view.FindColumn(QStringLiteral("col") + QLatin1String(feld))->Caption =
        QStringLiteral("Betrag in #").replace(u'#', PrgData().Waehrung);
}

} // namespace

void TfraGridQG5KURG::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdKURG", {{"AUFTRAGNR", "Rg.Nr.", 70}, {"DATUM", "Rg.Datum", 70},
                                                  {"ENDBETRAG", "Betrag", 80}});
    BetragSpalte(view, "ENDBETRAG");
    Design.Views = {view};
    // Takes the address of the stored copy, not of the local view, which ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5KUOP::StartCreate()
{
    TfraGridQG5::StartCreate();
    // The open amount as the customer's account stands: his credit once the dunning fee and interest are paid.
    TGridView view = PositionsAnsicht("grdKUOP", {{"ATRAUFTRAGNR", "zu Rg.Nr.", 70},
                                                  {"clcOFFENERBETRAG", "Betrag", 80},
                                                  {"ZAHLBARBIS", "zahlbar bis", 70}});
    // Has to run before the renaming below, because BetragSpalte looks the column up as
    // "colclcOFFENERBETRAG".
    BetragSpalte(view, "clcOFFENERBETRAG");
    // Under the column's name of old, so that the layouts users saved keep it.
    view.FindColumn(QStringLiteral("colclcOFFENERBETRAG"))->Name = QStringLiteral("colOFFENERBETRAG");
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5KUZ::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdKUZ", {{"ATRAUFTRAGNR", "zu Rg.Nr.", 70},
                                                 {"ZAHLBETRAG", "Betrag", 80},
                                                 {"ZAHLDATUM", "Datum", 70},
                                                 {"BELEG", "Belegnr.", 70},
                                                 {"ERLOESKTO", "ErlösKto", 60},
                                                 {"GELDKTO", "GeldKto", 60},
                                                 {"ANGELEGTVON", "gebucht von", 60},
                                                 {"ANGELEGTAM", "gebucht am", 70}});
    BetragSpalte(view, "ZAHLBETRAG");
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5KUAtrpos::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdKUAtrpos", {{"ART", "Pos.Art", 45},
                                                      {"ARTIKELNR", "Artikelnr.", 90},
                                                      {"BEZEICHNUNG", "Bezeichnung", 180},
                                                      {"MENGENEINHEIT", "Mengeneinheit", 60},
                                                      {"MENGE", "Menge", 60},
                                                      {"EPREIS", "E.Preis", 70},
                                                      {"GPREIS", "Ges.Preis", 70},
                                                      {"RABATT", "Rab.%", 45},
                                                      {"STEUERSATZ", "St.", 30}});
    // The view goes in without BetragSpalte, so the price columns keep their plain captions.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}
