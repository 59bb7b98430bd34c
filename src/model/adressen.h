#pragma once
// Free functions around addresses that belong to no one table object: the
// telephone match code every address and contact-person row carries (so a
// caller can be found by number), the reduction of a number to its digits,
// the reverse telephone search in a web directory, and setting an address's
// group assignments from a text of group short names ("K;GH").
//
// The group functions do not rewrite the address's own group text (column
// GRUPPE); their callers do that afterwards, UpdateAdrGruppe and
// DeleteAdrGruppe for every member of a group.

#include <QString>

class TCustomGruppen;

// The digits "0" to "9" of the text, in their order; everything else dropped.
QString TelefonNumbersonly(const QString &text);

// ";" + digits of each number + ";" ...: ";<1>;<2>;<3>;<fax>;".
QString GetTelefonMatchcode(const QString &telefon1, const QString &telefon2, const QString &telefon3,
                            const QString &fax);

// The place line of lists: "D-12345 Berlin", "12345 Berlin", "Berlin", "D-"
// (postcode and place trimmed, the country put in front when set).
QString LandPlzOrt(const QString &land, const QString &plz, const QString &ort);
// First name and name with one blank between, trimmed.
QString VornameName(const QString &vorname, const QString &name);

// The reverse-search services, in the order the address window offers them.
enum TTelInversDienst { tidTelefonbuch = 0, tidDasOertliche = 1, tidSuchmaschine = 2 };
constexpr int TelInversDienstCount = 3;

// The web address of the reverse search of the service for the number's
// digits; empty when the number holds no digit. An index outside the
// services raises ERangeError.
QString TelInversSucheURL(const QString &telefon, int dienst);

// Opens the reverse search of the service in the browser (the desktop's,
// replaceable through SetShellLauncher). A number without digits does
// nothing; a failure to start the browser is shown, not raised.
void TelInversSuche(const QString &telefon, int dienst);

// Makes the address's assignments equal the named groups that exist (names
// trimmed, compared without regard to case, empty names skipped); names
// without a group are listed in one message. An empty text changes nothing,
// ";" removes every assignment. Database errors pass on; what was written
// before stays.
void SetExistsAdressGruppen(const QString &gruppen, qint64 adressenLfdnr);

// The same, creating the groups that do not exist: at once, or after the
// question per group when ask is set (No skips the name).
void SetAdressGruppen(const QString &gruppen, bool ask, qint64 adressenLfdnr);

// Rewrites the group text (GRUPPE, from the stored procedure of the
// address's groups) of every address assigned to the group, each address
// locked and written in a transaction of its own; the change stamps stay as
// they were. Database errors pass on; the addresses written before stay
// written.
void UpdateAdrGruppe(qint64 gruppeLfdnr);
// Deletes the group on the object's current row, then rewrites the group
// text of the addresses that were assigned to it as UpdateAdrGruppe does.
void DeleteAdrGruppe(TCustomGruppen &gruppe);
