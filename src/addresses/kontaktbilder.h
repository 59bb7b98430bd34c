#pragma once
// The pictures of a contact's and a task's priority (1 "Hoch", 2 "Normal",
// 3 "Niedrig") and of a contact's direction ("E" Eingang, "A" Ausgang, "I"
// Intern), taken from the style's standard set so that they match the
// desktop. A value outside these has no picture (a null icon).

#include <QIcon>
#include <QString>

QIcon PrioritaetBild(int prioritaet);
QIcon EingangAusgangBild(const QString &richtung);
