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

void TCustomBTDrucken::EinstellungsItem(std::function<void()> lesen)
{
    lesen();
    FEinstellungsItems.push_back(std::move(lesen));
}

void TCustomBTDrucken::RunStarting()
{
    TCustomDrucken::RunStarting();
    for (const std::function<void()> &lesen : FEinstellungsItems)
        lesen();
}

void TCustomBTDrucken::ItemsCleared()
{
    TCustomDrucken::ItemsCleared();
    FEinstellungsItems.clear();
}

void TCustomBTDrucken::DefineCommon()
{
    // Each value is read through the settings store of the moment: the
    // company may have been opened again since.
    auto item = [this](const QString &name, bool asField, qint32 type, std::function<QString()> value) {
        TLLConstItem *eintrag = Add<TLLConstItem>(true, asField, name, QString(), type);
        EinstellungsItem([eintrag, value = std::move(value)] { eintrag->Value = value(); });
    };
    auto var = [&](const QString &name, std::function<QString()> value) { item(name, false, LL_TEXT, std::move(value)); };
    auto setting = [](const QString &key) { return [key] { return SysSetup().ReadString(key); }; };
    auto both = [&](const char *name, std::function<QString()> value) {
        item(QString::fromUtf8(name), true, LL_TEXT, std::move(value));
    };

    // No document goes out with the sample company of a new company's settings.
    var(QStringLiteral("FirmenAbsender"), [] { return FirmenAbsender(SysSetup()); });
    both("SteuerBezeichnung", setting(QStringLiteral("BezSteuer")));
    both("Währung", setting(QStringLiteral("Waehrung")));
    both("WährungDM", [] { return QStringLiteral("DM"); });
    both("WährungEuro", setting(QStringLiteral("Waehrung")));
    for (const auto &[name, key] : {std::pair{"Menge", "DezStMengeDruck"}, std::pair{"Preis", "DezStPreisDruck"},
                                    std::pair{"GPreis", "DezStGPreisDruck"}}) {
        const auto format = [key = QString::fromLatin1(key)] { return LLZahlFormat(SysSetup().ReadInteger(key)); };
        item(QStringLiteral("ZahlFormat") + QLatin1String(name), true, LL_TEXT, format);
        item(QStringLiteral("ZahlFormat%1F").arg(QLatin1String(name)), true, LL_TEXT | LL_TABLE_FOOTERFIELD, format);
    }
    for (const char *key : {"Bank1", "BLZ1", "KtoNr1", "Bank2", "BLZ2", "KtoNr2", "Bank3", "BLZ3", "KtoNr3", "IBAN1",
                            "BIC1", "IBAN2", "BIC2", "IBAN3", "BIC3"})
        var(QLatin1String(key), [key = QString::fromLatin1(key)] { return FirmenBankangabe(SysSetup(), key); });
    // The company's shared tax rates; a print without an open company (a
    // form designed before the login) shows 0.
    for (int rate : {1, 2}) {
        const QString name = QStringLiteral("Steuersatz%1").arg(rate);
        TLLConstItem *variable = Add<TLLConstItem>(true, false, name, QString(), LL_NUMERIC);
        TLLConstItem *field = Add<TLLConstItem>(false, true, name, QString(), LL_NUMERIC | LL_TABLE_FOOTERFIELD);
        EinstellungsItem([variable, field, rate] {
            const TBcd value = DefaultStSatzExists()
                                   ? DefaultStSatz().Bcd_GetSteuerProz(QString::number(rate), QDateTime::currentDateTime())
                                   : TBcd();
            variable->Value = field->Value = LLNumberText(value);
        });
        (rate == 1 ? SteuersatzVar1 : SteuersatzVar2) = variable;
        (rate == 1 ? SteuersatzFeld1 : SteuersatzFeld2) = field;
    }
    for (const char *key : {"Name", "Strasse", "Land", "PLZ", "Ort", "Telefon", "Telefon2", "Telefax", "EMail",
                            "Internet", "UstIdNr", "Steuernr"})
        var(QStringLiteral("Firma_") + QLatin1String(key), setting(QStringLiteral("Firma") + QLatin1String(key)));
}
