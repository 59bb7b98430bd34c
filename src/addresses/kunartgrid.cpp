/*
 * Builds the column layouts and footer sums for the position lists of the customer and the
 * supplier article windows. Both grids take the same path in StartCreate: the base class first,
 * then a view made from rows of field, caption and width, then the sums added to that view, and
 * last the view stored in Design and handed to InitGrid. The customer grid adds one more step for
 * hidden positions, which the supplier grid does not have.
 */
#include "addresses/kunartgrid.h"

#include "db/prgdata.h"
#include "forms/positionsansicht.h"
#include "forms/verborgenepositionen.h"

// The sums are attached to a local view that is copied into Design afterwards. A sum added after
// that assignment would change only the local object and not reach the grid.
void TfraGridQG5KunArt::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdKunArt", {{"clcAUFTRAGART", "Art", 30},
                                                    {"ATRAUFTRAGNR", "Auftragnr.", 70},
                                                    {"ATRERLEDIGT", "Erledigt", 45},
                                                    {"ATRDATUM", "Datum", 70},
                                                    {"JAHR", "Jahr", 40},
                                                    {"MONAT", "Monat", 40},
                                                    {"ART", "Pos.Art", 45},
                                                    {"ARTIKELNR", "Artikelnr.", 90},
                                                    {"BEZEICHNUNG", "Bezeichnung", 180},
                                                    {"MENGE", "Menge", 60},
                                                    {"GPREISNETTO", "Ges.Preis", 70},
                                                    {"ERTRAG", "Ertrag", 70},
                                                    {"EPREIS", "E.-Preis", 70},
                                                    {"PROVISION", "Provision", 60},
                                                    {"MENGENEINHEIT", "Einh.", 40},
                                                    {"PREISEINHEIT", "PreisEinh.", 50},
                                                    {"RABATT", "Rab. %", 45},
                                                    {"STEUERSATZ", "St.", 30},
                                                    {"RABATTGRUPPE", "Rab.Gr.", 45},
                                                    {"PREISANZEIGEN", "", 0},
                                                    {"POSITIONANZEIGEN", "", 0}});
    // The decimals come from the program settings for quantity, total and price, so the footer
    // follows the same setup as those values. The last argument is the text around the sum, with
    // %s as its place.
    PositionsSumme(view, "MENGE", PrgData().DezStMenge(), QStringLiteral("Menge: %s"));
    PositionsSumme(view, "GPREISNETTO", PrgData().DezStGPreis(), QStringLiteral("%s"));
    PositionsSumme(view, "ERTRAG", PrgData().DezStPreis(), QStringLiteral("%s"));
    Design.Views = {view};
    // InitGrid gets the address of the element stored in Design, not of the local view, which ends
    // with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    // Only this view carries PREISANZEIGEN and POSITIONANZEIGEN, both without a caption and with
    // width 0; the supplier view has neither field and makes no such call.
    VerborgenePositionenGrau(*this);
}

void TfraGridQG5LfrArt::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdLfrArt", {{"clcAUFTRAGART", "Art", 30},
                                                    {"ATRAUFTRAGNR", "Bestellungnr.", 70},
                                                    {"ATRERLEDIGT", "Erledigt", 45},
                                                    {"ATRDATUM", "Datum", 70},
                                                    {"ART", "Pos.Art", 45},
                                                    {"ARTIKELNR", "Artikelnr.", 90},
                                                    {"BEZEICHNUNG", "Bezeichnung", 180},
                                                    {"MENGE", "Menge", 60},
                                                    {"EPREIS", "E.-Preis", 70},
                                                    {"GPREISNETTO", "Ges.EK-Preis", 70},
                                                    {"MENGENEINHEIT", "Einh.", 40},
                                                    {"PREISEINHEIT", "PreisEinh.", 50},
                                                    {"STEUERSATZ", "St.", 30},
                                                    {"RABATT", "Rab.", 45},
                                                    {"RABATTGRUPPE", "Rab.Gr.", 45},
                                                    {"PROVISION", "Provision", 60}});
    // Two sums are enough here because this view has no ERTRAG column; the format text is left to
    // the default of PositionsSumme.
    PositionsSumme(view, "MENGE", PrgData().DezStMenge());
    PositionsSumme(view, "GPREISNETTO", PrgData().DezStGPreis());
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}
