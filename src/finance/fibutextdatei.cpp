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

// The columns the booking query reads, in its order. The line's link to
// its payment (UMSATZLFDNR) is the program's own and stays out: the file
// keeps the columns that other programs read by their places.
template <class F>
void JedeSpalte(const TCustomFibu &fibu, F f)
{
    for (const auto &field : fibu.WorkDataset().Fields())
        if (!field->Calculated() && field->FieldName() != u"UMSATZLFDNR")
            f(*field);
}

// Appends the text in double quotes, a quote within it doubled.
void FeldAnhaengen(QString &zeile, QStringView text)
{
    zeile += u'"';
    for (const QChar zeichen : text) {
        zeile += zeichen;
        if (zeichen == u'"')
            zeile += zeichen;
    }
    zeile += u'"';
}

// A line of the file, its fields separated: each field is quoted, so the
// line is empty only before its first field.
void SpalteAnhaengen(QString &zeile, QStringView text, const QString &trenner)
{
    if (!zeile.isEmpty())
        zeile += trenner;
    FeldAnhaengen(zeile, text);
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
    QString feld;
    FeldAnhaengen(feld, text);
    return feld;
}

QString FibuTextTitel(const TCustomFibu &fibu, const QString &trenner)
{
    QString zeile;
    JedeSpalte(fibu, [&](const TField &field) { SpalteAnhaengen(zeile, field.FieldName(), trenner); });
    SpalteAnhaengen(zeile, u"Waehrung", trenner);
    zeile += kZeilenende;
    return zeile;
}

QString FibuTextZeile(const TCustomFibu &fibu, const QString &trenner, const QString &waehrung)
{
    QString zeile;
    zeile.reserve(512);
    JedeSpalte(fibu, [&](const TField &field) { SpalteAnhaengen(zeile, field.DisplayText(), trenner); });
    SpalteAnhaengen(zeile, waehrung, trenner);
    zeile += kZeilenende;
    return zeile;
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
    if (!lauf.Start(auswahl) || lauf.KeineDaten())
        return false;
    const QString abgelegt = QFileInfo(name).absoluteFilePath();
    lauf.Ziel({QStringLiteral("T"), abgelegt});
    if (datei.Titel)
        schreiben(FibuTextTitel(lauf.Fibu(), datei.Trenner));
    const bool geschrieben = lauf.UebergebenGesamt(
        [&](TCustomFibu &buchung) {
            schreiben(FibuTextZeile(buchung, datei.Trenner, waehrung));
            return TFibuAntwort();
        },
        [&](const TFibuMarkieren &markieren) {
            QString stand;
            if (!SaveFileStep(fehler, [&] { stand = file.Identity(); }))
                return false;
            markieren({abgelegt, stand});
            return SaveFileStep(fehler, [&file] { file.Commit(); });
        });
    lauf.Ende(geschrieben);
    if (!geschrieben)
        MsgBox(Format(kSchreiben, {fehler}), MB_OK | MB_ICONERROR);
    return geschrieben;
}

} // namespace Finance
