// The print loop over outputs and copies: a list runs one job per copy to
// the printer and one job to preview, mail or file; labels repeat each
// record per copy in one job; mail checks its attachment before the engine
// is called and keeps placeholder values from moving the file.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "db/diagnosismail.h"
#include "printing/druckmail.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"

#include <gtest/gtest.h>

namespace {

// Keeps the mails instead of handing them to the desktop.
struct TMailCapture {
    std::vector<TDruckMail> Mails;
    // The port is shared by the whole process, so the one found here is put back at the end.
    TDruckMailPort Previous;
    TMailCapture()
    {
        // The callback holds this object's address, so the object must stay where it is until the
        // destructor has replaced the port. The returned empty result stands for a mail without an
        // error.
        Previous = SetDruckMailPort([this](const TDruckMail &mail) {
            Mails.push_back(mail);
            return TDruckMailResult{};
        });
    }
    ~TMailCapture() { SetDruckMailPort(Previous); }
};

// Make builds the print data for one run, with the form from SetUp unless a test overwrites it.
// The output goes to the printer for ausgabeArt 3, to the preview for 4, to mail for 5 and to a
// file for 6.
class PrintLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        Base = Dir->filePath(QStringLiteral("form"));
        WriteForm(Base, ListForm(25));
    }
    TMemoryDrucken &Make(const QString &druckTyp, int rows, int ausgabeArt, int ausdrucke)
    {
        QStringList names;
        for (int i = 1; i <= rows; ++i)
            names << QStringLiteral("Zeile %1").arg(i);
        // Replaces the object of an earlier call, so a reference returned by that call must not be
        // used any more.
        Drucken = std::make_unique<TMemoryDrucken>(druckTyp, names);
        Drucken->LLComponent = &Ll;
        Drucken->Formularname = Base;
        Drucken->AusgabeArt = quint8(ausgabeArt);
        Drucken->Ausdrucke = ausdrucke;
        return *Drucken;
    }

    TPrintTestHooks Hooks;
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    QString Base;
    TLLComponent Ll;
    // Destroyed before Ll, to which it points.
    std::unique_ptr<TMemoryDrucken> Drucken;
};

} // namespace

TEST_F(PrintLoop, ListCopiesToThePrinterAreJobsOfTheirOwn)
{
    // 30 rows at 25 to a page make two pages per copy.
    Make(QStringLiteral("L"), 30, 3, 3).Print();
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const std::vector<QStringList> pages = PageTexts(Hooks.Printers->Jobs[size_t(k - 1)].Pages);
        ASSERT_EQ(pages.size(), 2u);
        // Page numbers begin again at 1 in each job, while the copy number goes on from 1 to 3.
        EXPECT_EQ(pages[0].first(), QStringLiteral("Seite 1 Exemplar %1").arg(k));
        EXPECT_EQ(pages[1].first(), QStringLiteral("Seite 2 Exemplar %1").arg(k));
    }
}

TEST_F(PrintLoop, ListCopiesToPreviewMailOrFileAreOneJob)
{
    Make(QStringLiteral("L"), 3, 4, 3).Print();
    EXPECT_EQ(Hooks.Previews.size(), 1u);
    // The run itself lowers the count from 3 to 1, because several copies make no sense for this
    // output.
    EXPECT_EQ(Drucken->Ausdrucke, 1);

    // The hook supplies the target file in place of a dialog.
    Hooks.ExportFile = Dir->filePath(QStringLiteral("Liste.pdf"));
    Make(QStringLiteral("L"), 3, 6, 3).Print();
    EXPECT_EQ(Drucken->LetzterFehler, 0);
    EXPECT_TRUE(QFileInfo::exists(Hooks.ExportFile));

    TMailCapture mails;
    TMemoryDrucken &mail = Make(QStringLiteral("L"), 3, 5, 3);
    mail.EMailAnlageVorlage = Dir->filePath(QStringLiteral("anlage/Liste.pdf"));
    mail.EMailAnlageTyp = QStringLiteral("PDF");
    mail.EMailToVorlage = QStringLiteral("kunde@example.com");
    mail.Print();
    ASSERT_EQ(mails.Mails.size(), 1u);
    // Three copies still give one mail with one attachment.
    EXPECT_EQ(mails.Mails[0].Attachments, QStringList({Dir->filePath(QStringLiteral("anlage/Liste.pdf"))}));
    EXPECT_EQ(mails.Mails[0].To, QStringList({QStringLiteral("kunde@example.com")}));
    // A recipient is known, so the mail goes out without a dialog.
    EXPECT_FALSE(mails.Mails[0].ShowDialog);
    // Covers all three runs above: none of them reached the printer.
    EXPECT_TRUE(Hooks.Printers->Jobs.empty());
}

TEST_F(PrintLoop, LabelCopiesRepeatEachRecordInOneJob)
{
    // Overwrites the list form from SetUp, since print type E needs a label form.
    WriteForm(Base, LabelForm(3, 8));
    Make(QStringLiteral("E"), 4, 3, 3).Print();
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    // Four records with three copies each are 12 labels, which fit on the first sheet of 24
    // places.
    const QStringList texts = PageTexts(Hooks.Printers->Jobs[0].Pages).front();
    // Three labels a row: one row per record.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(texts.value(i - 1), QStringLiteral("Zeile %1\tZeile %1\tZeile %1").arg(i));
}

TEST_F(PrintLoop, MailWithoutAttachmentNameStopsBeforeTheEngine)
{
    TMailCapture mails;
    TScriptedAnswerer answers;
    // Answers are used in order: the first run fails for want of a file name, the second because
    // the name has no path.
    answers.Answer(mrOk, QStringLiteral("gültigen Dateinamen"));
    answers.Answer(mrOk, QStringLiteral("gültigen Pfad"));
    TMemoryDrucken &mail = Make(QStringLiteral("L"), 3, 5, 1);
    mail.Formularname = Dir->filePath(QStringLiteral("fehlt")); // the engine would answer -22
    mail.Print();
    mail.EMailAnlageVorlage = QStringLiteral("Liste.pdf");
    mail.Print();
    EXPECT_EQ(answers.Remaining(), 0);
    // The missing form would have left an error here, so 0 shows that neither run got as far as
    // the engine.
    EXPECT_EQ(mail.LetzterFehler, 0);
    EXPECT_TRUE(mails.Mails.empty());
}

TEST_F(PrintLoop, MailWithoutRecipientOpensTheDialogAndPlaceholdersCannotMoveTheAttachment)
{
    TMailCapture mails;
    TMemoryDrucken &mail = Make(QStringLiteral("L"), 3, 5, 1);
    // Contains each separator that could lead to another folder or drive.
    mail.Add<TLLConstItem>(true, false, QStringLiteral("Kunde"), QStringLiteral("../A/B:C\\D"));
    mail.EMailAnlageVorlage = Dir->filePath(QStringLiteral("Rechnung #Kunde.txt"));
    mail.EMailAnlageTyp = QStringLiteral("TXT");
    mail.EMailBetreffVorlage = QStringLiteral("Rechnung #Kunde");
    mail.Print();
    ASSERT_EQ(mails.Mails.size(), 1u);
    EXPECT_TRUE(mails.Mails[0].ShowDialog);
    // The subject is no file name, so it takes the value unchanged.
    EXPECT_EQ(mails.Mails[0].Subject, QStringLiteral("Rechnung ../A/B:C\\D"));
    // Slash, backslash and colon are removed from the inserted value only; the dots and the
    // separators of the template path stay.
    EXPECT_EQ(mails.Mails[0].Attachments, QStringList({Dir->filePath(QStringLiteral("Rechnung ..ABCD.txt"))}));
    EXPECT_TRUE(QFileInfo::exists(Dir->filePath(QStringLiteral("Rechnung ..ABCD.txt"))));
}

TEST(DruckMail, ArgumentsAreAListAndNoAddressPassesAsOption)
{
    TDruckMail mail;
    // Addresses may be separated by semicolon or comma, with blanks around them. The middle entry
    // looks like an option and must not turn up among the arguments.
    mail.To = DruckMailAddresses(QStringLiteral(" a@example.com; --utf8 ,b@example.com"));
    mail.Subject = QStringLiteral("$(rm -rf ~)");
    mail.Attachments = {QStringLiteral("/tmp/a b.pdf")};
    const QStringList arguments = DruckMailArguments(mail);
    // contains() compares whole entries, so the subject arrives as one argument, with nothing
    // expanded or quoted.
    EXPECT_TRUE(arguments.contains(QStringLiteral("$(rm -rf ~)")));
    EXPECT_TRUE(arguments.contains(QStringLiteral("/tmp/a b.pdf")));
    EXPECT_TRUE(arguments.contains(QStringLiteral("a@example.com")));
    EXPECT_TRUE(arguments.contains(QStringLiteral("b@example.com")));
    EXPECT_FALSE(arguments.contains(QStringLiteral("--utf8")));
}

TEST(DruckMail, WithoutAMailProgramTheUserLearnsWhereTheFilesLie)
{
    TDruckMail mail;
    mail.To = {QStringLiteral("a@example.com")};
    mail.Attachments = {QStringLiteral("/tmp/druck/Rechnung 1.pdf")};
    // The desktop's mail program fails as xdg-email does without one.
    const QString previous = SetMailProgram(QStringLiteral("false"));
    const TDruckMailResult result = SendDruckMail(mail);
    EXPECT_EQ(result.Code, 3);
    // The message names the folder of the attachment, so the user can still find the file.
    EXPECT_EQ(result.Text, NoMailProgramText(QStringLiteral("/tmp/druck")));
    // "true" always succeeds, which shows that the code follows the program's exit status.
    SetMailProgram(QStringLiteral("true"));
    EXPECT_EQ(SendDruckMail(mail).Code, 0);
    // The setting outlives the test. The checks above do not end the test early, so this line is
    // reached even if one of them fails.
    SetMailProgram(previous);
}
