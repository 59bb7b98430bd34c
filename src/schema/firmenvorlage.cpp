#include "schema/firmenvorlage.h"

#include "schema/setupobj.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The sample of a bank key and the account it belongs to (1 to 3); 0 for
// another key.
int BankKonto(const QString &key, QString &vorlage)
{
    static const QRegularExpression bankKey(QStringLiteral("^(Bank|BLZ|KtoNr)([1-3])$"));
    const QRegularExpressionMatch match = bankKey.match(key);
    if (!match.hasMatch())
        return 0;
    const int konto = match.captured(2).toInt();
    const QString art = match.captured(1);
    const char *const *samples = art == u"Bank" ? kVorlageBank : art == u"BLZ" ? kVorlageBLZ : kVorlageKtoNr;
    vorlage = QString::fromUtf8(samples[konto - 1]);
    return konto;
}

// Whether the user entered anything of his own for the account.
bool EigeneBankangaben(TSetup &setup, int konto)
{
    const QString nr = QString::number(konto);
    for (const char *art : {"IBAN", "BIC"})
        if (!setup.ReadString(QLatin1String(art) + nr).trimmed().isEmpty())
            return true;
    const struct {
        const char *Art;
        const char *const *Vorlage;
    } proben[] = {{"Bank", kVorlageBank}, {"BLZ", kVorlageBLZ}, {"KtoNr", kVorlageKtoNr}};
    for (const auto &probe : proben)
        if (setup.ReadString(QLatin1String(probe.Art) + nr) != QString::fromUtf8(probe.Vorlage[konto - 1]))
            return true;
    return false;
}

} // namespace

QString FirmenAbsender(TSetup &setup)
{
    const QString absender = setup.ReadString(QStringLiteral("FensterAbsender"));
    if (absender != QString::fromUtf8(kVorlageFensterAbsender))
        return absender;
    const auto wert = [&setup](const char *key) { return setup.ReadString(QLatin1String(key)); };
    return FirmenAbsenderAus(wert("FirmaName"), wert("FirmaStrasse"), wert("FirmaPLZ"), wert("FirmaOrt"));
}

QString FirmenAbsenderAus(const QString &name, const QString &strasse, const QString &plz, const QString &ort)
{
    const QString plzOrt = QStringList{plz.trimmed(), ort.trimmed()}.join(u' ').trimmed();
    QStringList teile{name.trimmed(), strasse.trimmed(), plzOrt};
    teile.removeAll(QString());
    // The sample's layout: the parts three blanks apart.
    return teile.isEmpty() ? QString::fromUtf8(kVorlageFensterAbsender) : teile.join(QStringLiteral("   "));
}

QString FirmenBankangabe(TSetup &setup, const QString &key)
{
    const QString wert = setup.ReadString(key);
    QString vorlage;
    const int konto = BankKonto(key, vorlage);
    if (konto == 0 || wert != vorlage)
        return wert;
    return EigeneBankangaben(setup, konto) ? QString() : wert;
}
