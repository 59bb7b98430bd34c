/*
 * Hands bookings to Halvex by appending one dBase row for each. StartHalvex selects the bookings,
 * opens the table only when there is something to write, and lets the run call back for every
 * booking it takes. A row that fails goes back to the run as that booking's error text, while a
 * table that cannot be opened ends the run before any booking is taken.
 */
#include "finance/fibuhalvex.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "finance/dbfanhang.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>

namespace Finance {

namespace {

const QString kExportFehler = QStringLiteral("Beim Export ist ein Fehler aufgetreten:\r\n%s");

const QStringList kHalvexFelder = {
    QStringLiteral("DATUM"),  QStringLiteral("BRUTTOEURO"), QStringLiteral("BETRAGBRUT"),
    QStringLiteral("EURO"),   QStringLiteral("BELEG"),      QStringLiteral("KTONR"),
    QStringLiteral("GELDKTONR"), QStringLiteral("BEMERKUNG"), QStringLiteral("STEUERSATZ"),
};

// The values stand in the order of kHalvexFelder, so a change there needs the same change here.
// The gross amount goes out twice, as it is and multiplied by kurs: at 1.95583, 100 gives 100 and
// 195.583.
QList<TDbfWert> Zeile(const TCustomFibu &buchung, const TBcd &kurs)
{
    const TBcd brutto = buchung.Get_BRUTTO();
    return {FibuTag(buchung.Get_DATUM()),
            MyRound(brutto, 6),
            MyRound(brutto * kurs, 6),
            QStringLiteral("J"),
            buchung.Get_BELEG(),
            buchung.Get_SOLLKTO(),
            buchung.Get_HABENKTO(),
            buchung.Get_BUCHUNGSTEXT(),
            buchung.Get_STEUERSATZ()};
}

} // namespace

THalvexSetup HalvexSetupLesen(const QString &ordner)
{
    const QString datei = QDir(ordner).filePath(QStringLiteral("Setup.dbf"));
    const QStringList werte = DbfErsteZeile(
        datei, {QStringLiteral("MANDANTNR"), QStringLiteral("BUCHUNGSJA"), QStringLiteral("BUCHUNGSJAHR")});
    if (werte[0].isNull())
        throw EDbfError(QStringLiteral("Das Feld MANDANTNR fehlt in der Datei %1.").arg(datei));
    // Tests for null, not for empty: an empty but non-null BUCHUNGSJA is taken as it stands.
    return {werte[0], werte[1].isNull() ? werte[2] : werte[1]};
}

QString HalvexTabelle(const QString &ordner, const QString &mandant, const QString &jahr)
{
    return QDir(QDir(QDir(ordner).filePath(mandant.trimmed())).filePath(jahr.trimmed()))
        .filePath(QStringLiteral("Tessaro.dbf"));
}

TBcd HalvexEurokurs()
{
    // Written with the decimal separator of whoever set it.
    const QString text = SysSetup().ReadString(QStringLiteral("Eurokurs")).trimmed();
    // The dot is tried only when Parse refuses the text with the comma; when both fail, the fixed
    // rate below applies.
    for (const QChar trenner : {u',', u'.'}) {
        try {
            if (!text.isEmpty())
                return TBcd::Parse(text, trenner);
        } catch (const std::exception &) {
        }
    }
    return TBcd::FromScaled(195583, 5);
}

bool StartHalvex(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const QString &mandant, const QString &jahr)
{
    // In both cases the run is already closed, so Ende is not called.
    if (!lauf.Start(auswahl) || lauf.KeineDaten())
        return false;
    // Appended row by row: the file cannot tell which row was the last.
    lauf.Ziel({QStringLiteral("HX"), QString()});
    const QString datei = HalvexTabelle(SysSetup().ReadString(QStringLiteral("PfadBuchhaltung")), mandant, jahr);
    std::unique_ptr<TDbfAnhang> tabelle;
    try {
        tabelle = std::make_unique<TDbfAnhang>(datei, kHalvexFelder);
    } catch (const std::exception &e) {
        // Closes the run without its end message, as the error box takes its place.
        lauf.Ende(false);
        MsgBox(Format(kExportFehler, {ExceptionText(e)}), MB_OK | MB_ICONERROR);
        return false;
    }
    const TBcd kurs = HalvexEurokurs();
    lauf.Uebergeben([&](TCustomFibu &buchung) {
        try {
            tabelle->Anhaengen(Zeile(buchung, kurs));
            return QString();
        } catch (const EDbfError &e) {
            return e.Message();
        }
    });
    try {
        // By now the run has dealt with its bookings, so an error here is shown but changes
        // neither the counters nor the result.
        tabelle->Schliessen();
    } catch (const std::exception &e) {
        MsgBox(Format(kExportFehler, {ExceptionText(e)}), MB_OK | MB_ICONERROR);
    }
    lauf.Ende();
    return lauf.Zaehler().Vollstaendig();
}

} // namespace Finance
