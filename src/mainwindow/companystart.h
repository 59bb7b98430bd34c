#pragma once
// Opening the company database at start: the company the program data name,
// or, when none is set up yet, the program's own embedded company in its data
// folder, built on the first start (complete, or not at all: see
// companydatabase.h). The database is opened through the shared data module
// with the full structure check, in logged steps.

#include <QString>

class QTextStream;
class TdmBTKV;

// The embedded company used when the program data name none.
QString DefaultCompanyDatabase();

// Reads the program data, builds the default company when it is not there
// yet and runs the open sequence on the module; the steps go to out.
// False when the open failed or was refused (the user has been told).
bool OpenCompany(TdmBTKV &module, QTextStream &out);
