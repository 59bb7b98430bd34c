#pragma once
// TfraGridBase: the abstract grid frame through which a list window shows its
// table object. List windows and record dialogs program only against this
// interface; the concrete frames implement the grid itself.
//
// The table object and the marks belong to the window (or to the window-state
// pool that keeps a frame between two openings of a window class), never to
// the frame.

#include "forms/znbasefra.h"

#include <QString>

class TZNDBObject;
class TMark;

class TfraGridBase : public TfraZNBase {
    Q_OBJECT
public:
    explicit TfraGridBase(QWidget *parent = nullptr);
    ~TfraGridBase() override;

    // The stored column layout of the grid.
    virtual void LoadGridSettings() = 0;
    virtual void SaveGridSettings() = 0;

    // Right tested before every export out of the frame ("Datenexport
    // Bildschirmliste" unless a family frame sets its own).
    int ExportRightIdent = 59;
    // Put in front of the grid's name to form the key of the stored layout.
    QString GridSettingsPrefix;
    TMark *Mark = nullptr;
    TZNDBObject *DBObject = nullptr;
};
