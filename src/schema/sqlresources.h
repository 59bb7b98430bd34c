#pragma once
// The SQL scripts of the program's server objects (external functions,
// stored procedures, triggers) are Qt resources ":/SQL/<name>", compiled
// from resources/SQL into this library. The SQL creators load them by name.

#include <QStringList>

// Makes the scripts of this static library reachable; safe to call often.
void InitSQLResources();

// The names of the scripts the creators of this program run, in the order
// they run them.
QStringList SQLResourceNames();
