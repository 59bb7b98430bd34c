// The engine component: its job options and extension module, the printer
// a form's printer file names (the system default untouched), and the
// layers of first and following pages.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"

#include <gtest/gtest.h>

TEST(LLComponent, OptionsAndTheExtensionModuleAlongThePath)
{
    auto dir = MakeTestDir();
    // The old path is kept because the environment belongs to the whole process; it is put back at
    // the end so that later tests find their programs.
    const QByteArray path = qgetenv("PATH");
    {
        // Without the module on the path the list stays empty. The scope ends this component
        // before the path changes.
        TLLComponent ll;
        EXPECT_EQ(ll.EngineJob().GetOption(LL_OPTION_VARSCASESENSITIVE), 0);
        EXPECT_EQ(ll.EngineJob().GetOption(LL_OPTION_SUPPORTPAGEBREAK), 1);
        QString extension;
        ll.ZNGetOptionString(LL_OPTIONSTR_LLXPATHLIST, extension);
        EXPECT_TRUE(extension.isEmpty());
    }
    // A single byte is enough here, because the test asks only for the path that was found.
    WriteAll(dir->filePath(QString::fromLatin1(LLExtensionModuleName)), QByteArrayLiteral("x"));
    // Put in front of the old path, so this directory is searched first. The path has to be set
    // before the next component is built.
    qputenv("PATH", dir->path().toLocal8Bit() + ':' + path);
    {
        TLLComponent ll;
        QString extension;
        ll.ZNGetOptionString(LL_OPTIONSTR_LLXPATHLIST, extension);
        EXPECT_EQ(extension, dir->filePath(QString::fromLatin1(LLExtensionModuleName)));
    }
    qputenv("PATH", path);
}

TEST(LLComponent, PrinterFileNamesThePrinterOfTheJob)
{
    TPrintTestHooks hooks;
    auto dir = MakeTestDir();
    const QString base = dir->filePath(QStringLiteral("form"));
    WriteForm(base, ListForm());
    TLLComponent ll;
    QString printer;
    // A form without a printer file reports "not found", which is distinct from a file naming a
    // printer that no longer exists.
    EXPECT_EQ(ll.ZNGetPrinterFromPrinterFile(LL_PROJECT_LIST, base, printer), LL_ERR_NOTFOUND);
    ll.ZNSetPrinterInPrinterFile(LL_PROJECT_LIST, base, -1, QStringLiteral("Lager"));
    EXPECT_EQ(ll.ZNGetPrinterFromPrinterFile(LL_PROJECT_LIST, base, printer), LL_OK);
    EXPECT_EQ(printer, QStringLiteral("Lager"));

    TMemoryDrucken drucken(QStringLiteral("L"), {QStringLiteral("a")});
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.Print();
    // Printing goes to the printer stored with the form, while the default remains "Buero": the
    // choice holds for the job and does not leak into the system.
    ASSERT_EQ(hooks.Printers->Jobs.size(), 1u);
    EXPECT_EQ(hooks.Printers->Jobs[0].Printer, QStringLiteral("Lager"));
    EXPECT_EQ(hooks.Printers->Default, QStringLiteral("Buero"));

    // A printer the system no longer has: the user learns so, then the default prints.
    ll.ZNSetPrinterInPrinterFile(LL_PROJECT_LIST, base, -1, QStringLiteral("Weg"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Der Drucker \"Weg\" aus der Druckereinstellung des Formulars ist nicht "
                                        "vorhanden.\r\nEs wird auf dem Drucker \"Buero\" gedruckt."));
    drucken.Print();
    EXPECT_EQ(answers.Remaining(), 0);
    // The hooks collect jobs across prints, so the second print is found at index 1.
    ASSERT_EQ(hooks.Printers->Jobs.size(), 2u);
    EXPECT_EQ(hooks.Printers->Jobs[1].Printer, QStringLiteral("Buero"));
    // The preview prints nowhere yet: nothing to tell.
    drucken.AusgabeArt = 4;
    drucken.Print();
    EXPECT_EQ(hooks.Previews.size(), 1u);
}

TEST(LLComponent, LayersOfFirstAndFollowingPages)
{
    TPrintTestHooks hooks;
    auto dir = MakeTestDir();
    const QString base = dir->filePath(QStringLiteral("form"));
    TLLProject form = ListForm();
    // Copying an existing object takes over its other properties; only layer, place and text are
    // replaced.
    TLLObject first = form.Objects[0];
    first.Layer = TLLLayer::First;
    first.RectMm = QRectF(120, 2, 60, 6);
    first.Paragraphs = {{QStringLiteral("\"Anschrift\"")}};
    // Copied after the rectangle was set, so both objects lie on the same spot and the layer alone
    // decides which one appears.
    TLLObject following = first;
    following.Layer = TLLLayer::Following;
    following.Paragraphs = {{QStringLiteral("\"Fortsetzung\"")}};
    form.Objects.push_back(first);
    form.Objects.push_back(following);
    WriteForm(base, form);
    QStringList names;
    // 30 rows are more than one page of the form holds, which gives exactly one first and one
    // following page.
    for (int i = 0; i < 30; ++i)
        names << QString::number(i);
    TLLComponent ll;
    TMemoryDrucken drucken(QStringLiteral("L"), names);
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.Print();
    ASSERT_EQ(hooks.Printers->Jobs.size(), 1u);
    const std::vector<QStringList> pages = PageTexts(hooks.Printers->Jobs[0].Pages);
    ASSERT_EQ(pages.size(), 2u);
    // Texts at the same height form one line joined by a tab, so the page number and the layer's
    // text are checked together.
    EXPECT_EQ(pages[0].first(), QStringLiteral("Seite 1 Exemplar 1\tAnschrift"));
    EXPECT_EQ(pages[1].first(), QStringLiteral("Seite 2 Exemplar 1\tFortsetzung"));
}
