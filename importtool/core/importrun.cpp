/*
 * Drives one import run over the shared TImportDB. Execute asks its questions, takes the backup
 * and prepares the number mapping through DoBeforeImport, then looks up and runs each step that
 * StepsFor picks for Mode, frees the mapping and finally calls the mail import. ExecuteAlone wraps
 * a single step in the same preparation and cleanup. Steps report back through the counter, key
 * and log methods, and nearly all of these end in Changed, which drives the display.
 */
#include "importtool/core/importrun.h"

#include "base/codepage.h"
#include "base/format.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "base/pdxtable.h"

#include <QLocale>

TImportRun::TImportRun(TImportDB &db) : DB(db), Steps(StepTable())
{
    // The callback captures this, and DB is held by reference, so DB must outlive the run. A
    // second run built on the same DB takes the callback over.
    DB.OnTextCut = [this](const QString &table, const QString &column, int width, const QString &text) {
        TextCut(table, column, width, text);
    };
}

TImportRun::~TImportRun()
{
    // Without this, a later cut in DB would call into a destroyed run.
    DB.OnTextCut = {};
}

std::vector<TImportStep> TImportRun::StepTable()
{
    // Mode 16 gets only the steps marked all or kuvara, mode 1 those marked all or rizmont, and
    // mode 17 gets every row. The empty last field is Run, which must be filled before RunStep
    // reaches the row.
    const QList<int> all = {1, 16, 17}, kuvara = {16, 17}, rizmont = {1, 17};
    return {
        {"ImportKunLfrMab", all, {"Mitarbei.db", "Kunden.db", "Liefer.db", "Ansprech.db"}, "Kunden", {}},
        {"ImportKunGrZuord", kuvara, {"GrZuord.DB", "Gruppen.DB"}, "Gr.-Zuordnungen", {}},
        {"ImportKontakte", all, {"Kontakte.db"}, "Kontakte", {}},
        {"ImportArtikelGruppen", rizmont, {"ArtGrup.db"}, "Artikelgruppen", {}},
        {"ImportArtikel", rizmont, {"Artikel.db", "KunPreis.db"}, "Artikel", {}},
        {"ImportArtstlst", rizmont, {"Artstlst.db"}, "Stückliste", {}},
        {"ImportAuftraege", rizmont, {"Auftrag.db", "AtrPos.db", "Bestell.db", "BestPos.db"}, "Aufträge", {}},
        {"ImportArtikelBestellung", rizmont, {"Artikel.db"}, "Artikel", {}},
        {"ImportOP", rizmont, {"Offpos.db", "OffPosBe.db"}, "Offene Posten Kd.", {}},
        {"ImportKunLief", rizmont, {"Kunlief.db"}, "Lieferadressen", {}},
        {"ImportUmsatz", rizmont, {"Umsatz.db", "UmsatzBe.db"}, "Zahlungen Kunden", {}},
        {"ImportFibu", rizmont, {"Fibu.db", "Fibuarchiv.db"}, "Fibu", {}},
        {"ImportStSatz", rizmont, {"StSatz.db"}, "Steuersätze", {}},
        {"ImportFormulare", all, {"Formular.db"}, "Druckformulare", {}},
        {"ImportSetup", rizmont, {"Setup.DB", "Setup2.DB"}, "Einstellungen", {}},
    };
}

// The form step also needs a form path: mode 16 yields ImportKunLfrMab, ImportKunGrZuord and
// ImportKontakte, plus ImportFormulare only when Paths.Form is set.
QStringList TImportRun::StepsFor(int mode) const
{
    QStringList names;
    for (const TImportStep &step : Steps)
        if (step.Modes.contains(mode) && (step.Name != QLatin1String("ImportFormulare") || !Paths.Form.isEmpty()))
            names << step.Name;
    return names;
}

// The pointer goes into Steps, so adding or removing entries there invalidates it.
TImportStep *TImportRun::FindStep(const QString &name)
{
    for (TImportStep &step : Steps)
        if (step.Name == name)
            return &step;
    return nullptr;
}

// ---- progress --------------------------------------------------------------

void TImportRun::InitCounter(const QString &row, int total)
{
    if (!row.isEmpty()) {
        // Later StepCounter calls without a row count here. SecondRun is left as it was, so a row
        // shared by two steps keeps its mark. A total of 12345 is shown as "12.345".
        FCurrentCounter = row;
        FCounters[row].Done = 0;
        FCounters[row].Total = QLocale(QLocale::German).toString(total);
    }
    Changed();
}

void TImportRun::StepCounter(const QString &row)
{
    ++FCounters[row.isEmpty() ? FCurrentCounter : row].Done;
    Changed();
}

void TImportRun::SetCounter(const QString &row, int done)
{
    FCounters[row].Done = done;
    Changed();
}

void TImportRun::SecondRun(const QString &row)
{
    FCounters[row].SecondRun = true;
    Changed();
}

void TImportRun::Log(const QString &line)
{
    if (LogFile.isEmpty())
        return;
    ForceFileDir(LogFile);
    QFile file(LogFile);
    // The file is opened anew for each line; if that fails, the line is dropped and the run goes
    // on.
    if (OpenLogFile(file, QIODevice::WriteOnly | QIODevice::Append))
        file.write(ToAnsiFileText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss  ")) + line
                                  + QStringLiteral("\n")));
}

void TImportRun::Orphan(const QString &table, const QString &key, const QString &why)
{
    ++Orphans;
    Log(QStringLiteral("Nicht übernommen: Tabelle %1, Schlüssel %2: %3").arg(table, key.trimmed(), why));
}

void TImportRun::TextCut(const QString &table, const QString &column, int width, const QString &text)
{
    ++TextCuts;
    // The text is filled in last, so a percent marker inside it is not taken for a placeholder.
    Log(QStringLiteral("Tabelle %1, Spalte %2, Schlüssel %3: Text auf %4 Zeichen gekürzt (%5 Zeichen): \"%6\"")
            .arg(table, column, FKey.trimmed())
            .arg(width)
            .arg(text.size())
            .arg(text));
}

void TImportRun::KeyProgress(const QString &key)
{
    if (DebugKeys)
        Log(QStringLiteral("KeyValue: %1").arg(key));
    // Steps should report a key before working on its row, because TextCut and the error report
    // name whatever key is stored here.
    FKey = key;
    Changed();
}

// ---- the run ----------------------------------------------------------------

bool TImportRun::DoBeforeImport()
{
    // Exactly 10 orders still pass without a question; 11 ask. No is the preselected answer, and
    // mode 16 skips the check.
    if (Mode != 16 && DB.GetSQLCount(QStringLiteral("AUFTRAG")) > 10) {
        const int answer = MsgBoxKeepingData(
            nullptr,
            QStringLiteral("<B>In der Zieldatenbank sind bereits Aufträge angelegt worden.</B>\r\n\r\n"
                           "Vor dem Importlauf werden alle vorhandenen Buchungen gelöscht.\r\n\r\n"
                           "Möchten Sie jetzt den Import starten?"),
            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TAGGEDTEXT, mrNo);
        if (answer != mrYes)
            return false;
    }
    // Reset first, so a yes from an earlier run does not carry over when the question is not
    // asked.
    ImportArchive = false;
    if (Mode != 1
        && (!FindFileNoCase(Paths.MailData, QStringLiteral("MailEingangArchiv.DB")).isEmpty()
            || !FindFileNoCase(Paths.MailData, QStringLiteral("MailGesendetArchiv.DB")).isEmpty()))
        ImportArchive = MsgBox(QStringLiteral("Möchten Sie archivierte E-Mails ebenfalls importieren?"),
                               MB_YESNO | MB_ICONQUESTION) == mrYes;
    if (OnStart)
        OnStart();
    // If the backup raises, the mapping is not prepared and no step runs.
    FBackupFile = DB.BackupTarget(QDateTime::currentDateTime());
    Log(QStringLiteral("Datensicherung vor dem Import: ") + FBackupFile);
    DB.InitDSLfdnr(UseCache);
    return true;
}

void TImportRun::DoAfterImport()
{
    DB.FreeDSLfdnr();
}

void TImportRun::RunStep(TImportStep &step)
{
    // Set before the check below, so the error for a step that is not installed also carries its
    // name.
    FRunningStep = step.Name;
    Changed();
    if (!step.Run)
        throw Exception(QStringLiteral("Der Importschritt %1 ist nicht vorhanden.").arg(step.Name));
    step.Run(*this, step);
}

bool TImportRun::Execute()
{
    Finish();
    Orphans = 0;
    TextCuts = 0;
    // The contact step fills these for the mail import; links from an earlier run must not mix in.
    HasContactLinks = false;
    ContactLinks.clear();
    if (!DoBeforeImport())
        return false;
    const QStringList names = StepsFor(Mode);
    for (const QString &name : names)
        RunStep(*FindStep(name));
    // The mapping is released before the mail import, which therefore cannot count on its caches.
    DoAfterImport();
    if (Mode != 1 && MailImport) {
        FRunningStep = QStringLiteral("ImportKuvara");
        Changed();
        MailImport(*this);
    }
    Finish();
    return true;
}

bool TImportRun::ExecuteAlone(const QString &stepName)
{
    Finish();
    if (!DoBeforeImport())
        return false;
    // Declared only after DoBeforeImport succeeded, so a declined run frees nothing, while a step
    // that raises still releases the mapping.
    struct TAfter {
        TImportRun &Run;
        ~TAfter() { Run.DoAfterImport(); }
    } after{*this};
    // The name must exist in Steps, since the result of FindStep is dereferenced directly.
    RunStep(*FindStep(stepName));
    Finish();
    return true;
}

void TImportRun::Finish()
{
    FRunningStep.clear();
    Changed();
}

QString ImportErrorText(const QString &message, const QString &step, const QString &key)
{
    QString text = message;
    if (!step.isEmpty())
        text += QStringLiteral("\r\nActive Procedure: ") + step;
    if (!key.isEmpty())
        text += QStringLiteral("\r\nKey to Import: ") + key;
    return text;
}
