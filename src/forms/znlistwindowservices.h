#pragma once
// What the list windows' actions need of windows that would make a circle of
// the base list window's files: the text-block lists of the address windows,
// the document explorer and the zoom memo. The main window installs them
// (InstallListWindowServices, listwindowservicesinstall.h); an action whose
// service is not installed does nothing.

#include <functional>

#include <QString>

class TfrmZNBaseMDI;
class TZNDBObject;

struct TListWindowServices {
    // The text-block list for the window's focused edit field; group empty:
    // the window's group, else "Allgemein".
    std::function<void(TfrmZNBaseMDI &window, const QString &group)> TextbausteinAuswahl;
    // The pick list of text blocks under the window's focused edit field.
    std::function<void(TfrmZNBaseMDI &window, const QString &group)> SimpleTextbausteinAuswahl;
    // The document explorer of the current record of the object.
    std::function<void(TfrmZNBaseMDI &window, TZNDBObject &object)> ShowDokumentXplorer;
    // The zoom window of the focused memo.
    std::function<void(TfrmZNBaseMDI &window)> ZoomMemo;
};

TListWindowServices &ListWindowServices();

// The module-registry services behind the two text-block entries, each
// with the calling window (ArgFenster, a QObject *) and the group (ArgGruppe).
inline const QString ServiceTextbausteinAuswahl = QStringLiteral("TextbausteinAuswahl");
inline const QString ServiceSimpleTextbausteinAuswahl = QStringLiteral("SimpleTextbausteinAuswahl");
inline const QString ArgFenster = QStringLiteral("Fenster");
inline const QString ArgGruppe = QStringLiteral("Gruppe");
