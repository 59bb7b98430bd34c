#pragma once
// "Drucken" / "Einstellungen": the letterhead (its text and picture and on
// which documents they print), the header and footer texts of the eleven
// document kinds, and the sender line of address labels. The picture is
// written at once by its two buttons (Cancel keeps it); it is stored as the
// file's bytes, so the print forms get exactly what was chosen. A file is
// taken only when it carries a picture signature and, for the kinds this
// system can draw (bitmap, JPEG, GIF, icon), when it decodes: a broken
// picture never reaches the print forms. A metafile is stored without a
// preview.

#include "options/einstseite.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class TBTSetup;

namespace Options {

class TEinstDruckAtrBst : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstDruckAtrBst(TfrmEinstellungen &dialog);
    void LSDruckAtrBst(bool load);

    void btnPicAddClick();
    void btnPicDelClick();
    // While the sender line is the sample and untouched, it shows the
    // company's details, those entered on the company page included.
    void ShowAbsender();

    // The keys of the header and footer texts in the order they load and save.
    static const QStringList &KopfFussKeys();

    QLineEdit *edtFensterAbsender;
    TzdCheckBox *chkAtrText, *chkAtrGrafik, *chkBstText, *chkBstGrafik, *chkMahnText, *chkMahnGrafik;
    QPlainTextEdit *memFirmenlogoText;
    QLabel *imgFirmenlogo;
    QPushButton *btnPicAdd, *btnPicDel;
    // Per key of KopfFussKeys().
    QHash<QString, QPlainTextEdit *> KopfFuss;

private:
    void ShowPicture(const QByteArray &bytes);
    void LSAbsender(TBTSetup &setup, bool load);
    QImage FPicture;
    // The stored sender line is the sample of a new company.
    bool FAbsenderVorlage = false;
};

// True when the file is a picture the letterhead can take: it passes the
// signature test and, unless it is a metafile, decodes.
bool IsUsablePictureFile(const QString &fileName);

TEinstPage MakeEinstDruckAtrBst(TfrmEinstellungen &dialog);

} // namespace Options
