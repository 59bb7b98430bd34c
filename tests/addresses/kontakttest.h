#pragma once
// The contact windows on a company with every table, the mail product's
// included (the schema's full company database; rows by SQL, the clock at 15.03.2026 10:30, user "TST"): the
// address module registered, questions scripted, the mail product installed
// but not running, so that each command it is sent starts it with the
// command on its command line, which the shell launcher records; mails and
// URLs are recorded the same way. The telephony's dialling window is a
// recording stand-in: each request is kept and gets a plain window.

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "forms/znbasemdifrm.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <vector>

class QWidget;

class TKontaktTest : public TDruckenTest {
protected:
    TKontaktTest();
    void SetUp() override;
    void TearDown() override;

    int Adresse(const QString &nr, const QString &art, const QString &assignments = QString());
    int Ansprechpartner(int adresse, const QString &assignments);
    int Kontakt(int adresse, const QString &assignments = QString());
    QVariant Wert(const QString &sql) { return Db.Value(sql); }

    // The open window of the class, none when there is none.
    template <class T>
    static T *Fenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()))
                return found;
        return nullptr;
    }
    // Types the text into the edit and leaves it.
    static void Tippe(QLineEdit *edit, const QString &text);
    static void CloseAll();
    // The commands the mail product was started with ("/NewTaskByCP=12"), then forgotten.
    QStringList KuvaraBefehle();

    TScriptedAnswerer Answers;
    QStringList Kuvara;
    QList<QUrl> Urls;
    // The dialling requests, each the service's arguments.
    QList<QVariantMap> Waehlen;
    std::vector<std::unique_ptr<QWidget>> WaehlFenster;
    std::unique_ptr<QTemporaryDir> RegistryDir;
};
