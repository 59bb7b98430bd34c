#pragma once
// A backup made as a user makes it: "Extras > Datensicherung > erstellen",
// "Start", "Schließen".

#include "usersupport/userdriver.h"

#include "tools/backuprestorefrm.h"

#include <QDialog>
#include <QDir>
#include <gtest/gtest.h>

// The file of the backup, the only one in the company's backup folder;
// empty (with the test failed) when there is none or more than one.
inline QString SichertUeberDasMenue(TUserDriver &user)
{
    user.WhenAnyDialog([&user](QDialog *) {
        user.Click(QStringLiteral("Start"));
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > erstellen"));
    const QDir folder(TfrmBackupRestore::BackupFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.fbk")}, QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    return files.size() == 1 ? folder.filePath(files.first()) : QString();
}
