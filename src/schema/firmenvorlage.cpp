/*
 * Compares stored company settings with the built-in samples and replaces a value only while it
 * still equals its sample.
 */
#include "schema/firmenvorlage.h"

#include "schema/setupobj.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The sample of a bank key ("Bank1".."KtoNr3"); empty for any other key.
QString BankVorlage(const QString &key)
{
    // The anchors and the digit range keep the index inside the three-element arrays: "KtoNr3"
    // gives index 2, "Bank4" no match.
    static const QRegularExpression bankKey(QStringLiteral("^(Bank|BLZ|KtoNr)([1-3])$"));
    const QRegularExpressionMatch match = bankKey.match(key);
    if (!match.hasMatch())
        return QString();
    const QString art = match.captured(1);
    const char *const *samples = art == u"Bank" ? kVorlageBank : art == u"BLZ" ? kVorlageBLZ : kVorlageKtoNr;
    return QString::fromUtf8(samples[match.captured(2).toInt() - 1]);
}

} // namespace

QString FirmenAbsender(TSetup &setup)
{
    const QString absender = setup.ReadString(QStringLiteral("FensterAbsender"));
    // The comparison is exact, so a single changed blank makes the line the company's own.
    if (absender != QString::fromUtf8(kVorlageFensterAbsender))
        return absender;
    const auto wert = [&setup](const char *key) { return setup.ReadString(QLatin1String(key)); };
    return FirmenAbsenderAus(wert("FirmaName"), wert("FirmaStrasse"), wert("FirmaPLZ"), wert("FirmaOrt"));
}

QString FirmenAbsenderAus(const QString &name, const QString &strasse, const QString &plz, const QString &ort)
{
    // The outer trim drops the blank left over when postcode or town is missing.
    const QString plzOrt = QStringList{plz.trimmed(), ort.trimmed()}.join(u' ').trimmed();
    QStringList teile{name.trimmed(), strasse.trimmed(), plzOrt};
    teile.removeAll(QString());
    // The sample's layout: the parts three blanks apart.
    return teile.join(QStringLiteral("   "));
}

QString FirmenBankangabe(TSetup &setup, const QString &key)
{
    const QString wert = setup.ReadString(key);
    const QString vorlage = BankVorlage(key);
    // Without the isEmpty test an ordinary key would be compared with an empty sample.
    return !vorlage.isEmpty() && wert == vorlage ? QString() : wert;
}
