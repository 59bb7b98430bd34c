// The request of a shop source's orders, the captions of the sources and
// the proposed name of a downloaded document.

#include "shop/atrxmlimpquelle.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// Gives the digest as small hex digits, the form in which the password is expected in the request
// address.
QString Md5(const char *text)
{
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray(text), QCryptographicHash::Md5).toHex());
}

// Builds source number 1 and leaves its name unset. The texts are read as UTF-8, since one of the
// user names holds an umlaut.
TAtrXMLImpQuelle Quelle(const char *url, const char *typ, qint64 ab, const char *user, const char *password)
{
    TAtrXMLImpQuelle quelle;
    quelle.Nr = 1;
    quelle.URL = QString::fromUtf8(url);
    quelle.Typ = QString::fromUtf8(typ);
    quelle.AbAuftragID = ab;
    quelle.User = QString::fromUtf8(user);
    quelle.Password = QString::fromUtf8(password);
    return quelle;
}

} // namespace

TEST(AtrXMLImpQuelle, RequestAddressByShopType)
{
    const QString p = Md5("p");
    // A start number of 0 and an empty login leave their parameters out. A slash or backslash at
    // the end of the address is not doubled, and "ocbe1" in small letters counts as a shop type
    // too. The umlaut becomes %E4, its Latin-1 byte, not the two bytes of UTF-8.
    const struct {
        TAtrXMLImpQuelle Quelle;
        QString Erwartet;
    } cases[] = {
        {Quelle("https://shop.example/admin", "XTC", 120, "u", "p"),
         "https://shop.example/admin/xml_export.php?action=orders_export&order_from=120&user=u&password=" + p},
        {Quelle("http://shop.example/admin/", "OC", 0, "u", "p"),
         "http://shop.example/admin/xml_export.php?action=orders_export"},
        {Quelle("http://shop.example/admin\\", "ocbe1", 7, "", ""),
         "http://shop.example/admin\\xml_export.php?action=orders_export&order_from=7"},
        // another source: its address as it stands, whatever else is set
        {Quelle("http://host/orders.xml?x=1", "", 99, "u", "p"), "http://host/orders.xml?x=1"},
        // a user name cannot end the query early or add a parameter
        {Quelle("http://s/a", "XTC", 0, "a&b=c#d ä", "p"),
         "http://s/a/xml_export.php?action=orders_export&user=a%26b%3Dc%23d%20%E4&password=" + p},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AtrXMLImpRequestUrl(c.Quelle), c.Erwartet) << c.Quelle.URL.toStdString();
    // The expected addresses are built with the helper, so it is checked once against a fixed
    // digest.
    EXPECT_EQ(Md5("p"), QStringLiteral("83878c91171338902e0fe0fb97a8c47a"));
}

TEST(AtrXMLImpQuelle, CaptionsOffsetsAndDownloadName)
{
    EXPECT_EQ(AtrXMLImpQuelleCaption(QStringLiteral("Shop"), QStringLiteral("http://s")), QStringLiteral("Shop (http://s)"));
    EXPECT_EQ(AtrXMLImpQuelleCaption(QString(), QStringLiteral("http://s")), QStringLiteral("http://s"));
    // Blanks around a number are ignored, but "2a" gives 0 and not its leading 2.
    EXPECT_EQ(AtrXMLImpOffset(QStringLiteral(" 200 ")), 200);
    EXPECT_EQ(AtrXMLImpOffset(QStringLiteral("2a")), 0);
    EXPECT_EQ(AtrXMLImpOffset(QString()), 0);
    // Every part is filled up with zeros, so hour 7 becomes 07 and the names sort by time.
    EXPECT_EQ(AtrXMLImpDownloadName(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))), QStringLiteral("20260305070809.xml"));
}
