#include "mailfixture.h"

TPdxFixture UserTable(const std::vector<QVariantList> &rows)
{
    TPdxFixture f;
    f.Columns = {{"Kuerzel", 'A', 3}, {"Nr", 'L'},          {"Name", 'A', 30},      {"Vorname", 'A', 30},
                 {"EMail", 'A', 60},  {"Admin", 'A', 1},    {"Passwort", 'A', 20},  {"Oeffentlich", 'S'}};
    f.PrimaryKeys = 1;
    f.Password = kPdxPassword;
    f.Rows = rows;
    return f;
}

TPdxFixture MailTable(const std::vector<TMailRow> &mails)
{
    TPdxFixture f;
    // One memo a row, and no password on tables with memos: pxlib's writer
    // puts the index entries of small memos into one slot when the table is
    // encrypted (the reader finds every memo of such a table as the last).
    f.Columns = {{"LfdNr", 'L'},          {"Benutzer", 'L'},        {"Ordner", 'A', 120},       {"Von", 'A', 120},
                 {"An", 'A', 200},        {"Betreff", 'A', 80},     {"Prioritaet", 'A', 1},     {"Vertraulichkeit", 'A', 1},
                 {"Kopfzeilen", 'A', 200}, {"Text", 'M'},            {"Format", 'A', 4},         {"Nachverfolgung", 'A', 1},
                 {"SendenAm", 'A', 20},   {"GesendetAm", 'A', 20},  {"AdressNr", 'A', 10},      {"LfdNrKontakt", 'A', 10},
                 {"LfdNrAufgabe", 'A', 10}, {"LfdNrUrsprung", 'L'}, {"LfdNrAntwort", 'L'},      {"LfdNrWeiterleitung", 'L'},
                 {"Oeffentlich", 'S'}};
    f.PrimaryKeys = 1;
    for (const TMailRow &m : mails)
        f.Rows.push_back({m.LfdNr, m.Benutzer, m.Ordner, m.Von, m.An, m.Betreff, m.Prioritaet, m.Vertraulichkeit,
                          m.Kopfzeilen, m.Text, m.Format, m.Nachverfolgung, m.SendenAm, m.GesendetAm, m.AdressNr,
                          m.LfdNrKontakt, m.LfdNrAufgabe, m.Ursprung, m.Antwort, m.Weiterleitung, 1});
    return f;
}
