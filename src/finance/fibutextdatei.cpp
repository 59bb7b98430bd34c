#include "finance/fibutextdatei.h"

#include "base/codepage.h"
#include "base/format.h"
#include "base/savefile.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"

#include <QFileInfo>

namespace Finance {

namespace {

const QString kKeinName = QStringLiteral("Bitte einen Dateiname angeben.");
const QString kUeberschreiben = QStringLiteral("Die Datei %s existiert schon.\r\nSoll sie überschrieben werden?");
const QString kKeinVerzeichnis = QStringLiteral("Das Verzeichnis %s kann nicht erstellt werden.");
const QString kOeffnen = QStringLiteral("Beim Öffnen ist ein Fehler aufgetreten:\r\n%s");
const QString kSchreiben = QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten:\r\n%s");
const QString kZeilenende = QStringLiteral("\r\n");

// The columns the booking query reads, in its order.
template <class F>
void JedeSpalte(const TCustomFibu &fibu, F f)
{
    for (const auto &field : fibu.WorkDataset().Fields())
        if (!field->Calculated())
            f(*field);
}

QString Zeile(const QStringList &werte, const QString &trenner)
{
    QStringList felder;
    for (const QString &wert : werte)
        felder << FibuTextFeld(wert);
    return felder.join(trenner) + kZeilenende;
}

// The folder part of the name when it has one; empty otherwise.
QString Verzeichnis(const QString &datei)
{
    return datei.contains(u'/') ? QFileInfo(datei).path() : QString();
}

} // namespace

QString FibuTextWaehrung(const QString &waehrung)
{
    const QString text = waehrung.trimmed();
    if (text.compare(QStringLiteral("EURO"), Qt::CaseInsensitive) == 0 || text == u"€")
        return QStringLiteral("EUR");
    return waehrung;
}

QString FibuTextFeld(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString FibuTextTitel(const TCustomFibu &fibu, const QString &trenner)
{
    QStringList namen;
    JedeSpalte(fibu, [&namen](const TField &field) { namen << field.FieldName(); });
    namen << QStringLiteral("Waehrung");
    return Zeile(namen, trenner);
}

QString FibuTextZeile(const TCustomFibu &fibu, const QString &trenner, const QString &waehrung)
{
    QStringList werte;
    JedeSpalte(fibu, [&werte](const TField &field) { werte << field.DisplayText(); });
    werte << waehrung;
    return Zeile(werte, trenner);
}

bool StartExportDatei(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const TFibuTextDatei &datei)
{
    const QString name = datei.Datei.trimmed();
    if (name.isEmpty()) {
        MsgBox(kKeinName, MB_OK | MB_ICONWARNING);
        return false;
    }
    const QString waehrung = FibuTextWaehrung(PrgData().Waehrung);
    if (QFileInfo::exists(name) &&
        MsgBoxKeepingData(nullptr, Format(kUeberschreiben, {name}), MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return false;
    const QString verzeichnis = Verzeichnis(name);
    if (!verzeichnis.isEmpty() && !ZNForceDirectories(verzeichnis)) {
        MsgBox(Format(kKeinVerzeichnis, {verzeichnis}), MB_OK | MB_ICONERROR);
        return false;
    }
    // Put in place only when every booking is in it: a disk that takes the
    // file only in part leaves an old file as it was and the bookings unsent.
    TSaveFile file(name);
    QString fehler;
    if (!SaveFileStep(fehler, [&file] { file.Open(); })) {
        MsgBox(Format(kOeffnen, {fehler}), MB_OK | MB_ICONERROR);
        return false;
    }
    const auto schreiben = [&](const QString &text) { SaveFileStep(fehler, [&] { file.Write(ToAnsi(text)); }); };
    lauf.Start(auswahl);
    if (datei.Titel)
        schreiben(FibuTextTitel(lauf.Fibu(), datei.Trenner));
    const bool geschrieben = lauf.UebergebenGesamt(
        [&](TCustomFibu &buchung) {
            schreiben(FibuTextZeile(buchung, datei.Trenner, waehrung));
            return TFibuAntwort();
        },
        [&] { return SaveFileStep(fehler, [&file] { file.Commit(); }); });
    lauf.Ende(geschrieben);
    if (!geschrieben)
        MsgBox(Format(kSchreiben, {fehler}), MB_OK | MB_ICONERROR);
    return geschrieben;
}

} // namespace Finance
