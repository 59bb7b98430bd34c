#pragma once
// The main window of the list-window tests: a QMainWindow with an MDI area,
// a task-bar strip (with its popup menu) and a status panel, installed as
// the list windows' main-window references, on a fresh company database
// with the settings stores of one user and every right granted. The stub
// list windows below work on real table objects of the system tables: the
// users (pooled through the window-state pool) and the table versions
// (taken by the window, which owns them).
//
//   TListWindowHost host;
//   auto *users = GetMDIForm<TfrmStubBenutzer>(nullptr);
//   ...
//   host.CloseAll();          // every window closed and deleted
//
// The destructor closes what is still open, frees the parked window states
// and the stores, and takes the references back.

#include "schemasupport/tableclasstestdb.h"

#include "forms/btpoolmod.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridbasefra.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <memory>

class TListWindowHost {
public:
    TListWindowHost();
    ~TListWindowHost();
    TListWindowHost(const TListWindowHost &) = delete;
    TListWindowHost &operator=(const TListWindowHost &) = delete;

    // Closes every open base window and deletes what closing left.
    void CloseAll();
    static void FlushClosedWindows();
    // A user row (users are what the user list window shows).
    void AddUser(int lfdnr, const QString &kuerzel, int programm = 1);

    std::unique_ptr<TTableClassDatabase> Data;
    QMainWindow Main;
    QMdiArea *Area = nullptr;
    QWidget *Taskbar = nullptr;
    QMenu *TaskbarMenu = nullptr;
    QLabel *StatusPanel = nullptr;
};

// A grid frame that keeps its "layout" (one line with its column width) in
// the user's blob settings under its prefix and name, and counts the loads.
class TfraStubGrid : public TfraGridBase {
    Q_OBJECT
public:
    using TfraGridBase::TfraGridBase;
    void LoadGridSettings() override;
    void SaveGridSettings() override;
    // No sort and no marks in the stub.
    void GridColumnClick(int) override {}
    void MarkCellClicked(int) override {}
    QString Key() const { return GridSettingsPrefix + objectName(); }

    int ColumnWidth = 64;
    int Loads = 0;
};

// What the stub windows were told, in order.
QStringList &StubJournal();

// The stub windows answer a chosen record with "<window> wählt <LFDNR>".
// They open through the paging, in pages of StubPageRows rows, with a free
// filter and one filter value of their own (FilterName()=FilterValue in the
// filter list); filter list and free filter are kept per user under
// "<window name>Flt" and "<window name>ZNFilter".
class TfrmStubList : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    static constexpr qint64 StubPageRows = 10;

    void OpenMDIForm(qint64 lfdnr) override;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    void RcvAuswahlCancel(TfrmZNBaseMDI *sender) override;
    bool DropEditMode() override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    QString FilterKey() const { return objectName() + QStringLiteral("Flt"); }
    QString ZNFilterKey() const { return objectName() + QStringLiteral("ZNFilter"); }

    QString FilterValue;
    QLabel *lblPage = nullptr;
    QPushButton *btnFilter = nullptr;

protected:
    void StartDestroy() override;
    // A grid frame on the window (made here unless the pool brought one),
    // the page label, the free filter and the stored filters.
    void PlaceGrid(TfraGridBase *parked);
    virtual QString FilterName() const = 0;
    // Hands FilterValue to the active object's filter.
    virtual void ApplyFilterValue() = 0;
};

// The window state parked between two user lists.
class TFPOStubBenutzer : public TFormularPoolClass<2> {
public:
    TFPOStubBenutzer();
};

// Filter value "Programm": the users of that PROGRAMM value (empty: all).
class TfrmStubBenutzer : public TfrmStubList {
    Q_OBJECT
protected:
    void StartCreate() override;
    QString FilterName() const override { return QStringLiteral("Programm"); }
    void ApplyFilterValue() override;
};

// Filter value "Anwendung": the rows of that application (empty: all).
class TfrmStubVersionen : public TfrmStubList {
    Q_OBJECT
protected:
    void StartCreate() override;
    QString FilterName() const override { return QStringLiteral("Anwendung"); }
    void ApplyFilterValue() override;
};
