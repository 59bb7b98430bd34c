#pragma once
// The 26 Paradox tables of an old Rizmont 7.0 data folder, written by pxlib:
// the columns the import steps read plus a few same-named extras, and a
// small set of rows that holds every case the steps tell apart (titles in
// first names and salutations, repeated groups, numbers right-aligned and
// not, documents pointing to themselves and to missing ones, open items and
// payments without document, forms with and without report files, German
// letters in names and streets, time stamps of the last change). Options
// leave Setup.DB columns out, set its values, add a form whose sketch
// cannot be read, give the contacts times, leave the optional parts out,
// write the tables in another code page, add texts wider than their target
// columns and old record numbers. A scale adds uniform rows for the
// benchmark and the memory check; the form path gets the report files the
// forms name.

#include "common/pdxfixture.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>

struct TRizmontScale {
    int Addresses = 0;            // further customers (and as many contact persons)
    int Articles = 0;             // further articles
    int Documents = 0;            // further sales documents (with open item and payment each)
    int PositionsPerDocument = 4;
};

struct TRizmontOptions {
    TRizmontScale Scale;
    QStringList DropSetupColumns;  // columns left out of Setup.DB (bad input)
    QMap<QString, QVariant> SetupValues; // Setup.DB values in place of the usual ones
    bool UnreadableForm = false;   // a form whose sketch file cannot be read (a folder of that name)
    bool ContactTimes = false;     // Kontakte.db with the optional "Zeit" column
    bool WithoutOptional = false;  // no Gruppen.DB and no "ID" column in Kontakte.db
    int Codepage = 1252;           // of every table
    QString ScaleGroup = "A";      // the group of the scale's customers
    bool LongTexts = false;        // a customer with a 51-character name and three 30-digit phone numbers
    bool OwnNumbers = false;       // an old "LfdNr" column in Offpos.db, OffPosBe.db and Umsatz.db
    // Moments of the hours a German clock skips in spring and repeats in
    // autumn (ClockSkipped, ClockRepeated): the last change of customers 10
    // and 11, a "VKGeaendertAm" of articles, and, with
    // ContactTimes, the contact of customer 10 on the spring day at 02:30.
    bool ClockChange = false;
};

// 26.03.2006 02:30:00 and 29.10.2006 02:30:15 as the tables hold them (no zone).
QDateTime ClockSkipped();
QDateTime ClockRepeated();

// The tables as written, by file name: columns and rows.
using TRizmontTables = std::map<QString, TPdxFixture>;

TRizmontTables WriteRizmontTables(const QString &dataPath, const QString &formPath, const TRizmontOptions &options = {});
// The right-aligned number of an address in the old tables (width 8).
QString OldNr(int number);
