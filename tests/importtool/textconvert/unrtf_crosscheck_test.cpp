#include "importtool/textconvert/htmlplaintext.h"
#include "importtool/textconvert/zdrtftohtml.h"

#include "common/testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The words (runs of the letters A-Z and a-z) of a text, in order.
QStringList Words(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// Whether every word of part appears in whole, in the same order.
bool InOrder(const QStringList &part, const QStringList &whole)
{
    qsizetype at = 0;
    for (const QString &word : part) {
        at = whole.indexOf(word, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Debian's unrtf reads the same bodies on its own: the text the converter
// keeps must be text unrtf finds too, in the same order (unrtf also shows
// footnotes and the list symbols, which the converter leaves out).
TEST(Rtf2HtmlCrossCheck, KeepsTheTextAnIndependentReaderFinds)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/packages-tests.txt)";
    const auto dir = MakeTestDir();
    const char *bodies[] = {
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl ;\red0\green0\blue255;})"
        R"(\pard\f0\fs20 Sehr geehrter Herr M\'fcller,\par\par{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}})"
        R"(\fi-720\li720 erstens\par{\pntext\f1\'b7\tab}zweitens\par\pard\cf1\b Gr\'fc\'dfe\cf0\b0\par})",
        R"({\rtf1 Vor der Tabelle\par\trowd\cellx1000\cellx2000\intbl Artikel\cell {\b Preis}\cell\row)"
        R"(\trowd\cellx1000\cellx2000\intbl Stuhl\cell zwoelf\cell\row\pard Nach der Tabelle {\footnote Fussnote}\par\pard Ende\par})",
        R"({\rtf1{\stylesheet{\s0 Normal;}{\s1\b\fs32 heading 1;}{\s2 toc 1;}}{\s2 Inhalt\tab eins\par}\pard)"
        R"({\s1 Kapitel eins\par}\pard\qc zentriert {\i kursiv} und \ul unterstrichen\ulnone\par)"
        R"(\pard\qr rechts{\pict\wmetafile8\picw10 0a0b0c}\line weiter\page neue Seite\par})",
    };
    for (const char *body : bodies) {
        const QString rtf = dir->filePath(QStringLiteral("body.rtf"));
        WriteAll(rtf, body);
        QProcess reader;
        reader.setWorkingDirectory(dir->path()); // unrtf writes picture files there
        reader.start(unrtf, {QStringLiteral("--text"), rtf});
        ASSERT_TRUE(reader.waitForFinished(30000));
        QString theirs;
        for (const QString &line : QString::fromLatin1(reader.readAllStandardOutput()).split(u'\n'))
            if (!line.startsWith(QStringLiteral("###")) && !line.startsWith(QStringLiteral("pict")))
                theirs += line + u'\n';
        QString ours = HtmlToPlainText(QString::fromLatin1(Rtf2HtmlText(body)));
        ours.remove(QStringLiteral("[*** picture ***]"));
        const QStringList ourWords = Words(ours);
        EXPECT_GT(ourWords.size(), 3) << body;
        EXPECT_TRUE(InOrder(ourWords, Words(theirs))) << ours.toStdString() << "\n---\n" << theirs.toStdString();
    }
}
