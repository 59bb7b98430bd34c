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
    // The text-block list for the focused edit field; group empty: the
    // window's group, else "Allgemein".
    std::function<void(const QString &group)> TextbausteinAuswahl;
    // The pick list of text blocks under the focused edit field.
    std::function<void(const QString &group)> SimpleTextbausteinAuswahl;
    // The document explorer of the current record of the object.
    std::function<void(TfrmZNBaseMDI &window, TZNDBObject &object)> ShowDokumentXplorer;
    // The zoom window of the focused memo.
    std::function<void(TfrmZNBaseMDI &window)> ZoomMemo;
};

TListWindowServices &ListWindowServices();
