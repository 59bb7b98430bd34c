/*
 * Defines the columns of the sales and purchase grids and supplies the text of "Gruppe". Each
 * StartCreate runs the base class, builds a view, adds the sums and passes the result to
 * Gestalten, which completes it and initialises the grid. From then on the model asks Gruppe for
 * the text of each such cell, and FGruppen keeps the answers by address number. The cache does not
 * expire by itself, so the owner has to call GruppenVergessen when it reloads the list.
 */
#include "articles/artkungrid.h"

#include "db/prgdata.h"
#include "forms/positionsansicht.h"
#include "forms/verborgenepositionen.h"
#include "forms/zngridmodel.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

// Takes the view by value, extends that copy and stores it in Design. The view must already
// contain colATRORT and colATRFREIFELD1, since both are looked up by name.
void TfraGridQG5ArtKunLfr::Gestalten(TGridView view, const char *freifeldPrefix)
{
    // "Gruppe" after "Ort": bound to no field, its text looked up per address.
    TGridColumn gruppe;
    gruppe.Name = QStringLiteral("colGruppe");
    gruppe.Caption = QStringLiteral("Gruppe");
    gruppe.Width = 90;
    // Inserts behind the found column: with colATRORT at index 18, "Gruppe" gets 19 and the
    // columns after it move up by one.
    view.Columns.insert(view.Columns.begin() + view.IndexOf(QStringLiteral("colATRORT")) + 1, gruppe);
    const QString prefix = QLatin1String(freifeldPrefix);
    // The prefix picks the setting: "Kun" reads KunFreifeld1, "Lfr" reads LfrFreifeld1. If that is
    // empty, the caption from the column list, "Freifeld01", stays.
    const QString freifeld = SysSetup().ReadString(prefix + QStringLiteral("Freifeld1"));
    if (!freifeld.isEmpty())
        view.FindColumn(QStringLiteral("colATRFREIFELD1"))->Caption = freifeld;
    Design.Views = {view};
    // Points at the stored view, not at the parameter, which ends with this call.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    // The column is recognised by name, because its index depends on where it was inserted. Other
    // unbound columns get an empty text.
    Model().UnboundText = [this](int row, int column) {
        return View()->Columns[size_t(column)].Name == u"colGruppe" ? Gruppe(row) : QString();
    };
}

// Looks an address up once and then answers from the hash: if three rows carry address 25, the
// first calls PrcAdressGruppen and the other two reuse its text. An empty result is kept as well,
// so an address without groups is not asked for again.
QString TfraGridQG5ArtKunLfr::Gruppe(int row)
{
    // Reads the address number from the view, so colATRKUNDENLFDNR must stay in both column lists
    // although it has no caption and a width of 0.
    const QVariant kunde = Model().Value(row, View()->IndexOf(QStringLiteral("colATRKUNDENLFDNR")));
    // A missing value counts as 0, and numbers of 0 or below give an empty text without a lookup.
    const qint64 lfdnr = kunde.isValid() ? kunde.toLongLong() : 0;
    if (lfdnr <= 0)
        return QString();
    auto gefunden = FGruppen.constFind(lfdnr);
    if (gefunden == FGruppen.constEnd())
        gefunden = FGruppen.insert(lfdnr, PrcAdressGruppen(lfdnr));
    return *gefunden;
}

void TfraGridQG5ArtKun::StartCreate()
{
    TfraGridQG5::StartCreate();
    // Each entry is field, caption and width; the finished columns are addressed as "col" plus the
    // field name, as in colATRORT.
    TGridView view = PositionsAnsicht("grdArtKun", {{"clcAUFTRAGART", "Art", 30},
                                                    {"ATRAUFTRAGNR", "Auftragnr.", 70},
                                                    {"ATRGEBUCHT", "Gebucht", 45},
                                                    {"ATRERLEDIGT", "Erledigt", 45},
                                                    {"ATRDATUM", "Datum", 70},
                                                    {"JAHR", "Jahr", 40},
                                                    {"MONAT", "Monat", 40},
                                                    {"ATRKUNDENNR", "Kundennr.", 60},
                                                    {"ATRVORNAME", "Vorname", 80},
                                                    {"ATRNAME", "Name", 110},
                                                    {"ATRNAME2", "Firma/Name 2", 110},
                                                    {"EPREIS", "Preis", 70},
                                                    {"MENGE", "Menge", 60},
                                                    {"GPREISNETTO", "Ges.Preis", 70},
                                                    {"ERTRAG", "Ertrag", 70},
                                                    {"RABATT", "Pos.Rabatt", 50},
                                                    {"MENGENEINHEIT", "Einh.", 40},
                                                    {"PREISEINHEIT", "Preis-Einh.", 50},
                                                    {"STEUERSATZ", "Steuersatz", 40},
                                                    {"ATRORT", "Ort", 100},
                                                    {"ADRANGELEGTAM", "Seit", 110},
                                                    {"ATRPREISGRUPPE", "VkPreisGru", 50},
                                                    {"ATRVERTRETERNR", "VertreterNr", 60},
                                                    {"ATRFREIFELD1", "Freifeld01", 80},
                                                    {"PREISANZEIGEN", "", 0},
                                                    {"POSITIONANZEIGEN", "", 0},
                                                    {"ATRKUNDENLFDNR", "", 0}});
    // Each sum takes the decimals of its kind: quantity, price or total price. The yield uses
    // those of the price, not those of the total.
    PositionsSumme(view, "MENGE", PrgData().DezStMenge(), QStringLiteral("Menge: %s"));
    PositionsSumme(view, "ERTRAG", PrgData().DezStPreis(), QStringLiteral("%s"));
    PositionsSumme(view, "GPREISNETTO", PrgData().DezStGPreis(), QStringLiteral("%s"));
    // Comes after the sums, because Gestalten works on a copy and later changes to this view would
    // not reach the grid.
    Gestalten(view, "Kun");
    // Works on the frame instead of the view, so it follows once Gestalten has installed the
    // columns.
    VerborgenePositionenGrau(*this);
}

void TfraGridQG5ArtLfr::StartCreate()
{
    TfraGridQG5::StartCreate();
    // Close to the sales list but with its own captions and order, and without the MONAT column,
    // so a column added to one list does not appear in the other.
    TGridView view = PositionsAnsicht("grdArtLfr", {{"clcAUFTRAGART", "Art", 30},
                                                    {"ATRAUFTRAGNR", "Bestellungnr.", 70},
                                                    {"ATRGEBUCHT", "Gebucht", 45},
                                                    {"ATRERLEDIGT", "Erledigt", 45},
                                                    {"ATRDATUM", "Datum", 70},
                                                    {"JAHR", "Jahr", 40},
                                                    {"ATRKUNDENNR", "Lieferantennr.", 60},
                                                    {"ATRVORNAME", "Vorname", 80},
                                                    {"ATRNAME", "Name", 110},
                                                    {"ATRNAME2", "Name 2/Firma", 110},
                                                    {"MENGE", "Menge", 60},
                                                    {"EPREIS", "Einzel-EK-Preis", 70},
                                                    {"GPREISNETTO", "Ges.EK-Preis", 70},
                                                    {"ERTRAG", "Ertrag", 70},
                                                    {"RABATT", "Pos.Rabatt", 50},
                                                    {"MENGENEINHEIT", "Einh.", 40},
                                                    {"PREISEINHEIT", "Preis-Einh.", 50},
                                                    {"STEUERSATZ", "Steuersatz", 40},
                                                    {"ATRORT", "Ort", 100},
                                                    {"ADRANGELEGTAM", "Seit", 110},
                                                    {"ATRPREISGRUPPE", "VkPreisGru", 50},
                                                    {"ATRVERTRETERNR", "VertreterNr", 60},
                                                    {"ATRFREIFELD1", "Freifeld01", 80},
                                                    {"ATRKUNDENLFDNR", "", 0}});
    PositionsSumme(view, "MENGE", PrgData().DezStMenge(), QStringLiteral("Menge: %s"));
    // Sets up the sum of the unit price, which the sales grid does not have; its footer part is
    // switched off below.
    PositionsSumme(view, "EPREIS", PrgData().DezStPreis(), QStringLiteral("%s"));
    PositionsSumme(view, "GPREISNETTO", PrgData().DezStGPreis(), QStringLiteral("%s"));
    PositionsSumme(view, "ERTRAG", PrgData().DezStPreis(), QStringLiteral("%s"));
    // Only the group sum of the unit price: the footer does not sum it.
    view.FindColumn(QStringLiteral("colEPREIS"))->FooterSum = false;
    // Handed over last, so that the changed FooterSum is part of the copy the grid keeps.
    Gestalten(view, "Lfr");
}
