#pragma once
// The two order-export definitions that a new company starts with. Each is a
// script of the order export, stored as the comma text of its lines.

#include <QString>

// An openTRANS 1.0 ORDER document per order, one ORDER_ITEM per position.
QString OpenTransOrderDefinition();

// The fixed-column order file: numbered fields, one item per line.
QString FixedColumnOrderDefinition();
