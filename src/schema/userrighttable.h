#pragma once
// The rights of the program: every guarded function has a right id, listed
// once in UserRightTable (sorted by id) with its parent, its module and
// function texts and the program(s) it belongs to. The table is shared with
// the mail product, which keeps its users' rights in the same BENRECHT rows.
//
//   if (const TUserRightEntry *right = FindUserRight(4099)) ... right->Parent ...
//   if (RightInBarrier(4113)) ...             // barred for a new user
//
// Id scheme: the global rights are 1 to 64; every module owns a block of
// 0x1000 ids. Inside a block the offsets 0, 1, 2 and 6 are "Neu", "Ändern",
// "Löschen" and "Drucken" with the global rights 1, 2, 3 and 6 as parents,
// so barring a global right bars it in every module.

#include <QString>
#include <array>

// Program codes of PROGRAMM in BENUTZER and BENRECHT.
inline constexpr int ProgNone = 0;  // in no program: the right never gets a row
inline constexpr int ProgMain = 1;  // this program
inline constexpr int ProgMail = 16; // the mail product
inline constexpr int ProgBoth = 17; // both programs

struct TUserRightEntry {
    int Ident = 0;
    int Parent = 0; // 0: a top-level right
    const char *ModuleText = "";
    const char *DeclarationText = "";
    int Program = ProgNone;

    bool HasParent() const { return Parent != 0; }
    QString Module() const { return QString::fromUtf8(ModuleText); }
    QString Declaration() const { return QString::fromUtf8(DeclarationText); }
};

inline constexpr int UserRightCount = 222;
inline constexpr int BarrierCount = 7;

extern const std::array<TUserRightEntry, UserRightCount> UserRightTable;
// The rights a new user gets barred until an administrator releases them.
extern const std::array<int, BarrierCount> BarrierTable;

// The entry of that id; none for an id the table does not hold.
const TUserRightEntry *FindUserRight(int ident);
// The id when it is one of BarrierTable's; none otherwise.
const int *FindBarrier(int ident);
bool RightInBarrier(int ident);

// The larger of current and the length of text.
int StrMaxLength(int current, const QString &text);
// The longest module and function text of the table (the user
// administration sizes its columns by them).
int GetMaxLen_Module();
int GetMaxLen_Declaration();
