#pragma once
// The table object of BENUTZER: the program users. The log-in finds a user
// by short code, the user administration lists, creates and edits users.
//
//   TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
//   users->Set_FltHauptprogramm(true);        // users of this program (1 or 17)
//   users->Open();
//   if (users->FindKuerzel("abc")) ... users->Get_NAME() ...
//
// PROGRAMM is a set of bits: 1 this program, 16 the mail product, 17 both.
// A new user may work with the running product, is no administrator, has
// the protocol off, is active and has no password (the empty text; a
// password is stored as a hash, userpassword.h).

#include "schema/btobjmodell_system.h"

class TCustomBenutzer : public TBaseBenutzer {
public:
    using TBaseBenutzer::TBaseBenutzer;

    // Bits of PROGRAMM.
    static constexpr int ProgrammHaupt = 1;
    static constexpr int ProgrammMail = 16;
    static constexpr int ProgrammBeide = ProgrammHaupt | ProgrammMail;

    // Only the user with this short code (as stored); empty: every user.
    void Set_FltKuerzel(const QString &kuerzel);
    QString Get_FltKuerzel() const;
    // Only the users with exactly this PROGRAMM value; 0: any.
    void Set_FltProgramm(int programm);
    int Get_FltProgramm() const;
    // The users of the main program (PROGRAMM 1 or 17), or of the mail
    // product (16 or 17). Both or neither: every user.
    void Set_FltHauptprogramm(bool value);
    bool Get_FltHauptprogramm() const { return FFltHauptprogramm; }
    void Set_FltMailprogramm(bool value);
    bool Get_FltMailprogramm() const { return FFltMailprogramm; }

    // Makes the loaded row with this short code current (case ignored),
    // after posting a pending edit. Looks only at the rows the filter loaded;
    // false when none of them is the user's.
    bool FindKuerzel(const QString &kuerzel);

    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TZNQueryFilterSimpleStringItem *FFltKuerzel = nullptr;
    TZNQueryFilterIntItem *FFltProgramm = nullptr;
    bool FFltHauptprogramm = false;
    bool FFltMailprogramm = false;
};
