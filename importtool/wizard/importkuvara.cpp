// The wizard's part of the mail import: the data module set up from the
// run's paths and connection, its counters shown in the run's rows, and the
// check of its link log.

#include "importtool/mailimport/mailimport.h"
#include "importtool/wizard/importrz2bt.h"

#include "db/prgdata.h"
#include "db/prgfolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>

namespace {

// The counter rows of the mail import's kinds; kind 6 (second pass) fills
// the e-mail row and shows its "2.Lauf" mark.
const char *const kMailCounterRows[mcCount] = {"KV-Benutzer", "KV-Benutzerrechte", "Mailordner", "Mailkonten", "Mailregeln",
                                               "E-Mails",     "E-Mails",           "Textbausteine", "Briefanrede", "Aufgaben"};

} // namespace

// Runs inside FRun->Execute through the MailImport hook set in the constructor. The callbacks hold
// the run by reference and the module is a local, so nothing set up here may be used once
// RunImport has returned.
void TfrmImport::ImportKuvara()
{
    TdmMailImport mail;
    if (FSettings.DebugKvImport)
        mail.LogfileName = PrgDatenPfad() + QStringLiteral("Log/KvImport.log");
    // The old link log goes before the run, so its entries cannot mix with new ones. The name is
    // kept for CheckLogFile, which builds a module of its own.
    QFile::remove(mail.LogfileName);
    FMailLogFile = mail.LogfileName;
    mail.ImportMode = FMode;
    TImportRun &run = *FRun;
    mail.OnProgress = [&run](TdmMailImport &, int kind, int count) {
        // The kind indexes kMailCounterRows, so a value outside 0 to mcCount - 1 is dropped.
        if (kind < 0 || kind >= mcCount)
            return;
        const QString row = QString::fromUtf8(kMailCounterRows[kind]);
        run.SetCounter(row, count);
        if (kind == mcMailLinks)
            run.SecondRun(row);
        // The import runs in the GUI thread, so the window only repaints here, at counts 0, 50,
        // 100 and so on. Clicks are delivered as well, so the run controls must stay disabled
        // meanwhile.
        if (count % 50 == 0)
            QCoreApplication::processEvents();
    };
    mail.OnMaxProgress = [&run](TdmMailImport &, int kind, int total) {
        // The link pass shares the "E-Mails" row, so its total must not replace the one set for
        // the first pass.
        if (kind >= 0 && kind < mcCount && kind != mcMailLinks)
            run.InitCounter(QString::fromUtf8(kMailCounterRows[kind]), total);
    };
    mail.OnKeyProgress = [&run](TdmMailImport &, const QString &key) { run.KeyProgress(key); };
    mail.OnLog = [&run](const QString &line) { run.Log(line); };
    mail.OnTextCut = [&run](const QString &table, const QString &column, int width, const QString &text) {
        run.TextCut(table, column, width, text);
    };

    mail.PdxConnectionProp.BeginUpdate();
    mail.PdxConnectionProp.SetPropertyVal_String(TPdxConnectionProp::piDataDir, run.Paths.Data);
    mail.PdxConnectionProp.SetPropertyVal_String(TPdxConnectionProp::piMailDir, run.Paths.MailData);
    mail.PdxConnectionProp.SetPropertyVal_String(TPdxConnectionProp::piUserDir, run.Paths.User);
    mail.PdxConnectionProp.EndUpdate();

    // The program data's login, as the run's own connections use it.
    mail.FbdConnectionProp.BeginUpdate();
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piServer, FConnect.Server());
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piDatabaseName, FConnect.DBName());
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piUsername, FConnect.User);
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piPassword, FConnect.Password);
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piRole, FConnect.Role);
    // With the cache ticked this is 0: Firebird then leaves writing to the system's cache, which
    // is faster, but a crash may cost data.
    mail.FbdConnectionProp.SetPropertyVal_Integer(TFbdConnectionProp::piForcedWrites, chkUseCache->isChecked() ? 0 : 1);
    mail.FbdConnectionProp.EndUpdate();

    // Handed over by address, so the list has to live until RunImport has returned.
    TLinkList contacts;
    for (auto it = run.ContactLinks.constBegin(); it != run.ContactLinks.constEnd(); ++it)
        contacts.SetIntValue(it.key(), it.value());
    mail.SetLinklist(2, &contacts);
    mail.ImportMailArchive = run.ImportArchive;
    mail.RunImport();
}

void TfrmImport::CheckLogFile()
{
    // Only the log's name and the archive flag are set, no connection. The log of an import made
    // in this window comes first; without one, the debug setting decides, and failing that the
    // module keeps its own default name.
    TdmMailImport mail;
    if (!FMailLogFile.isEmpty())
        mail.LogfileName = FMailLogFile;
    else if (FSettings.DebugKvImport)
        mail.LogfileName = PrgDatenPfad() + QStringLiteral("Log/KvImport.log");
    mail.ImportMailArchive = FRun->ImportArchive;
    mail.CheckLogFile();
}
