#pragma once
// The start-up log window as the view of the database steps: it shows the
// step captions, marks the running step, collects the messages of the
// structure check and closes when the steps are over (staying until
// "&Weiter" when there were messages).

#include "schema/opendatabase.h"

TOpenDatabaseView OpenDBLogView();
