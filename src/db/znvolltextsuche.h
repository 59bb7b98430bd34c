#pragma once
// A full-text search condition with the values of its parameters. The search
// words the user typed never become SQL text: the condition names parameters
// (":VOLLTEXT0", ...) and the values travel separately.

#include "db/params.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

struct TZNVolltextsuche {
    QString Condition;                         // terms joined by " or "; empty: no column qualifies
    QList<QPair<QString, QVariant>> Params;    // parameter name (without ":") and value

    bool IsEmpty() const { return Condition.isEmpty(); }
    // Sets each parameter of the list that the statement has.
    void AssignTo(TParams &params) const
    {
        for (const auto &[name, value] : Params)
            if (TParam *param = params.FindParam(name))
                param->SetValue(value);
    }
};
