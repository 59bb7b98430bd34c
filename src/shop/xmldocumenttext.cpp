/*
 * Turns the bytes of a document into text and puts a parser's complaint into words. The decoding
 * tries a byte-order mark first, then a declared single-byte code page, then UTF-8, and the first
 * that applies decides. The two functions for parse failures do not depend on the decoding: one
 * words a pugixml status, the other turns a byte offset into a position a user can look up.
 */
#include "shop/xmldocumenttext.h"

#include "base/codepage.h"

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <QStringDecoder>

namespace {

// The encoding named by the declaration at the start, upper-cased; empty
// when there is none.
QString DeclaredEncoding(const QByteArray &bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    // Latin-1 gives one character for each byte and cannot fail, so the declaration can be
    // searched before the encoding is known. An encoding value that does not end within the first
    // 200 bytes counts as undeclared.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(200)));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

bool IsWindows1252(const QString &encoding)
{
    static const QStringList names{QStringLiteral("ISO-8859-1"), QStringLiteral("ISO8859-1"),
                                   QStringLiteral("ISO_8859-1"), QStringLiteral("LATIN1"),
                                   QStringLiteral("WINDOWS-1252"), QStringLiteral("CP1252")};
    // An exact comparison, which relies on DeclaredEncoding having upper-cased the name.
    return names.contains(encoding);
}

QString Decode(QStringConverter::Encoding encoding, const QByteArray &bytes, bool &failed)
{
    QStringDecoder decoder(encoding);
    // The decoder converts when its result becomes a QString, so hasError may be asked only after
    // this line.
    const QString text = decoder(bytes);
    failed = decoder.hasError();
    return text;
}

// Why a document declared in a single-byte code page but written in UTF-8
// will show its umlauts wrongly; empty when it is not such a one.
QString MislabelledWarning(const QByteArray &bytes, const QString &declared)
{
    if (!IsUtf8BeyondAscii(bytes))
        return {};
    const QByteArray word = FirstWordBeyondAscii(bytes);
    const QString utf8 = QString::fromUtf8(word);
    // The example is one word read both ways: the bytes C3 BC are "ü" as UTF-8 but "Ã¼" as
    // Windows-1252.
    return QStringLiteral("Warnung: Die Datei ist als %1 ausgewiesen, enthält aber UTF-8 (so wird \"%2\" zu \"%3\"). "
                          "Umlaute und Sonderzeichen werden falsch übernommen; bitte die Kodierung der Datei berichtigen.")
        .arg(declared, utf8, FromAnsi(word));
}

} // namespace

QString XMLDocumentText(const QByteArray &bytes, QString *warning)
{
    if (warning)
        warning->clear();
    bool failed = false;
    // A mark outranks the declaration and is cut off, so that it does not reach the parser as a
    // character.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(QStringConverter::Utf8, bytes.mid(3), failed);
    if (bytes.startsWith("\xFF\xFE"))
        return Decode(QStringConverter::Utf16LE, bytes.mid(2), failed);
    if (bytes.startsWith("\xFE\xFF"))
        return Decode(QStringConverter::Utf16BE, bytes.mid(2), failed);
    if (const QString declared = DeclaredEncoding(bytes); IsWindows1252(declared)) {
        if (warning)
            *warning = MislabelledWarning(bytes, declared);
        return FromAnsi(bytes);
    }
    const QString text = Decode(QStringConverter::Utf8, bytes, failed);
    // One invalid sequence switches the whole text, not just that place: a lone byte FC before an
    // ASCII letter is no UTF-8 and becomes "ü".
    return failed ? FromAnsi(bytes) : text;
}

QString XMLParseErrorText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_bad_pi:
        return QStringLiteral("Fehlerhafte XML-Deklaration oder Verarbeitungsanweisung");
    case pugi::status_bad_comment:
        return QStringLiteral("Fehlerhafter Kommentar");
    case pugi::status_bad_cdata:
        return QStringLiteral("Fehlerhafter CDATA-Abschnitt");
    case pugi::status_bad_doctype:
        return QStringLiteral("Fehlerhafte Dokumenttyp-Deklaration");
    case pugi::status_bad_pcdata:
        return QStringLiteral("Fehlerhafter Text");
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
        return QStringLiteral("Fehlerhaftes Start-Tag");
    case pugi::status_bad_attribute:
        return QStringLiteral("Fehlerhaftes Attribut");
    case pugi::status_bad_end_element:
        return QStringLiteral("Fehlerhaftes End-Tag");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("End-Tag passt nicht zum Start-Tag oder fehlt");
    case pugi::status_no_document_element:
        return QStringLiteral("Das Dokument enthält kein Element");
    default:
        return QStringLiteral("Das Dokument kann nicht gelesen werden");
    }
}

void XMLLineAndColumn(const QByteArray &utf8, ptrdiff_t offset, int &line, int &column)
{
    const QString before = QString::fromUtf8(utf8.constData(), std::clamp(qsizetype(offset), qsizetype(0), utf8.size()));
    line = int(before.count(u'\n')) + 1;
    column = int(before.size() - (before.lastIndexOf(u'\n') + 1)) + 1;
}
