#pragma once
// The hand-written tier of the letter salutations (BRANREDE, model
// znqBrAnrede): the salutation word an address stores ("Herr") and the
// opening line of a letter for it ("Sehr geehrter Herr"). "sonst" stands for
// every other word. An empty table receives the seven default salutations.

#include "model/btobjmodell_addresses.h"

class TCustomBrAnrede : public TBaseBrAnrede {
public:
    using TBaseBrAnrede::TBaseBrAnrede;
    using TZNDBObject::SetDefaults;

    void SetDefaults(bool onlyWhenEmpty, bool replace);
    // The read row with exactly this word (case ignored) becomes current.
    bool FindAnrede(const QString &anrede);
    void Set_FltAnrede(const QString &anrede);

protected:
    void InitOnce() override;

private:
    TZNQueryFilterStringItem *FFltAnrede = nullptr;
};
