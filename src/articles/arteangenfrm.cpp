/*
 * Stores a list of EAN codes, one per line, for the master article. Ok walks through the lines,
 * appends a record for each to the ARTEAN object it shares with the calling window, and writes the
 * lines that were not stored back into the field. The user can therefore correct them and press
 * the button again.
 */
#include "articles/arteangenfrm.h"

#include "articles/dialogknoepfe.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"
#include "model/articleerrors.h"
#include "model/btobj_articles.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

void TfrmArtEANGen::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtEANGen"));
    setWindowTitle(QStringLiteral("EAN Eingabe"));
    SetHelpContext(this, 1545);
    SavePosition = false;
    SaveGrid = false;
    memEAN = new QPlainTextEdit(this);
    memEAN->setObjectName(QStringLiteral("memEAN"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memEAN, 1);
    layout->addLayout(DialogKnoepfe(*this, QStringLiteral("&OK"), [this] { Ok(); }).Zeile);
    resize(300, 320);
}

int TfrmArtEANGen::Ok()
{
    auto *codes = dynamic_cast<TArtEAN *>(ActiveZNDBObj);
    // Without the code object or a current master article nothing is stored, and the dialog stays
    // open with its text untouched.
    if (!codes || !MasterZNDBObj || !MasterZNDBObj->ExistsDS())
        return 0;
    const int artikel = MasterZNDBObj->Get_LFDNR();
    QStringList zeilen = memEAN->toPlainText().split(u'\n');
    int i = 0, fehler = 0;
    bool weiter = true;
    // A removed line moves the next one to index i, so i advances only past failures. With "A",
    // "", "B" where B is a duplicate, A and the blank line go at i = 0, then B fails there,
    // leaving i = 1, one line and fehler = 1.
    while (weiter && i < zeilen.size()) {
        const QString code = zeilen[i].trimmed();
        if (code.isEmpty()) {
            zeilen.removeAt(i);
            continue;
        }
        try {
            codes->Append();
            codes->Set_ARTIKELLFDNR(artikel);
            codes->Set_EAN(code);
            codes->Post();
            zeilen.removeAt(i);
            continue;
        } catch (const EDuplicateValue &) {
            // Cancel drops the refused record so that the next Append starts afresh. This handler
            // has to stand before the general one, which would otherwise ask about duplicates too.
            codes->Cancel();
        } catch (const std::exception &e) {
            codes->Cancel();
            // Answering No ends the loop after this line; the lines below it stay in the field but
            // are not counted as failures.
            weiter = MsgBox(this,
                            Format(QStringLiteral("Beim Speichern in ein Fehler aufgetreten:\r\n%s: %s\r\n\r\nSoll mit "
                                                  "dem Speichern fortgefahren werden?"),
                                   {ExceptionClassName(e), ExceptionText(e)}),
                            MB_YESNO | MB_ICONQUESTION)
                     == mrYes;
        }
        ++i;
        ++fehler;
    }
    memEAN->setPlainText(zeilen.join(u'\n'));
    // Zero failures means the loop ran to the end and removed every line, so closing loses no
    // input.
    if (fehler == 0)
        close();
    else
        MsgBox(this, Format(QStringLiteral("%s Nummern konnten nicht gespeichert werden."), {QString::number(fehler)}),
               MB_OK | MB_ICONWARNING);
    return fehler;
}
