// Every export that writes a file for the user, on a disk that takes only
// part of it (a file-size limit of the process stands in for a full disk):
// the run fails and says in German that the disk took not all of it, the
// old file stays as it was, and no temporary file is left beside it.

#include "exporttestlist.h"

#include "base/diskfull.h"
#include "base/exceptionname.h"
#include "common/filesizelimit.h"
#include "common/testsupport.h"
#include "forms/znexportdbase.h"
#include "forms/znexportfastexcel.h"
#include "forms/znexporthtml.h"
#include "forms/znexporttext.h"
#include "forms/znexportxml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr rlim_t kGrenze = 32 * 1024;

// Rows that no packer makes small: each a hash in hex.
std::vector<std::vector<QVariant>> Zeilen()
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 4000; ++i)
        rows.push_back({QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha1).toHex())});
    return rows;
}

struct TFormat {
    const char *Name;
    const char *Datei;
    std::function<std::unique_ptr<TZNExport>(const QString &datei)> Neu;
};

template <class T>
std::unique_ptr<TZNExport> Export(const QString &datei, const std::function<void(T &)> &einstellen = {})
{
    auto exporter = std::make_unique<T>();
    exporter->FileName = datei;
    if (einstellen)
        einstellen(*exporter);
    return exporter;
}

// The exports that write the user's file: the Excel file last, since the
// library under it writes its own temporary files unchecked (a file-size
// limit truncates them silently), so it has no place in the disk case.
const TFormat kFormate[] = {
    {"Text", "liste.txt", [](const QString &d) { return Export<TZNTextExport>(d); }},
    {"feste Länge", "liste.txt",
     [](const QString &d) { return Export<TZNTextExport>(d, [](TZNTextExport &e) { e.Fixed = true; }); }},
    {"XML", "liste.xml", [](const QString &d) { return Export<TZNXMLExport>(d); }},
    {"HTML", "liste.html", [](const QString &d) { return Export<TZNHTMLExport>(d); }},
    {"dBase", "liste.dbf", [](const QString &d) { return Export<TZNDBaseExport>(d); }},
    {"Excel-Datei", "liste.xlsx", [](const QString &d) { return Export<TZNFastExcelExport>(d); }},
};
constexpr size_t kOhneExcel = std::size(kFormate) - 1;

// One run into a folder holding the old file; what the run said of its failure.
struct TLauf {
    std::unique_ptr<QTemporaryDir> Ordner = MakeTestDir();
    QString Datei;
    std::unique_ptr<TZNExport> Exporter;

    TLauf(const TFormat &format, TZNExportPipe &pipe)
        : Datei(Ordner->filePath(QString::fromLatin1(format.Datei))), Exporter(format.Neu(Datei))
    {
        WriteAll(Datei, "die gute alte Liste");
        Exporter->ZNExportPipe = &pipe;
        Exporter->ExceptionDialog = false;
    }

    // Empty when the run went through.
    QString Fehler()
    {
        try {
            return Exporter->Execute() ? QString() : Exporter->LastErrorMessage();
        } catch (const std::exception &e) {
            return ExceptionText(e);
        }
    }

    void AltBleibt(const TFormat &format) const
    {
        EXPECT_EQ(ReadAll(Datei), QByteArray("die gute alte Liste"));
        EXPECT_EQ(QDir(Ordner->path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromLatin1(format.Datei)});
    }
};

} // namespace

TEST(ExportDatei, ADiskThatTakesOnlyPartLeavesTheOldFile)
{
    for (size_t i = 0; i < kOhneExcel; ++i) {
        const TFormat &format = kFormate[i];
        SCOPED_TRACE(format.Name);
        TExportTestList list({{QStringLiteral("WERT"), TFieldType::ftString, 40}}, Zeilen());
        TLauf lauf(format, list.Pipe);
        QString fehler;
        {
            TFileSizeLimit grenze(kGrenze);
            fehler = lauf.Fehler();
        }
        EXPECT_TRUE(fehler.contains(QStringLiteral("kann nicht geschrieben werden"))) << fehler.toStdString();
        // The German full-disk text, not the system's "File too large" or Qt's "Unknown error".
        EXPECT_TRUE(fehler.contains(DiskFullText())) << fehler.toStdString();
        lauf.AltBleibt(format);

        // Without the limit the same run puts the whole new file in place.
        EXPECT_EQ(lauf.Fehler(), QString());
        EXPECT_GT(QFileInfo(lauf.Datei).size(), qint64(kGrenze));
    }
}

TEST(ExportDatei, ARunThatFailsInARowLeavesTheOldFile)
{
    for (const TFormat &format : kFormate) {
        SCOPED_TRACE(format.Name);
        TExportTestList list({{QStringLiteral("WERT"), TFieldType::ftString, 40}}, Zeilen());
        list.Pipe.AddItem(std::make_unique<TFailingItem>(list.Data, 3000));
        TLauf lauf(format, list.Pipe);
        EXPECT_EQ(lauf.Fehler(), QStringLiteral("kein Wert"));
        lauf.AltBleibt(format);
    }
}
