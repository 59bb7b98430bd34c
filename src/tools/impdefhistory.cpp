/*
 * Keeps a list of file names in a single SETUPBIN value, addressed by import kind and user. Get
 * decodes and filters the stored text, Add rebuilds the list around the new file and passes the
 * result to Save, which replaces the whole value. Nothing is cached between calls, so each one
 * works on what the database holds at that moment.
 */
#include "tools/impdefhistory.h"

#include "base/codepage.h"
#include "base/stringlist.h"
#include "base/zdstr.h"
#include "schema/boundstatement.h"

#include <QFileInfo>

TImpDefHistory::TImpDefHistory(TZNDBProvider &provider, const QString &userKuerzel, TImpArt art)
    : FProvider(provider), FKuerzel(userKuerzel), FKey(QLatin1String(ImpArtInfo(art).HistoryKey))
{
}

QStringList TImpDefHistory::Get() const
{
    const QVariant bin = SelectValue(FProvider,
                                     QStringLiteral("SELECT BIN FROM SETUPBIN WHERE SCHLUESSEL = :SCHLUESSEL "
                                                    "AND BENUTZERKUERZEL = :BENUTZERKUERZEL"),
                                     {{QStringLiteral("SCHLUESSEL"), FKey}, {QStringLiteral("BENUTZERKUERZEL"), FKuerzel}});
    // The value may arrive as raw bytes, which are in the ANSI code page that Save writes, or as
    // text already decoded. With no row the variant is invalid, its text is empty and the list
    // stays empty.
    const QString text = bin.metaType().id() == QMetaType::QByteArray ? FromAnsi(bin.toByteArray()) : bin.toString();
    QStringList files;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (QFileInfo(line).isFile())
            files << line;
    return files;
}

void TImpDefHistory::Add(const QString &datei)
{
    TStringList list;
    // Since Get leaves out vanished files, storing the list again drops them from the database for
    // good.
    for (const QString &file : Get())
        list.Add(file);
    AddToHistory(datei, list, true);
    QStringList files;
    // With five stored names and a new one the list has six entries, and the last, the oldest, is
    // not saved.
    for (int i = 0; i < list.Count() && i < MaxEntries; ++i)
        files << list.Strings(i);
    Save(files);
}

void TImpDefHistory::Save(const QStringList &files) const
{
    const TBindings keys{{QStringLiteral("BENUTZERKUERZEL"), FKuerzel}, {QStringLiteral("SCHLUESSEL"), FKey}};
    const QByteArray bin = ToAnsi(files.join(QStringLiteral("\r\n")));
    // The row's LFDNR decides between the two statements: a valid value means the row exists and
    // only its BIN changes, otherwise a row with a new key is inserted.
    const QVariant lfdnr = SelectValue(FProvider,
                                       QStringLiteral("SELECT LFDNR FROM SETUPBIN WHERE BENUTZERKUERZEL = "
                                                      ":BENUTZERKUERZEL AND SCHLUESSEL = :SCHLUESSEL"),
                                       keys);
    if (lfdnr.isValid())
        ExecBound(FProvider, QStringLiteral("UPDATE SETUPBIN SET BIN = :BIN WHERE LFDNR = :LFDNR"),
                  {{QStringLiteral("BIN"), bin}, {QStringLiteral("LFDNR"), lfdnr}});
    else
        ExecBound(FProvider,
                  QStringLiteral("INSERT INTO SETUPBIN(LFDNR, BENUTZERKUERZEL, SCHLUESSEL, BIN) "
                                 "VALUES(GEN_ID(GEN_LFDNR, 1), :BENUTZERKUERZEL, :SCHLUESSEL, :BIN)"),
                  keys + TBindings{{QStringLiteral("BIN"), bin}});
}
