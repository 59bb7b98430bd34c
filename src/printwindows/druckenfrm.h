#pragma once
// TfrmDrucken ("Drucken"): where every print of the program ends. The
// window lists the print forms of one module and print type, offers the
// outputs standard printer, the form's own printer of this user, e-mail and
// file, the copies and the e-mail data, and prints the chosen form with the
// print-data object its caller handed over (and owns from then on). New,
// change, copy and delete of forms, the form's printer and, when a module
// has none, the standard forms of the catalogue are reached from here.
//
//   auto drucken = std::make_unique<TDruckenAuftrag>("L");
//   drucken->Init(...);
//   ShowDrucken(this, "AtrLRG", std::move(drucken), false);
//
// The workspace holds one print window: each print takes it over, whichever
// window asks, and raises it in front, wholly inside the workspace.
//
// The forms live in the database only: each print writes the form into
// temporary engine files of the run's private folder and removes them.
// The chosen standard printer is set for this program's jobs only, never
// as the system's default.

#include "forms/znbasemdifrm.h"
#include "db/znqueryslave.h"
#include "forms/zngridqg5fra.h"
#include "printing/druckmodule.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCustomDrucken;
class TCustomDruckformular;
class TCustomDruckformularPrinter;
class TDruckformular;
class TDruckformularPrinter;
class TLLComponent;
class TZNDBObject;

class TfraGridQG5Druckformular : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmDrucken : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmDrucken(QWidget *parent = nullptr);
    ~TfrmDrucken() override;

    // One print window serves every window that prints.
    bool ServesEveryCaller() const override { return true; }

    // Takes the print-data object (the one before is freed), lists the
    // forms of the module and its print type and, when there are none,
    // offers the standard forms.
    void ShowMe(const QString &modul, std::unique_ptr<TCustomDrucken> drucken, bool emailModus, bool druckenGesperrt);

    // ---- what the buttons and keys do --------------------------------------------------------
    // "&Drucken": the form, then its linked form; the first form is current again afterwards.
    void Drucken();
    void Print(bool vorschau);
    void NeuesFormular();
    void FormularAendern();
    // The right click on "change": the designer at once.
    void LayoutDirekt();
    void FormularKopieren();
    void FormularLoeschen();
    // The button of the form printer: the engine's printer choice, stored for this user.
    void FormulardruckerWaehlen();
    void ShowEMailOptionen(bool show);
    // Alt+digit sets the copies; a letter or digit prints the form of that sort key.
    bool DruckenKey(int key, Qt::KeyboardModifiers modifiers);

    TCustomDrucken *DruckenObj() const { return FDrucken.get(); }
    TDruckformular &Formulare() const { return *FFormulare; }
    bool HasForm() const;

    // The properties dialog of a form (the program's own when not set).
    using TBearbeitenDialog =
        std::function<void(TCustomDruckformular &, TCustomDruckformularPrinter &, TCustomDrucken *, TLLComponent *)>;
    static TBearbeitenDialog &BearbeitenDialog();
    // Where the standard forms come from; the count inserted (the program's catalogue when not set).
    static std::function<int()> &StandardformulareLaden();

    QCheckBox *cbxDruckenAutoClose = nullptr;
    QRadioButton *rbtStandarddrucker = nullptr, *rbtFormulardrucker = nullptr, *rbtEMail = nullptr,
                 *rbtDatei = nullptr;
    QComboBox *comStandarddrucker = nullptr;
    QLineEdit *comFormulardrucker = nullptr;
    QToolButton *btnFormulardrucker = nullptr;
    QLabel *lblAnzAusdrucke = nullptr;
    QCheckBox *cbxMitOptionen = nullptr;
    QComboBox *comEMailTo = nullptr, *comEMailCC = nullptr, *comEMailBCC = nullptr;
    QLineEdit *edtEMailBetreff = nullptr;
    QCheckBox *cbxMAPIDialog = nullptr;
    QPushButton *btnEMailOptionen = nullptr, *btnDrucken = nullptr, *btnVorschau = nullptr;
    QAction *actDruckenNeu = nullptr, *actDruckenLoeschen = nullptr, *actDruckenAendern = nullptr,
            *actDruckenKopieren = nullptr, *actDruckenRefresh = nullptr;
    TfraGridQG5Druckformular *fraGrid = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void PrintData() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void Bearbeiten(TCustomDruckformular &formular);
    void OpenFormulare();
    void InDenArbeitsbereich();
    void AusgabeGewaehlt(const QString &ausgabe);
    void ShowAusgabe(const QString &ausgabe);
    void ShowEMailFelder();
    bool PrepareEMail();
    TLLComponent *LLComponent();
    qint64 BenutzerLfdnr() const;

    std::unique_ptr<TCustomDrucken> FDrucken;
    TDruckformular *FFormulare = nullptr;
    TDruckformularPrinter *FDrucker = nullptr;
    TLLComponent *FLLComponent = nullptr;
    QString FModul, FDruckTyp;
    bool FEMailModus = false;
    bool FEMailOptionen = false;
    bool FShowing = false;
    // The rows the ">>" button shows: CC, BCC, subject and the mail dialog.
    std::vector<QWidget *> FEMailZeilen;
};

// Raises the open print window or opens one (after its right) and hands it
// the print-data object; none when refused (the object is then freed). The
// window stays in front of its caller also when the caller's own caller is
// given the front back later in this turn of the event loop.
TfrmDrucken *ShowDrucken(TfrmZNBase *owner, const QString &modul, std::unique_ptr<TCustomDrucken> drucken,
                         bool emailModus);

// How a list window prints what it shows: an object of the print-data class
// with the print type, set up with the list object's filter and the grid's
// order (or with one record when key is not 0), handed to ShowDrucken.
TfrmDrucken *SimplePrint(TfrmZNBase *owner, const TDruckenClass &druckenClass, const QString &modul,
                         const QString &druckTyp, qint64 key, TZNDBObject *filterSource, const TOrderByData &orderBy);
