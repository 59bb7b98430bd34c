/*
 * Checks message and input boxes without opening a window. A call such as MsgBox builds a request
 * from its flags and hands it to the current presenter, which returns the result; the tests
 * install either a presenter with queued answers or one that writes to a console stream. The
 * request tests look at that middle step alone: buttons, focus, keys and text. The current
 * presenter and the diagnosis sink are global, so each test has to put back what it replaces,
 * mostly by leaving a scope.
 */
#include "base/assertion.h"
#include "base/diagnosissink.h"
#include "base/exceptions.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdmsgboxtext.h"
#include "base/zdtaggedtext.h"
#include "common/quietfailures.h"
#include "common/testsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList Names(const TMsgBoxRequest &r)
{
    QStringList names;
    for (const TMsgBoxButton &b : r.Buttons)
        names << b.Name;
    return names;
}

// Joins each caption with its result, as in "&Ja=6 &Nein=7", so one comparison covers order,
// access keys and return values.
QString Captions(const TMsgBoxRequest &r)
{
    QStringList captions;
    for (const TMsgBoxButton &b : r.Buttons)
        captions << QStringLiteral("%1=%2").arg(b.Caption).arg(b.ModalResult);
    return captions.join(u' ');
}

// Only builds the request and shows nothing, so these tests need no presenter and no answers.
TMsgBoxRequest Box(TMsgBoxFlags flags, const QString &text = QStringLiteral("Text"))
{
    return TMsgBoxRequest::Modal(nullptr, QString(), text, QStringLiteral("Tessaro"), flags, TPoint{-1, -1}, 0);
}

} // namespace

TEST(MsgBoxRequest, ButtonSetsGiveCaptionsResultsAndKeys)
{
    struct Case { TMsgBoxFlags flags; const char *buttons; int enter; int escape; };
    // Bits 0 to 3 choose the button set, and 4 in bits 12 to 15 adds Help. Those four bits are
    // compared as one number: 0x5004 contains the same bit and still gets no Help. In 0x134 the 4
    // is the Ja/Nein set and the 1 in bits 8 to 11 focuses the second button, so Enter gives 7. In
    // set 8 the button reads Abbrechen but returns 1, as OK does.
    const Case cases[] = {
        {0x0, "OK=1", 1, 1},
        {0xB, "OK=1", 1, 1}, // unused sets behave as the plain OK box
        {0x1, "&OK=1 &Abbrechen=2", 1, 2},
        {0x2, "&Abbrechen=3 &Wiederholen=4 &Ignorieren=5", 3, 5},
        {0x3, "&Ja=6 &Nein=7 &Abbrechen=2", 6, 2},
        {0x4, "&Ja=6 &Nein=7", 6, 7},
        {0x5, "&Wiederholen=4 &Abbrechen=2", 4, 2},
        {0x6, "&Ja=6 A&lle Ja=10 &Nein=7 &Abbrechen=2", 6, 2},
        {0x7, "&Ja=6 &Nein=7 &Alle Nein=11 &Abbrechen=2", 6, 2},
        {0x8, "Abbrechen=1", 1, 1},
        {0x4001, "&OK=1 &Abbrechen=2 &Hilfe=9", 1, 2},
        {0x4000, "OK=1 &Hilfe=9", 1, 1},
        {0x400F, "&Hilfe=9", 9, 9},
        {0x4FF4, "&Ja=6 &Nein=7 &Hilfe=9", 6, 7}, // bits 12..15 decide, whatever bits 0..11 hold
        {0x5004, "&Ja=6 &Nein=7", 6, 7},
        {0x134, "&Ja=6 &Nein=7", 7, 7},       // Nein focused takes Enter
    };
    for (const Case &c : cases) {
        const TMsgBoxRequest r = Box(c.flags);
        EXPECT_EQ(Captions(r), QString::fromUtf8(c.buttons)) << std::hex << c.flags;
        EXPECT_EQ(r.EnterResult(), c.enter) << std::hex << c.flags;
        EXPECT_EQ(r.EscapeResult(), c.escape) << std::hex << c.flags;
    }
    EXPECT_EQ(Names(Box(0x7)), QStringList({"btnYes", "btnNo", "btnNoToAll", "btnCancel"}));
    EXPECT_EQ(Names(Box(0x6)), QStringList({"btnYes", "btnYesAll", "btnNo", "btnCancel"}));
}

TEST(MsgBoxRequest, TabOrderAndFocus)
{
    struct Case { TMsgBoxFlags flags; QStringList order; const char *focused; };
    // The focused button moves to the front and the others keep their order: 0x203 gives Cancel,
    // Yes, No. The check box comes first by default, but a button chosen through bits 8 to 11 goes
    // before it. Help counts as a button here, which makes it the third one in 0x4201.
    const Case cases[] = {
        {0x103, {"btnNo", "btnYes", "btnCancel"}, "btnNo"},
        {0x203, {"btnCancel", "btnYes", "btnNo"}, "btnCancel"},
        {0x304, {"btnYes", "btnNo"}, "btnYes"}, // no fourth button: the bits do nothing
        {0x4201, {"btnHelp", "btnOK", "btnCancel"}, "btnHelp"},
        {0xF0000004, {"cbxNeverShowAgain", "btnYes", "btnNo"}, "cbxNeverShowAgain"},
        {0xF0000104, {"btnNo", "cbxNeverShowAgain", "btnYes"}, "btnNo"},
        {0x0, {"btnOK"}, ""},                      // the lone OK is no tab stop
        {0x8, {"btnCancel"}, ""},
        {0x4008, {"btnCancel", "btnHelp"}, "btnHelp"}, // set 8 is a tab stop only with the check box
        {0xF0000008, {"cbxNeverShowAgain", "btnCancel"}, "cbxNeverShowAgain"},
    };
    for (const Case &c : cases) {
        const TMsgBoxRequest r = Box(c.flags);
        EXPECT_EQ(r.TabOrder, c.order) << std::hex << c.flags;
        EXPECT_EQ(r.FocusedControl(), QString::fromLatin1(c.focused)) << std::hex << c.flags;
    }
    // Enter on the check box presses the default button; Enter on Nein presses Nein.
    EXPECT_EQ(Box(0xF0000004).EnterResult(), mrYes);
    EXPECT_EQ(Box(0x103).EnterResult(), mrNo);
    EXPECT_EQ(Box(0).EnterResult(), mrOk);
}

TEST(MsgBoxRequest, NeverShowAgainNegatesOnlyWithAllFourTopBits)
{
    // A ticked check box is reported through the sign, so Ja becomes -6. With 0x7 as the top digit
    // one of the four bits is absent, no check box exists, and the tick is ignored.
    EXPECT_EQ(Box(0xF0000004).Result(mrYes, true), -6);
    EXPECT_EQ(Box(0xF0000004).Result(mrYes, false), 6);
    EXPECT_FALSE(Box(0x70000004).ShowNeverShowAgain);
    EXPECT_EQ(Box(0x70000004).Result(mrYes, true), 6);
}

TEST(MsgBoxRequest, BoxesWithoutButtonsCloseWithEscapeWhenModal)
{
    const TMsgBoxRequest modal = Box(MB_NOBUTTONS);
    EXPECT_TRUE(modal.Buttons.isEmpty());
    EXPECT_EQ(modal.EnterResult(), mrNone);
    EXPECT_EQ(modal.EscapeResult(), mrCancel); // else nothing could ever close it
    EXPECT_EQ(Captions(Box(0x400F)), "&Hilfe=9");
    const TMsgBoxRequest status = TMsgBoxRequest::Status(nullptr, QString(), QStringLiteral("Bitte warten"), QString(), 0);
    EXPECT_TRUE(status.Buttons.isEmpty());
    EXPECT_EQ(status.EscapeResult(), mrNone); // the status box is closed by its caller only
    // The last digit F selects the set without buttons, the same one that leaves only Help in
    // 0x400F.
    EXPECT_EQ(status.Flags, 0x104000Fu);
    EXPECT_TRUE(status.IsFlat() && status.StaysOnTop());
    EXPECT_EQ(status.Caption, "Tessaro"); // empty caption: the application title
}

TEST(MsgBoxRequest, SoundEvents)
{
    // Bits 4 to 7 are read as one number and not as separate flags: 0x30 has its own sound and
    // does not combine those of 0x10 and 0x20.
    EXPECT_EQ(Box(0x10).SoundEvent(), "SystemHand");
    EXPECT_EQ(Box(0x20).SoundEvent(), "SystemQuestion");
    EXPECT_EQ(Box(0x30).SoundEvent(), "SystemExclamation");
    EXPECT_EQ(Box(0x40).SoundEvent(), "SystemAsterisk");
    EXPECT_EQ(Box(0xA0).SoundEvent(), "MailBeep");
    EXPECT_EQ(Box(0xE0).SoundEvent(), "SystemHand");
    EXPECT_EQ(Box(0x90).SoundEvent(), ".Default");
    EXPECT_EQ(Box(0xC0).SoundEvent(), "");
    EXPECT_EQ(Box(0x00).SoundEvent(), "");
}

TEST(MsgBoxText, ListTextSplitsAtFirstTab)
{
    const QString text = QStringLiteral("Name\tMax\r\nOrt\tBerlin\tMitte\nohne Tab");
    // Both columns keep the same number of lines, because a line without a tab gives an empty
    // entry in the second one. Only the first tab splits, so the tab between Berlin and Mitte
    // survives.
    EXPECT_EQ(GetListText(text, 0), "Name\r\nOrt\r\nohne Tab");
    EXPECT_EQ(GetListText(text, 1), "Max\r\nBerlin\tMitte\r\n");
}

TEST(MsgBoxText, LabelTextAlignsTwoColumnsAndDropsTags)
{
    // The first column is as wide as its longest entry, here the four letters of Name, followed by
    // one blank; Ort is therefore padded with two.
    EXPECT_EQ(GetLabelText(Box(MB_TWOCOLUMNS, QStringLiteral("Name\tMax\r\nOrt\tBerlin"))), "Name Max\r\nOrt  Berlin");
    // Tags have to go before the widths are measured, or Name with its bold tags would widen the
    // column. The final line feed adds no empty line.
    EXPECT_EQ(GetLabelText(Box(MB_TWOCOLUMNS | MB_TAGGEDTEXT, QStringLiteral("<b>Name</b>\tMax\nOrt\t<c:red>Berlin</c>\n"))),
              "Name Max\r\nOrt  Berlin");
    EXPECT_EQ(GetLabelText(Box(MB_TAGGEDTEXT, QStringLiteral("<B>fett</b> & <a>"))), "fett & <a>");
    // Without the tagged-text flag the text is literal, and its tags and ampersand stay.
    EXPECT_EQ(GetLabelText(Box(0, QStringLiteral("<B>&Text"))), "<B>&Text");
}

TEST(MsgBoxText, FormTextFramesTheWholeBox)
{
    const TMsgBoxRequest question = Box(0x24, QStringLiteral("Datei speichern?"));
    // The frame is as wide as the widest line, the 16 characters of the question. The button row
    // takes 13 and is aligned to the right, which leaves three blanks in front.
    EXPECT_EQ(GetFormText(question), "================\r\n"
                                     "Tessaro\r\n"
                                     "----------------\r\n"
                                     "Datei speichern?\r\n"
                                     "\r\n"
                                     "   [Ja]   [Nein]\r\n"
                                     "================\r\n");

    const TMsgBoxRequest r = TMsgBoxRequest::Modal(nullptr, QStringLiteral("Achtung"), QStringLiteral("Kurz"),
                                                   QStringLiteral("Titel"), 0xF0000001, TPoint{-1, -1}, 0);
    const QString w(44, u'='); // the check-box caption is the widest line
    // The width of 44 includes the ampersand of the check-box caption, since access keys are
    // removed from the buttons but not from that line. The buttons take 18 characters, hence 26
    // blanks.
    EXPECT_EQ(GetFormText(r), w + "\r\nTitel\r\n" + QString(44, u'-') + "\r\n"
                                  "Achtung\r\n\r\n"
                                  "Kurz\r\n"
                                  "\r\n" + QString(26, u' ') + "[OK]   [Abbrechen]\r\n"
                                  "&Diesen Dialog zukünftig nicht mehr anzeigen\r\n" + w + "\r\n");

    const TMsgBoxRequest status = TMsgBoxRequest::Status(nullptr, QString(), QString(), QStringLiteral("Bitte"), 0);
    // Without buttons the box has no button row, and with empty text nothing stands between the
    // two rules.
    EXPECT_EQ(GetFormText(status), "=====\r\nBitte\r\n-----\r\n=====\r\n");
}

TEST(TaggedText, PlainTextRemovesKnownTagsOnly)
{
    // Tag names are matched without regard to case, so </U> closes <u>.
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("<c:clHighlight><u>Onlinehilfe</U></c>")), "Onlinehilfe");
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("a <i>b</I> <x>c</x>")), "a b <x>c</x>");
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("Text <c:red")), "Text <c:red"); // unclosed colour tag stays
}

TEST(MsgBox, ScriptedAnswersAndSignedResults)
{
    TScriptedAnswerer answers;
    // The answers form a queue, one for each question in this order. The text given with mrNo must
    // occur in the question it answers, and the ticked mrYes needs a box with a check box.
    answers.Answer(mrYes).Answer(mrNo, "speichern").AnswerTicked(mrYes).AnswerDefault().AnswerDefault();
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("Weiter?"), 4, 0), 6);
    EXPECT_EQ(MsgBox(QStringLiteral("Änderungen speichern?"), MB_YESNOCANCEL), 7);
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("Nie wieder?"), 0xF0000004, 0), -6);
    EXPECT_EQ(MsgBox(QStringLiteral("Löschen?"), 0x134), 7);
    ShowMessage(QStringLiteral("Fertig"));
    // An answer left over would mean that one of the calls never asked its question.
    EXPECT_EQ(answers.Remaining(), 0);

    ASSERT_EQ(answers.Asked().size(), 5);
    EXPECT_EQ(answers.Asked()[2].Flags, 0xF0000004u);

    answers.Answer(mrCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Ohne Knöpfe"), MB_NOBUTTONS), mrCancel);
    // The record still starts with the first question after the sixth one, so indexes stay valid
    // while a test goes on asking.
    EXPECT_EQ(answers.Asked()[0].Caption, "Tessaro");
    EXPECT_EQ(answers.Asked()[4].Text, "Fertig");
}

// Enter on a question whose "Ja" drops data presses "Nein" where "Nein"
// keeps them, unless the caller chose another default button.
TEST(MsgBox, EnterOnAQuestionThatDropsDataAnswersNein)
{
    // Keep is the answer that preserves the data and Enter the result expected from the default
    // button. Where Keep is mrNo and no default was chosen, the default moves to Nein; with
    // MB_DEFBUTTON3 it stays on Abbrechen. Keep values of mrCancel and mrYes leave Ja as the
    // default.
    const struct {
        TMsgBoxFlags Flags;
        int Keep, Enter;
    } faelle[] = {
        {MB_YESNO, mrNo, mrNo},
        {MB_YESNOCANCEL, mrNo, mrNo},
        {MB_YESALLNOCANCEL, mrNo, mrNo},
        {MB_YESNONOALLCANCEL | MB_NEVERSHOWAGAIN, mrNo, mrNo},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, mrNo, mrCancel},
        // "Änderungen speichern?": Ja keeps the edit, Abbrechen the window.
        {MB_YESNOCANCEL, mrCancel, mrYes},
        {MB_YESNO, mrYes, mrYes},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Flags);
        TScriptedAnswerer answers;
        answers.AnswerDefault();
        // The absolute value is compared because one of the rows has the check box, whose tick
        // would turn the result negative.
        EXPECT_EQ(std::abs(MsgBoxKeepingData(nullptr, QStringLiteral("Löschen?"), fall.Flags, fall.Keep)), fall.Enter);
    }
}

TEST(MsgBox, WrappersPassHeadlineCaptionAndPicture)
{
    TScriptedAnswerer answers;
    // One answer for each of the seven calls below; a question without an answer raises an
    // exception.
    for (int i = 0; i < 7; ++i)
        answers.AnswerDefault();
    MsgHeadline(QStringLiteral("Kopf"), QStringLiteral("Text"), MB_ICONWARNING);
    MsgBox(nullptr, QStringLiteral("T"), QStringLiteral("Eigener Titel"), 0);
    MsgBoxFmt(nullptr, QStringLiteral("Das Verzeichnis %s konnte nicht angelegt werden."), {QStringLiteral("/x")}, 0);
    MsgInfo(QStringLiteral("%d Sätze"), {3});
    MsgError(QStringLiteral("Fehler"), QStringLiteral("Details"));
    MsgError(nullptr, QStringLiteral("Nur Text"));
    MsgBox_RES(nullptr, QStringLiteral("Ressource"), MB_ICONQUESTION);

    const QList<TAskedQuestion> &q = answers.Asked();
    // Stops the test here if a call asked nothing, since the indexes below would then run past the
    // end of the record.
    ASSERT_EQ(q.size(), 7);
    EXPECT_EQ(q[0].Headline, "Kopf");
    EXPECT_EQ(q[0].Flags, MB_ICONWARNING);
    EXPECT_EQ(q[1].Caption, "Eigener Titel");
    EXPECT_EQ(q[2].Text, "Das Verzeichnis /x konnte nicht angelegt werden.");
    EXPECT_EQ(q[3].Text, "3 Sätze");
    EXPECT_EQ(q[3].Flags, 0x40u);
    EXPECT_EQ(q[4].Headline, "Fehler");
    EXPECT_EQ(q[4].Flags, 0x10u);
    EXPECT_EQ(q[5].Flags, 0x10u);
    EXPECT_EQ(q[6].Flags, 0x20u);
}

TEST(MsgBox, MessageDlgMapsTypesAndButtons)
{
    struct Case { TMsgDlgType type; TMsgDlgButtons buttons; TMsgBoxFlags flags; };
    // The upper hexadecimal digit comes from the dialog type and the lower one from the buttons.
    // Yes, YesToAll, No and Cancel give set 6, so a warning with them is 0x36. Cancel or Abort
    // alone gives set 8, a lone Yes falls back to the plain OK box, and no buttons at all give F.
    const Case cases[] = {
        {mtInformation, mbOK | mbCancel, 0x41},
        {mtWarning, mbYes | mbYesToAll | mbNo | mbCancel, 0x36},
        {mtError, mbYes | mbNoToAll | mbNo | mbAbort, 0x17},
        {mtConfirmation, mbRetry | mbIgnore | mbAbort, 0x22},
        {mtConfirmation, mbYes | mbNo | mbCancel, 0x23},
        {mtConfirmation, mbYes | mbNo | mbHelp, 0x24}, // Help adds no Help button
        {mtCustom, mbRetry | mbCancel, 0x85},
        {mtWarning, mbCancel, 0x38},
        {mtWarning, mbAbort | mbHelp, 0x38},
        {mtWarning, mbOK, 0x30},
        {mtWarning, mbYes, 0x30},
        {mtWarning, TMsgDlgButtons(), 0x3F},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MessageDlgFlags(c.type, c.buttons), c.flags) << int(c.buttons);

    TScriptedAnswerer answers;
    answers.Answer(mrCancel);
    EXPECT_EQ(MessageDlg(QStringLiteral("Info"), mtInformation, mbOK | mbCancel), mrCancel);
    EXPECT_EQ(answers.Asked()[0].Flags, 0x41u);
}

TEST(MsgBox, UnexpectedQuestionsFailLoudly)
{
    TQuietFailures quiet;
    QStringList reported;
    // Collects the reports in a list, so the test can count them in addition to catching the
    // exceptions.
    TScriptedAnswerer::SetFailureHandler([&](const QString &m) { reported << m; });
    TScriptedAnswerer answers;
    try {
        MsgBox(QStringLiteral("Wirklich löschen?"), MB_YESNO);
        // Reached only if MsgBox returned although no answer was queued.
        FAIL() << "no exception";
    } catch (const EUnexpectedQuestion &e) {
        EXPECT_TRUE(e.Message().contains("Wirklich löschen?")) << e.what();
    }
    // The expected text Drucken does not occur in the question below. The answer is used up all
    // the same, so it cannot disturb the next case.
    answers.Answer(mrYes, "Drucken");
    EXPECT_THROW(MsgBox(QStringLiteral("Speichern?"), MB_YESNO), EUnexpectedQuestion); // wrong question
    answers.Answer(mrYes);
    EXPECT_THROW(MsgBox(QStringLiteral("Nur OK")), EUnexpectedQuestion); // no such button
    answers.AnswerTicked(mrYes);
    EXPECT_THROW(MsgBox(QStringLiteral("Ohne Kästchen"), MB_YESNO), EUnexpectedQuestion);
    answers.AnswerInput(QStringLiteral("x"));
    EXPECT_THROW(MsgBox(QStringLiteral("Meldung statt Eingabe")), EUnexpectedQuestion);
    answers.Answer(mrOk);
    QString value;
    EXPECT_THROW(InputQuery(QStringLiteral("T"), QStringLiteral("Name:"), value), EUnexpectedQuestion);
    // One report for each case: no answer queued, wrong text, a button the box lacks, a tick
    // without a check box, an input answer for a message, and a button answer for an input.
    EXPECT_EQ(reported.size(), 6);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(MsgBox, AnswererRestoresThePreviousPresenter)
{
    // Compares addresses, since the very same presenter object has to be current again after the
    // inner scope ends.
    IMsgBoxPresenter *outer = &MsgBoxPresenter();
    {
        TScriptedAnswerer inner;
        EXPECT_EQ(&MsgBoxPresenter(), &inner);
    }
    EXPECT_EQ(&MsgBoxPresenter(), outer);
}

TEST(MsgBox, StatusBoxesAreRecordedWithoutAnswers)
{
    TScriptedAnswerer answers;
    CloseStatusBox(); // none shown: nothing happens
    EXPECT_EQ(answers.StatusBoxCloses(), 0);
    ShowStatusBox(QStringLiteral("Daten werden geprüft..."));
    // Shown while the first status box is still open. Both are recorded, but one CloseStatusBox
    // ends the display and counts once.
    ShowStatusBox(nullptr, QStringLiteral("Kopf"), QStringLiteral("Schritt 2"), QStringLiteral("Titel"), 0x1040000);
    EXPECT_TRUE(answers.StatusBoxShown());
    CloseStatusBox();
    EXPECT_FALSE(answers.StatusBoxShown());
    ASSERT_EQ(answers.StatusBoxes().size(), 2);
    EXPECT_EQ(answers.StatusBoxes()[0].Flags, MB_STATUSBOXDEFAULT);
    EXPECT_EQ(answers.StatusBoxes()[1].Headline, "Kopf");
    EXPECT_EQ(answers.StatusBoxCloses(), 1);
    EXPECT_TRUE(answers.Asked().isEmpty());
}

TEST(InputDlg, ResultsValueAndSaveBox)
{
    TScriptedAnswerer answers;
    QString value = QStringLiteral("alt");
    answers.CancelInput();
    EXPECT_FALSE(InputQuery(QStringLiteral("Titel"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, ""); // cancelled: emptied, not left unchanged

    // As with message boxes, the second argument is text that must occur in the prompt.
    answers.AnswerInput(QStringLiteral("Meier"), "Name");
    EXPECT_TRUE(InputQuery(QStringLiteral("Titel"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, "Meier");

    answers.AnswerInput(QStringLiteral("geheim")); // box shown ticked and left so
    // The sign carries the state of the save box: -1 is OK with the box ticked and 1 is OK
    // without. The top digit decides how the box starts, 1 ticked and 2 unticked.
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Passwort:"), 0x10000001, value), -1);
    answers.AnswerInput(QStringLiteral("x"));      // box shown unticked
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Eingabe:"), 0x20000000, value), 1);
    // The third argument ticks the box that 0x20000000 shows unticked, which turns 1 into -1.
    answers.AnswerInput(QStringLiteral("x"), QString(), true);
    EXPECT_EQ(InputQry(nullptr, QStringLiteral("Eingabe:"), 0x20000000, value), -1);

    const QList<TAskedQuestion> &q = answers.Asked();
    // The cancelled input is recorded like the four answered ones.
    ASSERT_EQ(q.size(), 5);
    EXPECT_EQ(q[0].Caption, "Titel");
    EXPECT_EQ(q[2].Caption, "Tessaro");
    EXPECT_EQ(q[2].Kind, TAskedQuestion::Input);

    TInputRequest r;
    r.Flags = 0x10000001;
    EXPECT_TRUE(r.IsPassword());
    EXPECT_EQ(r.SaveBoxCaption(), "&Passwort speichern");
    r.Flags = 0x20000000;
    EXPECT_EQ(r.SaveBoxCaption(), "&Eingabe speichern");
    EXPECT_FALSE(r.SaveBoxInitiallyChecked());
    // Either of the two bits alone shows the save box, but both together show none.
    r.Flags = 0x30000000;
    EXPECT_FALSE(r.ShowSaveBox());
}

TEST(MsgBox, ConsolePresenterWritesTheBoxAndPressesEnter)
{
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    TConsoleMsgBoxPresenter console(out);
    // Makes the console presenter the current one for the rest of the test; it is declared after
    // the presenter, so it is destroyed first.
    TMsgBoxPresenterGuard guard(console);
    EXPECT_EQ(MsgBox(QStringLiteral("Löschen?"), 0x134), mrNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Nie wieder?"), 0xF0000004), mrYes);
    EXPECT_EQ(MsgBox(QStringLiteral("Ohne Knöpfe"), MB_NOBUTTONS), mrCancel);
    // The value set beforehand must not be printed as a suggestion. The console cancels the input,
    // which also empties the variable.
    QString secret = QStringLiteral("Passwort123");
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Passwort:"), 0x10000001, secret), mrCancel);
    EXPECT_EQ(secret, "");
    ShowStatusBox(QStringLiteral("Bitte warten"));
    CloseStatusBox();

    // The temporary file vanishes when it is closed, so its content has to be read first.
    const QString text = ReadWholeFile(out);
    std::fclose(out);
    EXPECT_TRUE(text.contains("Löschen?\n\n[Ja]   [Nein]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("-> [Nein]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Bitte warten")) << text.toStdString();
    EXPECT_FALSE(text.contains("Passwort123")) << text.toStdString();
    // The console gets plain line feeds, although the framed text from GetFormText uses CR LF.
    EXPECT_FALSE(text.contains(u'\r'));
}

namespace {

// A terminal for the presenter: what it writes is collected at the other
// end, and what a person types is written there.
class TTestTerminal {
public:
    TTestTerminal()
    {
        // The other end can be opened only after grantpt and unlockpt have succeeded. O_NOCTTY
        // keeps the new terminal from becoming the controlling terminal of the test process.
        FMaster = posix_openpt(O_RDWR | O_NOCTTY);
        if (FMaster < 0 || grantpt(FMaster) != 0 || unlockpt(FMaster) != 0)
            throw Exception(QStringLiteral("no pseudo terminal"));
        const int side = open(ptsname(FMaster), O_RDWR | O_NOCTTY);
        // The stream is opened for reading and writing, because the presenter gets the same one as
        // its input and its output.
        FSide = side < 0 ? nullptr : fdopen(side, "r+");
        if (!FSide)
            throw Exception(QStringLiteral("no pseudo terminal side"));
        // Reads all the time, since a full terminal buffer would block the presenter while it
        // writes. The loop ends when read reports the end or an error after the other side has
        // closed.
        FReader = std::thread([this] {
            char buffer[512];
            ssize_t n;
            while ((n = read(FMaster, buffer, sizeof buffer)) > 0)
                FShown.append(buffer, qsizetype(n));
        });
    }
    ~TTestTerminal()
    {
        // Has to come before the descriptor is closed: the thread still reads from it, and
        // destroying a thread that was not joined ends the program.
        Close();
        close(FMaster);
    }
    FILE *Side() const { return FSide; }
    // The keys wait in the terminal until they are read, so a test can type its answer before it
    // asks the question.
    void Type(const char *keys) { EXPECT_EQ(write(FMaster, keys, strlen(keys)), ssize_t(strlen(keys))); }
    // Closes the terminal; returns all it showed.
    QString Close()
    {
        // The check allows a second call, which the destructor makes after a test has closed the
        // terminal itself. The join comes before FShown is read, because the reader thread fills
        // it without a lock.
        if (FSide) {
            std::fclose(FSide); // the reader sees the end
            FSide = nullptr;
            FReader.join();
        }
        return QString::fromUtf8(FShown);
    }

private:
    int FMaster = -1;
    FILE *FSide = nullptr;
    std::thread FReader;
    QByteArray FShown;
};

} // namespace

TEST(MsgBox, ConsolePresenterWithoutAPersonKeepsTheData)
{
    // Input and output are files: nobody sits at a terminal.
    FILE *out = std::tmpfile();
    FILE *in = std::tmpfile();
    ASSERT_TRUE(out && in);
    QStringList logged;
    // The sink writes into a local list, so the previous one must be put back before this test
    // ends.
    const TDiagnosisSink previousSink =
        SetDiagnosisSink([&logged](const QString &tag, const QString &text) { logged << tag + u':' + text; });
    {
        TConsoleMsgBoxPresenter console(out, in);
        TMsgBoxPresenterGuard guard(console);
        // A notice that loses nothing keeps its OK, a plain question its default.
        EXPECT_EQ(MsgBox(QStringLiteral("Die Datenbankstruktur muss angepasst werden."), MB_OKCANCEL), mrOk);
        EXPECT_EQ(MsgBox(QStringLiteral("Weiter?"), MB_YESNO), mrYes);
        // The question whose default would drop the column answers No.
        EXPECT_EQ(MessageDlgKeepingData(QStringLiteral("Soll das Feld X der Tabelle T gelöscht werden?"),
                                        mtConfirmation, mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll, mrNo),
                  mrNo);
        EXPECT_EQ(MsgBoxKeepingData(nullptr, QStringLiteral("Werte runden?"), MB_YESNO, mrNo), mrNo);
        // The box has no Nein button, so the answer named as keeping the data cannot be given.
        // This is raised as an error of the caller and no other answer is chosen.
        EXPECT_THROW(MsgBoxKeepingData(nullptr, QStringLiteral("Ohne Nein"), MB_OKCANCEL, mrNo), EAssertionFailed);
    }
    SetDiagnosisSink(previousSink);
    const QString text = ReadWholeFile(out);
    std::fclose(out);
    std::fclose(in);
    // Only the two questions asked through the data-keeping calls carry this note. The plain ones
    // take their default button without it, and the diagnosis log likewise has two entries.
    EXPECT_EQ(text.count(QStringLiteral("=\n(Niemand kann antworten: die Antwort, die die Daten behält.)\n-> [Nein]\n")),
              2)
        << text.toStdString();
    // The caller asked for both buttons that answer for all; the box offers Alle Ja and leaves the
    // other one out.
    EXPECT_TRUE(text.contains(QStringLiteral("[Ja]   [Alle Ja]   [Nein]   [Abbrechen]"))) << text.toStdString();
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged[0].startsWith(QStringLiteral("MsgBox:Soll das Feld X der Tabelle T gelöscht werden?")));
    EXPECT_TRUE(logged[0].endsWith(QStringLiteral("Ohne Benutzer beantwortet mit \"Nein\": die Daten bleiben, wie "
                                                  "sie sind.")))
        << logged[0].toStdString();
}

TEST(MsgBox, ConsolePresenterAsksAPersonAtTheTerminal)
{
    TTestTerminal terminal;
    TConsoleMsgBoxPresenter console(terminal.Side(), terminal.Side());
    TMsgBoxPresenterGuard guard(console);
    // Shown as Ja, Alle Ja, Nein, Abbrechen, which makes Nein number 3 in the answers typed below.
    const TMsgDlgButtons dropButtons = mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll;

    // A question that drops data wants its answer written out: an empty
    // line and an unknown word ask again.
    terminal.Type("\nvielleicht\nja\n");
    // The typed word is compared without regard to case and without the access key mark, so ja
    // matches the button "&Ja".
    EXPECT_EQ(MessageDlgKeepingData(QStringLiteral("Soll das Feld X gelöscht werden?"), mtConfirmation, dropButtons,
                                    mrNo),
              mrYes);
    terminal.Type("3\n"); // by number: the third button
    EXPECT_EQ(MessageDlgKeepingData(QStringLiteral("Soll das Feld Y gelöscht werden?"), mtConfirmation, dropButtons,
                                    mrNo),
              mrNo);
    // Elsewhere Enter presses the default button, as in the window.
    terminal.Type("\n");
    EXPECT_EQ(MsgBox(QStringLiteral("Anpassen?"), MB_OKCANCEL), mrOk);
    // A button other than the default can be named by its caption here as well.
    terminal.Type("abbrechen\n");
    EXPECT_EQ(MsgBox(QStringLiteral("Anpassen?"), MB_OKCANCEL), mrCancel);
    // A lone OK waits for nobody.
    EXPECT_EQ(MsgBox(QStringLiteral("Erledigt.")), mrOk);
    // The end of the input: answered as nobody would, keeping the data.
    terminal.Type("\x04");
    // The typed byte 4 is Ctrl+D, which a terminal turns into the end of input at the start of a
    // line. Nein is the result although Ja is the first button.
    EXPECT_EQ(MessageDlgKeepingData(QStringLiteral("Soll das Feld Z gelöscht werden?"), mtConfirmation, dropButtons,
                                    mrNo),
              mrNo);

    // Closing first makes sure that everything written has arrived before the text is examined.
    const QString shown = terminal.Close();
    EXPECT_TRUE(shown.contains(QStringLiteral("Antwort (1 = Ja, 2 = Alle Ja, 3 = Nein, 4 = Abbrechen): ")))
        << shown.toStdString();
    // The questions with OK and Abbrechen are not counted, since Ja is not their first button.
    EXPECT_EQ(shown.count(QStringLiteral("Antwort (1 = Ja")), 3 + 1 + 1); // asked three times, then once, then once
}
