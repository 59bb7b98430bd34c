// The word-processor export: the document.xml of the written .docx, and the
// hand-over to the desktop.

#include "base/zdshellapi.h"
#include "common/testsupport.h"
#include "exporttestlist.h"
#include "forms/znexportword.h"

#include <QProcess>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// Word exports are checked by unpacking document.xml from the written .docx and by replacing the
// desktop launcher with functions that accept or refuse the hand-over, so no real program starts.
// Each test sets its launcher before Execute, and a scope guard resets it even when a failed
// ASSERT leaves the test early.
QString WordDocumentXml(const QString &docx)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    // Drops the document header so that comparisons start at the body. If the body tag is missing,
    // mid(-1) returns the whole text, and the failed comparison then shows it.
    return xml.mid(xml.indexOf(QStringLiteral("<w:body>")));
}

// Takes the launcher's second place and always refuses, so a hand-over can succeed only through
// the URL function.
bool NoProgram(const QString &, const QStringList &, const QString &)
{
    return false;
}

} // namespace

TEST(WordExport, TableOfAtMost63Columns)
{
    std::vector<TFieldDef> defs;
    std::vector<QVariant> row;
    // Seventy columns are seven more than the table takes, so F63 is the last one kept and F64 the
    // first one dropped.
    for (int i = 1; i <= 70; ++i) {
        defs.push_back({QStringLiteral("F%1").arg(i), TFieldType::ftString, 5});
        row.push_back(QString::number(i));
    }
    TExportTestList list(defs, {row, row});
    QList<QUrl> opened;
    SetShellLauncher({[&opened](const QUrl &url) { opened << url; return true; }, NoProgram});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TZNWordExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.AsTable = exporter.WithTitle = true;
    ASSERT_TRUE(exporter.Execute());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), exporter.DocumentFileName());
    const QString xml = WordDocumentXml(exporter.DocumentFileName());
    // The title and two data rows make 3 table rows, and 3 * 63 gives 189 cells.
    EXPECT_EQ(xml.count(QStringLiteral("<w:tr>")), 3);
    EXPECT_EQ(xml.count(QStringLiteral("<w:tc>")), 3 * 63);
    // The limit is applied to the list's own items: after the export F64 and its selection flag
    // are changed for the caller too.
    EXPECT_TRUE(list.Item(QStringLiteral("F63")).Selected);
    EXPECT_FALSE(list.Item(QStringLiteral("F64")).Selected);
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:tc><w:p><w:r><w:t xml:space=\"preserve\">F1</w:t></w:r></w:p></w:tc>")));
}

TEST(WordExport, TextWithSeparators)
{
    TExportTestList list({{QStringLiteral("A"), TFieldType::ftString, 5}, {QStringLiteral("B"), TFieldType::ftMemo}},
                         {{QStringLiteral(" ä "), QStringLiteral("x\r\ny")}, {QStringLiteral("2"), QVariant()}});
    SetShellLauncher({[](const QUrl &) { return true; }, NoProgram});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TZNWordExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    ASSERT_TRUE(exporter.Execute());
    const QString t = QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>");
    const QString tab = QStringLiteral("<w:r><w:tab/></w:r>");
    // Each row becomes a paragraph with a tab between its columns. The line break inside the memo
    // becomes a break element, and the null memo in the second row writes no text but keeps the
    // tab before it.
    EXPECT_EQ(WordDocumentXml(exporter.DocumentFileName()),
              QStringLiteral("<w:body><w:p>") + t.arg(" &#xe4; ") + tab + t.arg("x") + QStringLiteral("<w:r><w:br/></w:r>") +
                  t.arg("y") + QStringLiteral("</w:p><w:p>") + t.arg("2") + tab + QStringLiteral("</w:p></w:body></w:document>"));

    // A row separator of its own puts both rows into one paragraph, with "|" between them and none
    // at the end. NoCRLF turns the inner line break into a blank, giving "x y", and Trim removes
    // the blanks around ä.
    exporter.ZeilenTrenner = QStringLiteral("|");
    exporter.Trim = exporter.NoCRLF = true;
    ASSERT_TRUE(exporter.Execute());
    EXPECT_EQ(WordDocumentXml(exporter.DocumentFileName()),
              QStringLiteral("<w:body><w:p>") + t.arg("&#xe4;") + tab + t.arg("x y") + t.arg("|") + t.arg("2") + tab +
                  QStringLiteral("</w:p></w:body></w:document>"));
}

TEST(WordExport, NoDesktopProgramIsReported)
{
    TExportTestList list({{QStringLiteral("A"), TFieldType::ftString, 5}}, {{QStringLiteral("a")}});
    // Both launcher functions refuse, so the export has no way left to open the document and must
    // throw.
    SetShellLauncher({[](const QUrl &) { return false; }, NoProgram});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TZNWordExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    EXPECT_THROW(exporter.Execute(), Exception);
}
