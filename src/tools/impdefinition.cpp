/*
 * Writes and reads the settings of an import as an INI file and guards the mark that ties such a
 * file to an import kind. WriteQuelle and ReadQuelle are counterparts: a key added to one needs
 * its match in the other. ImpArtBeforeLoad is meant to be asked before LoadImpDefinition, which
 * does not look at the mark itself. Reading problems reach the caller as a single exception type
 * with one message.
 */
#include "tools/impdefinition.h"

#include "base/format.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/stringlist.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kQuelle = QStringLiteral("Quelle");
const QString kZuordnung = QStringLiteral("Zuordnung");
const QString kModus = QStringLiteral("Modus");
const QString kImpArt = QStringLiteral("IMPART");

// Being noreturn, it lets LoadImpDefinition end in its last handler without a return value.
[[noreturn]] void Invalid(const QString &datei)
{
    throw EImpDefinition(Format(QStringLiteral("Die Definitionsdatei \"%s\" ist ungültig."), datei));
}

void WriteQuelle(TzdIniFile &ini, const TImpQuellFormat &quelle)
{
    ini.WriteString(kQuelle, QStringLiteral("Format"), ImpFormatName(quelle.Format));
    ini.WriteString(kQuelle, QStringLiteral("Datei"), quelle.Datei);
    ini.WriteString(kQuelle, QStringLiteral("Trennzeichen"), QString(quelle.Trennzeichen));
    ini.WriteString(kQuelle, QStringLiteral("Textbegrenzer"), QString(quelle.Textbegrenzer));
    ini.WriteString(kQuelle, QStringLiteral("Zeichensatz"),
                    quelle.Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"));
    ini.WriteInteger(kQuelle, QStringLiteral("ErsteZeile"), quelle.ErsteZeile);
    ini.WriteString(kQuelle, QStringLiteral("Zeilenelement"), quelle.Zeilenelement);
    ini.WriteString(kQuelle, QStringLiteral("Tabelle"), quelle.Tabelle);
}

TImpQuellFormat ReadQuelle(TzdIniFile &ini, const QString &datei)
{
    TImpQuellFormat quelle;
    // The format name has no default, so an INI file of another origin, which lacks it, is refused
    // here before its other keys are read.
    if (!ImpFormatOfName(ini.ReadString(kQuelle, QStringLiteral("Format")), quelle.Format))
        Invalid(datei);
    quelle.Datei = ini.ReadString(kQuelle, QStringLiteral("Datei"));
    const QString trenner = ini.ReadString(kQuelle, QStringLiteral("Trennzeichen"), QStringLiteral(";"));
    const QString begrenzer = ini.ReadString(kQuelle, QStringLiteral("Textbegrenzer"), QStringLiteral("'"));
    // An empty separator falls back to the semicolon, but an empty text delimiter is a valid
    // choice and becomes the null QChar, meaning none. Of a longer text only the first character
    // counts.
    quelle.Trennzeichen = trenner.isEmpty() ? QChar(u';') : trenner.at(0);
    quelle.Textbegrenzer = begrenzer.isEmpty() ? QChar() : begrenzer.at(0);
    // Whatever is not "UTF-8", a missing key included, is read as Windows-1252.
    quelle.Utf8 = ini.ReadString(kQuelle, QStringLiteral("Zeichensatz"))
                      .compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    // A missing key gives 2, and 0 or a negative number is raised to 1.
    quelle.ErsteZeile = qMax(1, ini.ReadInteger(kQuelle, QStringLiteral("ErsteZeile"), 2));
    quelle.Zeilenelement = ini.ReadString(kQuelle, QStringLiteral("Zeilenelement"));
    quelle.Tabelle = ini.ReadString(kQuelle, QStringLiteral("Tabelle"));
    return quelle;
}

} // namespace

void SaveImpDefinition(const QString &datei, const TImpDefinition &definition, TImpArt art)
{
    const QString neu = datei + QStringLiteral(".neu");
    // A leftover from an interrupted save has to go first, because the ini object writes single
    // keys and old mapping lines would survive among the new ones.
    QFile::remove(neu);
    {
        // The inner block ends the life of the ini object before the file is renamed below.
        TzdIniFile ini(neu);
        WriteQuelle(ini, definition.Quelle);
        for (const QString &line : definition.Zuordnung) {
            const int eq = line.indexOf(u'=');
            // Only lines with a field and a source are kept: "NR=" and "=KdNr" are dropped. The
            // split is at the first equals sign, so "NAME=a=b" stores the source "a=b".
            if (eq > 0 && !line.mid(eq + 1).trimmed().isEmpty())
                ini.WriteString(kZuordnung, line.left(eq), line.mid(eq + 1));
        }
        ini.WriteString(kModus, kModus, ImportModeName(definition.Modus));
        ini.WriteString(kImpArt, kImpArt, QLatin1String(ImpArtInfo(art).ImpArtWert));
    }
    // QFile::rename does not overwrite an existing file, so the old definition is removed first.
    // By then the new one is already written in full.
    QFile::remove(datei);
    if (!QFile::rename(neu, datei))
        throw EImpDefinition(Format(QStringLiteral("Die Definitionsdatei \"%s\" kann nicht geschrieben werden."), datei));
}

TImpDefinition LoadImpDefinition(const QString &datei)
{
    if (!QFileInfo(datei).isFile())
        Invalid(datei);
    try {
        TzdIniFile ini(datei);
        TImpDefinition definition;
        definition.Quelle = ReadQuelle(ini, datei);
        TStringList values;
        ini.ReadSectionValues(kZuordnung, values);
        for (int i = 0; i < values.Count(); ++i)
            definition.Zuordnung << values.Strings(i);
        // A file without a mode counts as imAppend, while a mode name that is not known makes the
        // file invalid.
        if (!ImportModeOfName(ini.ReadString(kModus, kModus, QStringLiteral("imAppend")), definition.Modus))
            Invalid(datei);
        return definition;
    } catch (const EImpDefinition &) {
        // This handler has to stand before the one for the base class, which would otherwise catch
        // this type as well. Other exceptions are turned into the common message below.
        throw;
    } catch (const Exception &) {
        Invalid(datei);
    }
}

QString ReadImpArtWert(const QString &datei)
{
    return IniReadString(datei, kImpArt, kImpArt, QString(), TzdCustomIniFile::emIgnore);
}

void WriteImpArt(const QString &datei, TImpArt art)
{
    IniWriteString(datei, kImpArt, kImpArt, QLatin1String(ImpArtInfo(art).ImpArtWert));
}

bool ImpArtBeforeLoad(const QString &datei, TImpArt art)
{
    const QString wert = ReadImpArtWert(datei);
    // A file without a mark is accepted but not marked by this check.
    if (wert.isEmpty() || wert.compare(QLatin1String(ImpArtInfo(art).ImpArtWert), Qt::CaseInsensitive) == 0)
        return true;
    // An answer other than Yes counts as a refusal. With Yes the new mark is written at once,
    // before the definition is loaded, so it stays even when loading then fails.
    if (MsgBoxFmt(nullptr,
                  QStringLiteral("Die Datei ist schon als \"%s\" gekennzeichnet!\r\n"
                                 "Möchten Sie die Importart überschreiben?"),
                  {ImpArtNameOfWert(wert)}, MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return false;
    WriteImpArt(datei, art);
    return true;
}
