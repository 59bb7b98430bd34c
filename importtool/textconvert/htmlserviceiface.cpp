/*
 * Converts HTML to plain text and plain text to a small HTML document. The file conversion settles
 * on one encoding, decodes the bytes, has HtmlToPlainText make the text and writes it back in that
 * same encoding. The string conversion puts its text in a temporary UTF-8 file, lets the file
 * conversion replace it in place and reads it back. The byte-order mark it writes in front is what
 * makes the file conversion choose UTF-8, so the two must agree on it. The way to HTML needs no
 * file: each line is escaped by itself and wrapped in a paragraph.
 */
#include "importtool/textconvert/htmlserviceiface.h"

#include "importtool/textconvert/htmlplaintext.h"

#include "base/codepage.h"
#include "base/runtempfolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryFile>

namespace {

// The head of a generated document: %1 generator, %2 character set, %3 font
// name, %4 font size in points.
constexpr char DefaultHeadHtml[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN//\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<META HTTP-EQUIV=Content-Type CONTENT=\"text/html; CHARSET=%2\">\r\n"
    "<META NAME=\"GENERATOR\" Content=\"%1\">\r\n"
    "<STYLE TYPE=\"text/css\">\r\n"
    "<!--\r\n"
    "p.Normal, div.Normal\r\n"
    "{\r\n"
    "  font-family: \"%3\";\r\n"
    "  font-size:   %4pt;\r\n"
    "  margin:      0cm;\r\n"
    "}\r\n"
    "//-->\r\n"
    "</STYLE>\r\n"
    "</HEAD>";

const QByteArray Utf8Bom("\xEF\xBB\xBF");

bool DeclaresUtf8(const QByteArray &html)
{
    // Latin-1 gives one character per byte, so the pattern can run before the character set is
    // known. A declaration beyond the first 4096 bytes does not count; charset="utf-8" and CHARSET
    // = UTF8 both match.
    static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?\s*utf-?8)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return charset.match(QString::fromLatin1(html.left(4096))).hasMatch();
}

bool IsKeptChar(unsigned char c)
{
    return c == ' ' || c == '@' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

int ConvertHtmlFileToPlain(const QString &sourceFile, const QString &targetFile)
{
    QFile in(sourceFile);
    if (!in.open(QIODevice::ReadOnly))
        return 3;
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return 3;
    // Closed before the commit below, which may replace this very file: Windows does not replace a
    // file that is still open.
    in.close();
    const bool bom = bytes.startsWith(Utf8Bom);
    const bool utf8 = bom || DeclaresUtf8(bytes);
    if (bom)
        bytes.remove(0, Utf8Bom.size());
    const QString plain = HtmlToPlainText(utf8 ? QString::fromUtf8(bytes) : FromAnsi(bytes));
    // The mark goes back only where there was one; a file that merely declares utf-8 is written
    // without it.
    const QByteArray out = utf8 ? (bom ? Utf8Bom : QByteArray()) + plain.toUtf8() : ToAnsi(plain);
    QSaveFile target(targetFile.isEmpty() ? sourceFile : targetFile);
    if (!target.open(QIODevice::WriteOnly) || target.write(out) != out.size() || !target.commit())
        return 3;
    return 0;
}

int ConvertHtmlStringToPlain(const QString &html, QString &plain)
{
    plain.clear();
    const QString folder = RunTempFolder();
    if (folder.isEmpty())
        return 3;
    // The end of this block closes the temporary file, which the conversion then replaces under
    // the same name. Without auto-removal the file outlives its object.
    QString fileName;
    {
        QTemporaryFile file(folder + QStringLiteral("htmlXXXXXX.htm"));
        file.setAutoRemove(false);
        if (!file.open())
            return 3;
        fileName = file.fileName();
        const QByteArray bytes = Utf8Bom + html.toUtf8();
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            QFile::remove(fileName);
            return 3;
        }
    }
    const auto removeFile = qScopeGuard([&] { QFile::remove(fileName); });
    const int result = ConvertHtmlFileToPlain(fileName, QString());
    if (result != 0)
        return result;
    // Declared after the guard and therefore closed before the guard removes the file.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray bytes = file.readAll();
    plain = QString::fromUtf8(bytes.startsWith(Utf8Bom) ? bytes.mid(Utf8Bom.size()) : bytes);
    return 0;
}

void GetPlainFromHtml(const QString &html, QString &plain)
{
    // The result code is dropped, so an empty text can mean a failure as well as HTML without
    // text.
    ConvertHtmlStringToPlain(html, plain);
}

void ConvertToHtmlLine(const QString &line, QString &html)
{
    html.clear();
    for (const char byte : ToAnsi(line)) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\t')
            html += QStringLiteral("&nbsp;&nbsp;&nbsp; ");
        else if (IsKeptChar(c))
            html += QLatin1Char(char(c));
        else
            html += QStringLiteral("&#X") + QString::number(c, 16).rightJustified(2, u'0') + u';';
    }
    // Each replacement uses up one blank, so the loop ends. Three blanks become "&#XA0;" and two
    // blanks in the first pass, "&#XA0;&#XA0; " in the second.
    while (html.contains(QStringLiteral("  ")))
        html.replace(QStringLiteral("  "), QStringLiteral("&#XA0; "));
}

int ConvertPlainStringToHtml(const QString &text, QString &html, const QString &generator, int fontSize,
                             const QString &fontName, const QString &charset)
{
    const QString crlf = QStringLiteral("\r\n");
    // One arg() call with four texts fills all places in a single pass, so a "%2" inside the
    // generator's name stays as it is.
    html = QString::fromLatin1(DefaultHeadHtml).arg(generator, charset, fontName, QString::number(fontSize));
    html += crlf + QStringLiteral("<BODY>") + crlf;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // A line end at the end of the text ends the last line; an empty text
    // is one empty line.
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : std::as_const(lines)) {
        QString converted;
        ConvertToHtmlLine(line, converted);
        // A paragraph without content has no height in a browser; the non-breaking space keeps the
        // empty line visible.
        if (converted.trimmed().isEmpty())
            converted = QStringLiteral("&nbsp;");
        html += QStringLiteral("<p class=Normal>") + converted + QStringLiteral("</p>") + crlf;
    }
    html += crlf + QStringLiteral("</BODY>") + crlf + QStringLiteral("</HTML>");
    return 0;
}
