#pragma once
// The stock windows on the posting's company: stores and articles put in by
// SQL (the store cache reloaded), the article module registered, stand-ins
// for the windows of other subjects that the stock windows open by class
// name (the article, sales and purchase windows), which note what they were
// told, and every window closed after the test.

#include "druckensupport/druckensupport.h"

#include "articles/articlesmodule.h"
#include "base/zdmsgboxscript.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "printwindows/druckenfrm.h"
#include "schema/btglobalsmod.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// What the stand-ins were told: "<class> <LFDNR>" when opened, "<class>
// Nachricht <code> <data>" for a form message.
QStringList &StandinJournal();

class TfrmStandinFenster : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    void OpenMDIForm(qint64 lfdnr) override;
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override;

    QString Klasse;
};

class TLagerFensterTest : public TDruckenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stand-ins under these class names.
    static void Standins(std::initializer_list<const char *> klassen);
    template <class T>
    T *Oeffne(qint64 lfdnr = 0, quint8 mode = 0)
    {
        return GetMDIForm<T>(nullptr, mode, lfdnr, false);
    }
    template <class T>
    static T *Fenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()))
                return found;
        return nullptr;
    }
    static void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void Tippe(QLineEdit *edit, const QString &text);
    int Lager(const QString &name);
    // A booking of the article in the store with the stock after it; its LFDNR.
    int Buchung(int artikel, int lager, const char *art, const char *bewegung, const char *lagerNeu,
                int beleg = 0);
    // The open print window's module and print type ("LagerBestand/L"); it is closed.
    static QString Gedruckt();

    TScriptedAnswerer Answers;
};
