#pragma once
// The article window on the posting's company: the articles module
// registered, questions scripted, rights recorded (and refused on demand),
// rows written and read by SQL. Every window is closed and the parked list
// state freed after each test.

#include "druckensupport/druckensupport.h"

#include "articles/artikelfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/zndbedits.h"

#include <QLineEdit>
#include <QStringList>

class ArtikelFenster : public TDruckenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TfrmArtikel *Oeffne(qint64 lfdnr = 0);
    // The numbers (trimmed) of the rows the window lists.
    static QStringList Nummern(TfrmArtikel &w);
    // Typed into the edit and left, as the user does.
    static void Tippe(QLineEdit *edit, const QString &text);
    QString Spalte(int lfdnr, const char *spalte);
    // The window shows the article alone on its card.
    TfrmArtikel *Karte(int lfdnr);
    // The shown window of the class (a closed one may still wait for its deletion).
    template <class T>
    static T *Offen()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()); found && found->isVisible())
                return found;
        return nullptr;
    }

    TScriptedAnswerer Answers;
};
