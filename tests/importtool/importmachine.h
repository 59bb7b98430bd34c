#pragma once
// A machine for the import tool's tests: its folders below root (ending in
// "/"), its registry, and Tessaro's own company copied from the test run's
// company database (no company in the program data).

#include <QString>

void SetUpImportMachine(const QString &root);
void TearDownImportMachine();
