#pragma once
// The mark of a structure change in progress on a company database: written
// (to the disk) before the open sequence checks and upgrades the structure,
// removed once the sequence is over. A start that finds it knows that the
// last upgrade was cut short - a killed program, a power loss - which can
// leave pages the engine allocated and never used (orphans, as the index
// creation leaves them); the engine's validation then mends the file before
// the company is opened again (opendatabase.cpp).
//
// The mark lies in the program's data folder, named after the database
// (server and path), so that it works for a file on a server as well.

#include <QString>

// The mark file of the database ("server:path", or the path alone).
QString UpgradeMarkFile(const QString &connection);
bool UpgradeMarkPresent(const QString &connection);
// Raises EFCreateError when it cannot be written.
void SetUpgradeMark(const QString &connection);
void ClearUpgradeMark(const QString &connection);
