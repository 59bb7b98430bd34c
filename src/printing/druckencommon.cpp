// The items every print form of the program may use: the company's data
// from the settings; and the question before a letter goes out without
// the company's sender.

#include "printing/btdrucken.h"

#include "base/zdmsgbox.h"
#include "model/modelcontext.h"
#include "model/stsatzobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llvalue.h"
#include "schema/btsetupobj.h"
#include "schema/firmenvorlage.h"
#include "schema/setupstores.h"

bool TCustomBTDrucken::AusgabeErlaubt()
{
    if (!MitAbsender || FOhneAbsender || !FirmenAbsender(SysSetup()).trimmed().isEmpty())
        return true;
    // Printing without a sender loses nothing, yet a letter that goes out
    // nameless is what Enter must not send.
    FOhneAbsender =
        MsgBox(nullptr,
               QStringLiteral("Für Ihre Firma ist noch kein Absender eingetragen: Der Ausdruck nennt keinen "
                              "Absender.\r\n\r\nIhren Firmennamen und Ihre Anschrift tragen Sie unter "
                              "\"Einstellungen > Programmoptionen\" auf der Seite \"Firma\" ein.\r\n\r\n"
                              "Trotzdem ohne Absender drucken?"),
               QStringLiteral("Kein Absender"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
        == mrYes;
    return FOhneAbsender;
}

void TCustomBTDrucken::DefineCommon()
{
    TBTSetup &setup = SysSetup();
    auto var = [&](const QString &name, const QString &value) {
        Add<TLLConstItem>(true, false, name, value, LL_TEXT);
    };
    auto both = [&](const char *name, const QString &value, qint32 type) {
        Add<TLLConstItem>(true, true, QString::fromUtf8(name), value, type);
    };
    auto setting = [&](const QString &key) { return setup.ReadString(key); };

    // No document goes out with the sample company of a new company's settings.
    var(QStringLiteral("FirmenAbsender"), FirmenAbsender(setup));
    both("SteuerBezeichnung", setting(QStringLiteral("BezSteuer")), LL_TEXT);
    both("Währung", setting(QStringLiteral("Waehrung")), LL_TEXT);
    both("WährungDM", QStringLiteral("DM"), LL_TEXT);
    both("WährungEuro", setting(QStringLiteral("Waehrung")), LL_TEXT);
    for (const auto &[name, key] : {std::pair{"Menge", "DezStMengeDruck"}, std::pair{"Preis", "DezStPreisDruck"},
                                    std::pair{"GPreis", "DezStGPreisDruck"}}) {
        const QString format = LLZahlFormat(setup.ReadInteger(QString::fromLatin1(key)));
        Add<TLLConstItem>(true, true, QStringLiteral("ZahlFormat") + QLatin1String(name), format, LL_TEXT);
        Add<TLLConstItem>(true, true, QStringLiteral("ZahlFormat%1F").arg(QLatin1String(name)), format,
                          LL_TEXT | LL_TABLE_FOOTERFIELD);
    }
    for (const char *key : {"Bank1", "BLZ1", "KtoNr1", "Bank2", "BLZ2", "KtoNr2", "Bank3", "BLZ3", "KtoNr3", "IBAN1",
                            "BIC1", "IBAN2", "BIC2", "IBAN3", "BIC3"})
        var(QLatin1String(key), FirmenBankangabe(setup, QLatin1String(key)));
    // The company's shared tax rates; a print without an open company (a
    // form designed before the login) shows 0.
    const QDateTime now = QDateTime::currentDateTime();
    for (int rate : {1, 2}) {
        const QString name = QStringLiteral("Steuersatz%1").arg(rate);
        const TBcd value = DefaultStSatzExists() ? DefaultStSatz().Bcd_GetSteuerProz(QString::number(rate), now) : TBcd();
        const QString percent = LLNumberText(value);
        TLLConstItem *variable = Add<TLLConstItem>(true, false, name, percent, LL_NUMERIC);
        TLLConstItem *field = Add<TLLConstItem>(false, true, name, percent, LL_NUMERIC | LL_TABLE_FOOTERFIELD);
        (rate == 1 ? SteuersatzVar1 : SteuersatzVar2) = variable;
        (rate == 1 ? SteuersatzFeld1 : SteuersatzFeld2) = field;
    }
    for (const char *key : {"Name", "Strasse", "Land", "PLZ", "Ort", "Telefon", "Telefon2", "Telefax", "EMail",
                            "Internet", "UstIdNr", "Steuernr"})
        var(QStringLiteral("Firma_") + QLatin1String(key), setting(QStringLiteral("Firma") + QLatin1String(key)));
}
