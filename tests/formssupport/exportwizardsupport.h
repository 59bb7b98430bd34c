#pragma once
// What a test of a window that opens the export wizard reads from it: the
// values of one column of every row of the table object the wizard was
// given, in its order, before the wizard is cancelled.
//
//   const QStringList numbers = ExportedColumn("NR", [&] { window->btnExport->click(); });

#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/exportfrm.h"
#include "forms/znexportpipe.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

// Runs `open`, which shows the wizard modally; empty when no wizard showed.
inline QStringList ExportedColumn(const QString &field, const std::function<void()> &open)
{
    QStringList values;
    QTimer::singleShot(0, [&values, field] {
        auto *wizard = qobject_cast<TfrmExport *>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        auto *pipe = dynamic_cast<TZNExportZNDBObjectPipe *>(wizard->Pipe());
        if (TZNDBObject *object = pipe ? pipe->ZNDBObject() : nullptr)
            for (object->First(); !object->Eof(); object->Next())
                values << object->FieldByName(field).AsString().trimmed();
        wizard->reject();
    });
    open();
    return values;
}
