/*
 * Turns the side and kind number of a document into its short code, and a set of kind flags into
 * an SQL condition on the kind number.
 */
#include "model/atrkinds.h"

#include <QStringList>

std::optional<QString> AtrKurzzeichen(const QString &art, int auftragart)
{
    // Kinds 7 and 8 hold empty strings, so they come back as an empty code and not as "-"; callers
    // that need a visible code test for both.
    static const char *const sales[] = {"AN", "AB", "LS", "RG", "RB", "GS", "", "", "SR"};
    static const char *const purchase[] = {"BA", "BE", "WE", "ST", "SO"};
    if (art == QStringLiteral("A"))
        return auftragart >= 1 && auftragart <= 9 ? QString::fromLatin1(sales[auftragart - 1]) : QStringLiteral("-");
    if (art == QStringLiteral("B"))
        return auftragart >= 1 && auftragart <= 5 ? QString::fromLatin1(purchase[auftragart - 1])
                                                  : QStringLiteral("-");
    return std::nullopt;
}

bool TAtrArtFlags::Any() const
{
    return AN || AB || LS || RG || RB || GS || BA || BE || WE || ST || SO;
}

bool TAtrArtFlags::AllSales() const
{
    return AN && AB && LS && RG && RB && GS;
}

bool TAtrArtFlags::AllPurchase() const
{
    return BA && BE && WE && ST && SO;
}

QString TAtrArtFlags::Condition(const QString &column) const
{
    // Kind number n is asked for by the sales flag and the purchase flag of n.
    const bool wanted[] = {AN || BA, AB || BE, LS || WE, RG || ST, RB || SO, GS};
    // With AN, BA and GS set the result for column C is "(C=1 or C=6)": AN and BA share number 1,
    // which appears once.
    QStringList terms;
    for (int n = 1; n <= 6; ++n)
        if (wanted[n - 1])
            terms << column + u'=' + QString::number(n);
    return terms.isEmpty() ? QString() : u'(' + terms.join(QStringLiteral(" or ")) + u')';
}
