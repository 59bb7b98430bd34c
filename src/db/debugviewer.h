#pragma once
// The developer's debug viewer: single text lines that the diagnosis log and
// the SQL monitor send while their viewer switches are on. Linux needs no
// viewer program for it: the lines go to the process's standard error, one
// per message with the prefix "DGS: ", where a terminal or the journal shows
// them. Tests install their own receiver.

#include <QString>
#include <functional>

using TDebugViewer = std::function<void(const QString &line)>;

// An empty receiver restores standard error; returns the one installed before.
TDebugViewer SetDebugViewer(TDebugViewer viewer);
void SendToDebugViewer(const QString &line);
