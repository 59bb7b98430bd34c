/*
 * Holds the fixed starting rows for countries, address groups and salutations in three functions
 * that each build a fresh list. The first value of a row is the key by which SetDefaultRows looks
 * for an existing record, so it must be unique within its list. Rows are written in list order,
 * and missing ones take their record numbers from the generator in that order.
 */
#include "schema/defaultrows.h"

// The values are positional: code, prefix, name. All three are strings, so swapped values would
// still compile and land in the wrong columns. The prefix is text because its leading zeros belong
// to it: "0043" as a number would be 43. It does not identify a country, as CAN and USA both have
// "001"; the code does.
QList<TLandDefault> DefaultLaender()
{
    // The country codes are the keys addresses refer to and stay as they are.
    // Dialling prefixes are those in use today: Canada shares +1 with the USA,
    // the Czech Republic and Slovakia have had 420 and 421 since the split of
    // 42, and Liechtenstein has had its own 423 since 1999.
    return {
        {QStringLiteral("A"), QStringLiteral("0043"), QStringLiteral("Österreich")},
        {QStringLiteral("B"), QStringLiteral("0032"), QStringLiteral("Belgien")},
        {QStringLiteral("BG"), QStringLiteral("00359"), QStringLiteral("Bulgarien")},
        {QStringLiteral("CAN"), QStringLiteral("001"), QStringLiteral("Kanada")},
        {QStringLiteral("CH"), QStringLiteral("0041"), QStringLiteral("Schweiz")},
        {QStringLiteral("CR"), QStringLiteral("00385"), QStringLiteral("Kroatien")},
        {QStringLiteral("CY"), QStringLiteral("00357"), QStringLiteral("Zypern")},
        {QStringLiteral("CZ"), QStringLiteral("00420"), QStringLiteral("Tschechische Republik")},
        {QStringLiteral("D"), QStringLiteral("0049"), QStringLiteral("Deutschland")},
        {QStringLiteral("DK"), QStringLiteral("0045"), QStringLiteral("Dänemark")},
        {QStringLiteral("E"), QStringLiteral("0034"), QStringLiteral("Spanien")},
        {QStringLiteral("F"), QStringLiteral("0033"), QStringLiteral("Frankreich")},
        {QStringLiteral("FIN"), QStringLiteral("00358"), QStringLiteral("Finnland")},
        {QStringLiteral("FL"), QStringLiteral("00423"), QStringLiteral("Liechtenstein")},
        {QStringLiteral("GB"), QStringLiteral("0044"), QStringLiteral("Grossbritannien")},
        {QStringLiteral("GR"), QStringLiteral("0030"), QStringLiteral("Griechenland")},
        {QStringLiteral("H"), QStringLiteral("0036"), QStringLiteral("Ungarn")},
        {QStringLiteral("I"), QStringLiteral("0039"), QStringLiteral("Italien")},
        {QStringLiteral("IRL"), QStringLiteral("00353"), QStringLiteral("Irland")},
        {QStringLiteral("IS"), QStringLiteral("00354"), QStringLiteral("Island")},
        {QStringLiteral("ISR"), QStringLiteral("00972"), QStringLiteral("Israel")},
        {QStringLiteral("J"), QStringLiteral("0081"), QStringLiteral("Japan")},
        {QStringLiteral("L"), QStringLiteral("00352"), QStringLiteral("Luxemburg")},
        {QStringLiteral("M"), QStringLiteral("00356"), QStringLiteral("Malta")},
        {QStringLiteral("N"), QStringLiteral("0047"), QStringLiteral("Norwegen")},
        {QStringLiteral("NL"), QStringLiteral("0031"), QStringLiteral("Niederlande")},
        {QStringLiteral("P"), QStringLiteral("00351"), QStringLiteral("Portugal")},
        {QStringLiteral("PL"), QStringLiteral("0048"), QStringLiteral("Polen")},
        {QStringLiteral("RO"), QStringLiteral("0040"), QStringLiteral("Rumänien")},
        {QStringLiteral("RU"), QStringLiteral("007"), QStringLiteral("Russland")},
        {QStringLiteral("SE"), QStringLiteral("0046"), QStringLiteral("Schweden")},
        {QStringLiteral("SL"), QStringLiteral("00421"), QStringLiteral("Slowakei")},
        {QStringLiteral("TR"), QStringLiteral("0090"), QStringLiteral("Türkei")},
        {QStringLiteral("USA"), QStringLiteral("001"), QStringLiteral("USA")},
        {QStringLiteral("YU"), QStringLiteral("00381"), QStringLiteral("Jugoslawien")},
    };
}

// The short code is the key, the designation the only other value. Changing a code here does not
// rename a record: called without onlyWhenEmpty, SetDefaultRows would not find the new code in a
// database holding the old one and would insert a second row beside it.
QList<TGruppeDefault> DefaultGruppen()
{
    return {
        {QStringLiteral("K"), QStringLiteral("Kunde")},
        {QStringLiteral("I"), QStringLiteral("Interessent")},
        {QStringLiteral("H"), QStringLiteral("Händler")},
        {QStringLiteral("GH"), QStringLiteral("Grosshändler")},
        {QStringLiteral("P"), QStringLiteral("Privat")},
    };
}

// The key is the exact form of address, so "Herr" and "Herrn" need a row each although both give
// "Sehr geehrter Herr". The row "sonst" has a complete greeting, while the others end where a name
// can follow.
QList<TBrAnredeDefault> DefaultBrAnreden()
{
    return {
        {QStringLiteral("Familie"), QStringLiteral("Sehr geehrte Familie")},
        {QStringLiteral("Frau"), QStringLiteral("Sehr geehrte Frau")},
        {QStringLiteral("Herr"), QStringLiteral("Sehr geehrter Herr")},
        {QStringLiteral("Herrn"), QStringLiteral("Sehr geehrter Herr")},
        {QStringLiteral("Mr"), QStringLiteral("Dear Mr")},
        {QStringLiteral("Mrs"), QStringLiteral("Dear Mrs")},
        {QStringLiteral("sonst"), QStringLiteral("Sehr geehrte Damen und Herren")},
    };
}
