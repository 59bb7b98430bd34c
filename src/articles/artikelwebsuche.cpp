/*
 * Turns a search page number and free words into a checked web address. A fixed table gives host
 * and path for each page; ArtikelWebsucheUrl encodes the partner identifier and the words, puts
 * them into the path and lets QUrl judge the result. Caption and address share the number, which
 * is the row in the table.
 */
#include "articles/artikelwebsuche.h"

#include "base/codepage.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

struct TSuchseite {
    const char *Caption;
    const char *Host;
    const char *Vorlage; // path and query after the host, "%s" for the words
    bool Eigene;         // ArtikelWebsucheKodieren, else the standard URI encoding
};

// The row index is the page number. The header describes entries 0, 2, 3 and 8 by number, so
// reordering the rows changes what callers get.
const TSuchseite kSeiten[ArtikelWebsucheAnzahl] = {
    {"&Amazon", "www.amazon.de", "/exec/obidos/external-search/?index=Blended&tag=%t&keyword=%s", false},
    {"&ebay", "search.ebay.de", "/%s", false},
    {"&Google", "www.google.de", "/search?hl=de&q=%s", true},
    {"&Froogle", "www.google.de", "/froogle?q=%s", true},
    {"&Preisvergleich", "www.preisvergleich.de", "/gt/main.asp?okid=0&suche=%s", false},
    {"&Kelkoo", "www.kelkoo.de", "/search.php?SearchString=%s", false},
    {"&Shopping.com", "de.shopping.com", "/search/both/%s", false},
    {"&Idealo", "www.idealo.de", "/ctl/do/search?siteSearchQuery=%s", false},
    {"&Billiger", "www.billiger.de", "/xFS?FD=0&KW=%s", true},
};

QString Standard(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString ArtikelWebsucheCaption(int nummer)
{
    return nummer >= 0 && nummer < ArtikelWebsucheAnzahl ? QString::fromUtf8(kSeiten[nummer].Caption) : QString();
}

QString ArtikelWebsucheKodieren(const QString &text)
{
    static const std::pair<char16_t, const char *> umlaute[] = {{u'Ä', "%C3%84"}, {u'Ö', "%C3%96"}, {u'Ü', "%C3%9C"},
                                                                {u'ß', "%C3%9F"}, {u'ä', "%C3%A4"}, {u'ö', "%C3%B6"},
                                                                {u'ü', "%C3%BC"}};
    QString ergebnis;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            ergebnis += c;
            continue;
        }
        const char *escape = nullptr;
        for (const auto &[zeichen, code] : umlaute)
            if (c == QChar(zeichen))
                escape = code;
        // A sign outside the table goes through its ANSI bytes: a space is byte 32, hexadecimal
        // 20, and becomes "%20".
        if (escape)
            ergebnis += QLatin1String(escape);
        else
            for (const char byte : ToAnsi(QString(c)))
                ergebnis += QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return ergebnis;
}

QUrl ArtikelWebsucheUrl(int nummer, const QString &suchwoerter)
{
    if (nummer < 0 || nummer >= ArtikelWebsucheAnzahl)
        return {};
    const TSuchseite &seite = kSeiten[nummer];
    QString pfad = QLatin1String(seite.Vorlage);
    const QString partner =
        SetupStoresExist() ? SysSetup().ReadStringDef(QStringLiteral("ArtWebsuchePartnerID"), QString()) : QString();
    // Both values are encoded before they go in, so neither can bring a new "%t" or "%s": a
    // percent sign in the words arrives as "%25".
    pfad.replace(QStringLiteral("%t"), Standard(partner));
    pfad.replace(QStringLiteral("%s"), seite.Eigene ? ArtikelWebsucheKodieren(suchwoerter) : Standard(suchwoerter));
    const QUrl url = QUrl::fromEncoded(QByteArray("https://") + seite.Host + pfad.toLatin1(), QUrl::StrictMode);
    // The host is compared with the table's once more after parsing. A mismatch gives the same
    // empty QUrl as a wrong number.
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host() != QLatin1String(seite.Host))
        return {};
    return url;
}
