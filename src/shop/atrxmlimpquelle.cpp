/*
 * Loads a numbered shop source from the setup stores, builds its request address and keeps its
 * next order number. These form a cycle: the number written by StoreAtrXMLImpAbAuftragID after a
 * run is read back by ReadAtrXMLImpQuelle and sent as order_from in the next request. Reader and
 * writer must therefore build their keys the same way, through AtrXMLImpKey.
 */
#include "shop/atrxmlimpquelle.h"

#include "base/codepage.h"
#include "base/znhtml.h"
#include "schema/btsetupobj.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QCryptographicHash>
#include <limits>

namespace {

// The 32 lower-case hex digits of the MD5 digest of the password's bytes
// (Windows-1252, as the shop stores it).
QString PasswordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(ToAnsi(password), QCryptographicHash::Md5).toHex());
}

} // namespace

// Appends the number to the name: "AtrXMLImpURL" and 2 give "AtrXMLImpURL2". The range of nr is
// not checked here.
QString AtrXMLImpKey(const char *name, int nr)
{
    return QLatin1String(name) + QString::number(nr);
}

// URL and DefData come from the binary setup store, the other values from the plain one; code that
// writes them must use the same store. Name is the only text kept untrimmed.
TAtrXMLImpQuelle ReadAtrXMLImpQuelle(int nr)
{
    TBTSetup &setup = SysSetup();
    TAtrXMLImpQuelle quelle;
    quelle.Nr = nr;
    quelle.Name = setup.ReadString(AtrXMLImpKey("AtrXMLImpURLName", nr));
    quelle.URL = SysSetupBin().ReadString(AtrXMLImpKey("AtrXMLImpURL", nr)).trimmed();
    quelle.Typ = setup.ReadString(AtrXMLImpKey("AtrXMLImpURLTyp", nr)).trimmed();
    quelle.User = setup.ReadString(AtrXMLImpKey("AtrXMLImpURLUser", nr)).trimmed();
    quelle.Password = setup.ReadString(AtrXMLImpKey("AtrXMLImpURLPassword", nr)).trimmed();
    quelle.AtrNrOffset = setup.ReadInt64(AtrXMLImpKey("AtrXMLImpURLAtrNrOffset", nr));
    quelle.KunNrOffset = setup.ReadInt64(AtrXMLImpKey("AtrXMLImpURLKunNrOffset", nr));
    quelle.LfrNrOffset = setup.ReadInt64(AtrXMLImpKey("AtrXMLImpURLLfrNrOffset", nr));
    quelle.AbAuftragID = setup.ReadInt64(AtrXMLImpKey("AtrXMLImpURLAbAuftragID", nr));
    quelle.DefData = SysSetupBin().ReadString(AtrXMLImpKey("AtrXMLImpURLDefData", nr)).trimmed();
    return quelle;
}

QString AtrXMLImpQuelleCaption(const QString &name, const QString &url)
{
    if (name.isEmpty())
        return url;
    return name + QStringLiteral(" (") + url + u')';
}

// Compares the whole type without regard to case: "oc" matches, "OC2" and an empty type do not.
bool IsAtrXMLImpShopTyp(const QString &typ)
{
    for (const char *shop : {"OCBE1", "OC", "XTC"})
        if (typ.compare(QLatin1String(shop), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// For other types the address is used as entered, without order number or login. For shop types a
// missing final slash is added, and an AbAuftragID of 1501 gives "&order_from=1501", while 0
// leaves the parameter out. Only XTC sends user and digest.
QString AtrXMLImpRequestUrl(const TAtrXMLImpQuelle &quelle)
{
    if (!IsAtrXMLImpShopTyp(quelle.Typ))
        return quelle.URL;
    QString url = quelle.URL;
    if (!url.endsWith(u'/') && !url.endsWith(u'\\'))
        url += u'/';
    url += QStringLiteral("xml_export.php?action=orders_export");
    if (quelle.AbAuftragID > 0)
        url += QStringLiteral("&order_from=") + QString::number(quelle.AbAuftragID);
    // User and digest are encoded: a "&" or "#" in the user name must not
    // cut the query short or smuggle in a parameter.
    if (quelle.Typ.compare(QLatin1String("XTC"), Qt::CaseInsensitive) == 0)
        url += QStringLiteral("&user=") + URI_Encode(quelle.User) + QStringLiteral("&password=")
               + URI_Encode(PasswordDigest(quelle.Password));
    return url;
}

void StoreAtrXMLImpAbAuftragID(int nr, qint64 highest)
{
    // Zero or less means there is no number to continue from; the largest qint64 is excluded
    // because adding 1 would overflow.
    if (highest <= 0 || highest == std::numeric_limits<qint64>::max())
        return;
    const QString key = AtrXMLImpKey("AtrXMLImpURLAbAuftragID", nr);
    // With 1501 stored, a highest order of 1499 changes nothing, while 1510 stores 1511.
    if (highest + 1 > SysSetup().ReadInt64(key))
        SysSetup().WriteInt64(key, highest + 1);
}

// Fixed-width fields from year to second make the names sort by time.
QString AtrXMLImpDownloadName(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".xml");
}

// " 1000 " gives 1000; "12a", an empty text or a number too large for qint64 gives 0. Negative
// values pass.
qint64 AtrXMLImpOffset(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}
