#pragma once
// "Dokumentenverwaltung": the base folders of the per-record document
// folders, one per record kind, kept per user; an empty one means the
// user's documents folder.

#include "options/einstseite.h"

class QLineEdit;

namespace Options {

class TEinstDokumente : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstDokumente(TfrmEinstellungen &dialog);
    void LSDokumentenverwaltung(bool load);

    // In the order of Keys().
    QList<QLineEdit *> Pfade;
    // "DokumentePfadKun" ... "DokumentePfadOPBst".
    static const QStringList &Keys();
};

TEinstPage MakeEinstDokumente(TfrmEinstellungen &dialog);

} // namespace Options
