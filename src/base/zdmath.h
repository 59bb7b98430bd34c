#pragma once
// Small integer helpers.

#include <QList>
#include <QtGlobal>
#include <initializer_list>

qint32 Min(qint32 a, qint32 b);
qint32 Max(qint32 a, qint32 b);
// The largest element; an empty list raises ERangeError.
qint32 MaxInteger(std::initializer_list<qint32> values);
qint32 MaxInteger(const QList<qint32> &values);
// The absolute value; -2147483648 has none and raises EIntOverflow.
qint32 Positive(qint32 value);
