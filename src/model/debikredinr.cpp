/*
 * Proposes an accounting account from the company settings and stores it when the address has
 * none. GetDebiKrediNr decides whether a proposal is needed, and GetNewDebiKrediNr picks the
 * setting prefix by the side of the address and then the rule.
 */
#include "model/debikredinr.h"

#include "model/adressenobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

bool DebiKrediAllDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString DebiKrediFromNumber(TBTSetup &setup, const QString &prefix, const QString &nummer)
{
    const qint64 differenz = setup.ReadInt64(prefix + QStringLiteral("FibuKtoDifferenz"));
    if (differenz == 0 || !DebiKrediAllDigits(nummer))
        return nummer;
    bool ok = false;
    const qint64 wert = nummer.toLongLong(&ok);
    const qint64 grenze = setup.ReadInt64(prefix + QStringLiteral("FibuKtoDiffGrenze"));
    // A run of digits too long for 64 bits fails the conversion and is returned as it stands, like
    // a number at or above the limit.
    if (!ok || (grenze != 0 && wert >= grenze))
        return nummer;
    // The sum is written as a plain number, so leading zeros go: "0042" with a difference of 10000
    // becomes "10042".
    return QString::number(wert + differenz);
}

} // namespace

QString GetNewDebiKrediNr(const TCustomAdressen &adresse)
{
    QString prefix;
    if (adresse.isKunde())
        prefix = QStringLiteral("Kun");
    else if (adresse.isLieferant())
        prefix = QStringLiteral("Lfr");
    else
        return QString();
    TBTSetup &setup = SysSetup();
    const QString art = setup.ReadString(prefix + QStringLiteral("FibuKtoVorgArt")).trimmed();
    if (art == QStringLiteral("K"))
        return DebiKrediFromNumber(setup, prefix, adresse.Get_NR().trimmed());
    if (art == QStringLiteral("S"))
        return setup.ReadString(prefix + QStringLiteral("FibuKtoSamKtoNr")).trimmed();
    if (art == QStringLiteral("A"))
        return QString::number(setup.GetCounterID(prefix + QStringLiteral("FibuKtoNr")));
    return QString();
}

QString GetDebiKrediNr(TCustomAdressen &adresse)
{
    QString konto = adresse.Get_NRKTO();
    // An account already stored ends the call here, so asking again does not draw another counter
    // value under rule "A".
    if (!konto.isEmpty() || !SysSetup().ReadBool(QStringLiteral("FibuDebitKreditKtoAutom")))
        return konto;
    konto = GetNewDebiKrediNr(adresse);
    adresse.Edit();
    adresse.Set_NRKTO(konto);
    adresse.Post();
    return konto;
}
