/*
 * Sets up and takes down the host behind each print-window test and makes the data the tests feed
 * in. The byte helpers build their files through the engine's own writers or Qt, so a test can
 * compare stored blobs with a fresh call. Printing goes through the window's own buttons, with
 * Hooks naming the target file.
 */
#include "printwindowsfixture.h"

#include "base/zdmsgboxscript.h"
#include "forms/znformrights.h"
#include "printing/llprinterfile.h"
#include "printing/llproject.h"
#include "printing/llprojectfile.h"
#include "printwindows/druckenfrm.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>

void TPrintWindowsFixture::SetUp()
{
    Host = std::make_unique<TListWindowHost>();
    Host->AddUser(7, QStringLiteral("TST"));
    // The right is noted before it is answered, so refused ones appear in Rights too.
    SetFormRightCheck([this](int right) {
        Rights << right;
        return !Refused.contains(right);
    });
}

void TPrintWindowsFixture::TearDown()
{
    // Windows close while the host still exists.
    Host->CloseAll();
    Host.reset();
}

void TPrintWindowsFixture::AddForm(int lfdnr, const QString &modul, const QString &typ, const QString &bezeichnung,
                                   const QString &sortierung)
{
    // Doubles quotes for SQL: O'Neil becomes 'O''Neil'. A null text becomes '', not NULL.
    auto quoted = [](QString text) { return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\''; };
    Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG, SORTIERUNG) values (%1, %2, %3, "
                        "%4, %5)")
             .arg(lfdnr)
             .arg(quoted(modul), quoted(typ), quoted(bezeichnung), quoted(sortierung)));
}

QByteArray TPrintWindowsFixture::ProjectBytes()
{
    return LLProjectBytes(ListForm());
}

QByteArray TPrintWindowsFixture::SketchBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray TPrintWindowsFixture::PrinterBytes(const QString &printer, TLLPrinterSettings::TOrientation orientation)
{
    // The settings are only written to a file, so the bytes take a detour through a folder that
    // goes on return.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("p.llp"));
    TLLPrinterSettings settings;
    settings.Printer = printer;
    settings.Orientation = orientation;
    SaveLLPrinterFile(file, settings);
    return ReadFile(file);
}

void TPrintWindowsFixture::WriteFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes);
}

QByteArray TPrintWindowsFixture::ReadFile(const QString &file)
{
    QFile f(file);
    // A missing file reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TPrintWindowsFixture::PrintToPdf(TfrmDrucken &window, const QString &pdf)
{
    // Must be set before the click that prints.
    Hooks.ExportFile = pdf;
    window.rbtDatei->click();
    TScriptedAnswerer answers;
    window.btnDrucken->click();
    EXPECT_EQ(answers.Remaining(), 0);
}

QString TPrintWindowsFixture::PrintToPdfText(TfrmDrucken &window)
{
    QTemporaryDir dir;
    PrintToPdf(window, dir.filePath(QStringLiteral("formular.pdf")));
    // The text is read before dir removes the PDF.
    return PdfText(Hooks.ExportFile);
}
