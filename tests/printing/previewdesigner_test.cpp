// The preview window's buttons print and save the pages it shows; the
// designer call of the print data learns every name, forbids the menu
// actions and passes the unresolved title and the kind with its flag.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llpreviewwindow.h"

#include <gtest/gtest.h>

// Exercises the two places where the user works on a form or its output in a window. The preview
// window gets its pages through a request and is driven by direct calls, while message boxes and
// file dialogs are answered from a script queued beforehand. The designer is replaced by a
// callback that records the request Layout sends and chooses the result code.
TEST(PreviewWindow, PrintsAndSavesThePagesItShows)
{
    TPrintTestHooks hooks;
    auto dir = MakeTestDir();
    TLLPages pages(3);
    for (size_t p = 0; p < pages.size(); ++p) {
        TLLDisplayItem text;
        text.RectMm = QRectF(20, 20, 100, 6);
        text.Text = QStringLiteral("Seite %1").arg(p + 1);
        pages[p].Items.push_back(text);
    }
    TLLPreviewRequest request;
    request.Title = QStringLiteral("Liste");
    // The request holds a pointer, so the pages are declared before the window and outlive it.
    request.Pages = &pages;
    request.Printers = hooks.Printers;
    request.Printer = QStringLiteral("Lager");
    TLLPreviewWindow window(request);
    // A number past the end is limited to the last page: 7 becomes index 2 of three pages.
    window.ShowPage(7);
    EXPECT_EQ(window.PageIndex(), 2);

    EXPECT_EQ(window.PrintPages(), LL_OK);
    ASSERT_EQ(hooks.Printers->Jobs.size(), 1u);
    EXPECT_EQ(hooks.Printers->Jobs[0].Printer, QStringLiteral("Lager"));
    EXPECT_TRUE(hooks.Printers->Jobs[0].Pages == pages);

    TScriptedAnswerer answers;
    const QString pdf = dir->filePath(QStringLiteral("Vorschau.pdf"));
    // The answer must be queued before SavePdf opens its dialog.
    answers.AnswerFile(pdf);
    EXPECT_TRUE(window.SavePdf());
    // The text can only be read back where the tool is installed; otherwise just the return value
    // is checked.
    if (PdfToTextInstalled()) {
        EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Seite ")), 3);
    }
    answers.CancelFile();
    EXPECT_FALSE(window.SavePdf());

    // With no printers and no default left, PrintPages reports this in a message and returns the
    // error code.
    hooks.Printers->Names.clear();
    hooks.Printers->Default.clear();
    request.Printer.clear();
    answers.Answer(mrOk, QStringLiteral("Kein Drucker verfügbar."));
    EXPECT_EQ(window.PrintPages(), LL_ERR_NO_PRINTER);
    // Nothing left over means that every expected dialog really appeared.
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(Designer, LayoutDefinesEveryNameAndPassesTheFormUnresolved)
{
    TPrintTestHooks hooks;
    auto dir = MakeTestDir();
    const QString base = dir->filePath(QStringLiteral("form"));
    WriteForm(base, ListForm());
    // Keeps a copy, because the callback gets the request only by reference for the duration of
    // the call.
    TLLDesignRequest seen;
    hooks.Designer = [&](const TLLDesignRequest &request) {
        seen = request;
        return LL_OK;
    };
    TLLComponent ll;
    TMemoryDrucken drucken(QStringLiteral("L"), {QStringLiteral("a")});
    drucken.Add<TLLConstItem>(true, false, QStringLiteral("AUFTRAGNR"), QStringLiteral("4711"));
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.Titel = QStringLiteral("Rechnung #AUFTRAGNR");
    EXPECT_TRUE(drucken.Layout());
    EXPECT_EQ(drucken.AusgabeArt, 2);
    // The placeholder stays as text here, unlike in a print job, where it is replaced by the
    // value.
    EXPECT_EQ(seen.Title, QStringLiteral("Rechnung #AUFTRAGNR"));
    EXPECT_EQ(seen.Kind, LL_PROJECT_LIST | LL_FIXEDNAME);
    EXPECT_EQ(seen.ProjectFile, base + QStringLiteral(".lld"));
    // The comparison includes the order of the entries.
    EXPECT_EQ(seen.ProhibitedActions, QList<int>({519, 515, 990}));

    // A designer that fails reports its code.
    hooks.Designer = [](const TLLDesignRequest &) { return LL_ERR_TASK_ACTIVE; };
    TScriptedAnswerer answers;
    // A failing designer also shows a message, which needs its answer before Layout can return.
    answers.Answer(mrOk, QStringLiteral("nur ein Designerfenster"));
    EXPECT_FALSE(drucken.Layout());
    EXPECT_EQ(drucken.LetzterFehler, LL_ERR_TASK_ACTIVE);
}
