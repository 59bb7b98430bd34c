#pragma once
// A list window on a long table: the users' list of a company with as many
// users as a large customer list has rows, shown through the frame every
// list window uses (TfraGridQG5) with a mark column, a hidden record number
// and the short code and name. The table object fetches in packets, so the
// grid works in grid mode. The window keeps the user's marks of the users.
//
// Runs inside a TListWindowHost (listwindowhost.h), whose database must hold
// the users (FillUsers) before the window opens.

#include "formssupport/listwindowhost.h"

#include "forms/zngridqg5fra.h"

#include <memory>

class TMark;

class TfraGrosseListe : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmGrosseListe : public TfrmStubList {
    Q_OBJECT
public:
    TfrmGrosseListe();
    ~TfrmGrosseListe() override;

    // Rows of one packet of the table object.
    static constexpr int PacketRows = 100;
    // Adds users 1..count (short codes unique, names not in record order) in
    // one statement.
    static void FillUsers(TListWindowHost &host, int count);

    TfraGrosseListe *Frame() const;
    std::unique_ptr<TMark> Marks;
    // Opens all rows without the paging question: the grid fetches them in
    // packets as it scrolls.
    void OpenMDIForm(qint64 lfdnr) override;

protected:
    void StartCreate() override;
    // No filter value of its own.
    QString FilterName() const override { return QStringLiteral("Liste"); }
    void ApplyFilterValue() override {}
};
