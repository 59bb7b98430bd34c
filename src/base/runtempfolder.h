#pragma once
// The program's private temporary folder of this run: made on first use
// below the system's temporary folder, readable only by the user (mode
// 0700), and removed with everything in it when the program ends. Files
// that hold company data for a moment (print forms on their way to the
// report layer) go here, never straight into the shared temporary folder,
// where another user could read them or put a file of the same name first.
//
//   const QString folder = RunTempFolder();   // "/tmp/tessaro-AbC123/"
//   if (folder.isEmpty()) ... no folder could be made
//
// Main thread only.

#include <QString>

// The folder with a trailing "/"; empty when it cannot be made.
QString RunTempFolder();
