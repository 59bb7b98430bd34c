#include "shop/xmldocumenttext.h"

#include "base/codepage.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The encoding named by the declaration at the start, upper-cased; empty
// when there is none.
QString DeclaredEncoding(const QByteArray &bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(200)));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

bool IsWindows1252(const QString &encoding)
{
    static const QStringList names{QStringLiteral("ISO-8859-1"), QStringLiteral("ISO8859-1"),
                                   QStringLiteral("ISO_8859-1"), QStringLiteral("LATIN1"),
                                   QStringLiteral("WINDOWS-1252"), QStringLiteral("CP1252")};
    return names.contains(encoding);
}

QString Decode(QStringConverter::Encoding encoding, const QByteArray &bytes, bool &failed)
{
    QStringDecoder decoder(encoding);
    const QString text = decoder(bytes);
    failed = decoder.hasError();
    return text;
}

} // namespace

QString XMLDocumentText(const QByteArray &bytes)
{
    bool failed = false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(QStringConverter::Utf8, bytes.mid(3), failed);
    if (bytes.startsWith("\xFF\xFE"))
        return Decode(QStringConverter::Utf16LE, bytes.mid(2), failed);
    if (bytes.startsWith("\xFE\xFF"))
        return Decode(QStringConverter::Utf16BE, bytes.mid(2), failed);
    if (IsWindows1252(DeclaredEncoding(bytes)))
        return FromAnsi(bytes);
    const QString text = Decode(QStringConverter::Utf8, bytes, failed);
    return failed ? FromAnsi(bytes) : text;
}
