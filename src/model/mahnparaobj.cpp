/*
 * Orders, finds and completes the rows of the dunning levels. CheckMahnpara gives WriteDefaultRows
 * two callbacks: one looks for a level with FindNr, the other fills a new row from
 * MahnParaDefault. Both receive an index from 0 and add 1, because the levels start at 1.
 */
#include "model/mahnparaobj.h"

#include "model/rowlookup.h"

#include <QStringList>

namespace {

// The amounts are kept as text so that TBcd::Parse reads them as exact decimals; 2.56 as a double
// would already be slightly off.
struct TMahnParaDefault {
    const char *Titel;
    QString Text;
    const char *Gebuehr;
    const char *Zinsen;
    int Zahlfrist;
    const char *Mindestbetrag;
};

QString MahnParaLines(const QStringList &lines)
{
    // The separator stands between the lines only, none follows the last one. An empty entry gives
    // a blank line, as after the salutation.
    return lines.join(QStringLiteral("\r\n"));
}

// The default letters of the five levels.
TMahnParaDefault MahnParaDefault(int level)
{
    // The words beginning with # go into the stored text as they are; nothing here replaces them.
    const QString anrede = QStringLiteral("#Briefanrede");
    switch (level) {
    case 1:
        return {"1. Mahnung",
                MahnParaLines({anrede, QString(),
                               QStringLiteral("Leider ergab die Durchsicht unserer Rechnungen, daß der nachstehende "
                                              "Betrag von Ihnen noch nicht bezahlt wurde. Sicherlich ist Ihnen dies "
                                              "entfallen. Wir bitten Sie hiermit, dies spätestens bis zum "
                                              "#Zahlfristdatum nachzuholen."),
                               QString(), QStringLiteral("Mit freundlichen Grüßen,")}),
                "0", "0", 8, "0"};
    // The only default with an interest rate (12) and a minimum amount (6.01). The fee rises from
    // here on: 2.56, then 3.07 and 6.14 for levels 3 and 4.
    case 2:
        return {"2. Mahnung",
                MahnParaLines({anrede, QString(),
                               QStringLiteral("vor einiger Zeit haben wir Sie schriftlich zum Ausgleich des unten "
                                              "genannten offenen Betrages gebeten. Ihre Zahlung ist bis heute leider "
                                              "immer noch nicht eingegangen."),
                               QStringLiteral("Wir müssen Sie daher auffordern, den ausgewiesenen Endbetrag "
                                              "spätestens bis zum #Zahlfristdatum zu bezahlen."),
                               QString(), QStringLiteral("Hochachtungsvoll,")}),
                "2.56", "12", 8, "6.01"};
    case 3:
        return {"3. Mahnung",
                MahnParaLines({anrede, QString(),
                               QStringLiteral("zu unserem Bedauern haben Sie auch unsere letzte Mahnung unbeantwortet "
                                              "gelassen. Durch Ihr beharrliches Schweigen zwingen Sie uns, Ihnen "
                                              "nunmehr eine letzte Frist zum Ausgleich unserer Rechnung zu setzen."),
                               QStringLiteral("Sollten wir bis zum #Zahlfristdatum keinen Zahlungseingang verbuchen "
                                              "können, sehen wir uns gezwungen, den Rechtsweg einzuleiten."),
                               QStringLiteral("Bitte lassen Sie es nicht soweit kommen und ersparen Sie sich und uns "
                                              "weitere Unannehmlichkeiten und Kosten!"),
                               QString(), QStringLiteral("Hochachtungsvoll,")}),
                "3.07", "0", 8, "0"};
    case 4:
        return {"4. Mahnung", QStringLiteral("Mahntext 4.Mahnung"), "6.14", "0", 8, "0"};
    // Level 5 ends here, as would any number outside 1 to 4; CheckMahnpara asks for 1 to 5 only.
    default:
        return {"Schreiben an Rechtsanwalt.", QStringLiteral("Schreiben an Rechtsanwalt."), "0", "0", 8, "0"};
    }
}

} // namespace

void TCustomMahnPara::InitOnce()
{
    TBaseMahnPara::InitOnce();
    FFltNr = FilterList().AddInt(MainTable(), QStringLiteral("NR"));
}

void TCustomMahnPara::Init()
{
    TBaseMahnPara::Init();
    // The order is set only when the object has the field NR.
    if (FFldNR)
        OrderBy({FFldNR}, false, QStringLiteral("ISO8859_1"));
}

void TCustomMahnPara::Set_FltNr(int value)
{
    FFltNr->Set_Value(value);
}

bool TCustomMahnPara::FindNr(int level)
{
    // Only rows already read are searched, so a level that Set_FltNr has filtered out counts as
    // missing.
    return FindInRows(*this, FFldNR, level, false);
}

void TCustomMahnPara::CheckMahnpara()
{
    // With levels 1, 2 and 4 in the table, the indexes 2 and 4 find nothing, and levels 3 and 5
    // are written.
    WriteDefaultRows(
        *this, false, false, 5, [this](int i) { return FindNr(i + 1); },
        [this](int i) {
            const TMahnParaDefault values = MahnParaDefault(i + 1);
            Set_NR(i + 1);
            Set_MAHNTITEL(QString::fromUtf8(values.Titel));
            Set_MAHNTEXT(values.Text);
            Set_BCD_MAHNGEBUEHR(TBcd::Parse(QLatin1String(values.Gebuehr)));
            Set_BCD_MAHNZINSEN(TBcd::Parse(QLatin1String(values.Zinsen)));
            Set_ZAHLFRIST(values.Zahlfrist);
            Set_BCD_MINDESTBETRAG(TBcd::Parse(QLatin1String(values.Mindestbetrag)));
        });
}
