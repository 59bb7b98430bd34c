/*
 * Builds one frameless dialog in two forms from a single constructor: a start window with plain
 * text, and an about window with links, a tick box and a button. The wording comes from the
 * constants below and from PrgData, laid out in a panel on the right beside an empty area, over a
 * gradient that paintEvent draws across the whole window. With no title bar, the two mouse
 * handlers move the window between them through FDragStart. CreateSplash returns a modeless window
 * it has not shown, while ShowSplashInfo blocks until its window is closed.
 */
#include "mainwindow/splashfrm.h"

#include "base/format.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/makerinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The maker's contact values.
const char *const kSplashSlogan = "Die Warenwirtschaft für kleine Firmen";
const int kSplashFirstYear = 2003;
const char *const kSplashMaker = "Brelvik Software GmbH\nHafenstraße 12\n24103 Kiel";
const char *const kSplashPhones = "0431 123456-10 (0,14 € / Min.)\n0431 123456-20\n0431 123456-99";

// A pointSize of 0 keeps the size the label got from its parent; QFont takes only sizes above 0.
QLabel *SplashLabel(const QString &text, QWidget *parent, int pointSize = 0, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

QString SplashPeriod()
{
    return QStringLiteral(" %1 - %2 ").arg(kSplashFirstYear).arg(PrgData().ReleaseDatum.date().year());
}

TfrmSplash::TfrmSplash(TKind kind, QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmSplash"));
    const TPrgData &prg = PrgData();
    setWindowTitle(Format(QStringLiteral("Information über %s"), {prg.Get_Produktname()}));
    // Only the width is fixed here; the height follows at the end, since it depends on the kind.
    setFixedWidth(527);
    auto *panData = new QWidget(this);
    panData->setObjectName(QStringLiteral("panData"));
    auto *layout = new QVBoxLayout(panData);
    lblAppTitle = SplashLabel(prg.Get_Produktname(), panData, 16, true);
    lblVersion = SplashLabel(Format(QStringLiteral("Version %0:s (%1:s) vom %2:s"),
                                    {prg.Get_Versionsnr(), QString::fromLatin1(MainVersionTypeName),
                                     MainReleaseDatum()}),
                             panData);
    lblVersion->setToolTip(prg.Get_Produktname() + QStringLiteral(" Version ") + prg.Get_ProgrammDateiVersion());
    lblSolution = SplashLabel(QString::fromUtf8(kSplashSlogan), panData);
    lblProgPeriode = SplashLabel(QStringLiteral("©") + SplashPeriod(), panData);
    layout->addWidget(lblAppTitle);
    layout->addWidget(lblVersion);
    layout->addSpacing(8);
    layout->addWidget(lblSolution);
    layout->addSpacing(8);
    auto *maker = new QHBoxLayout;
    maker->addWidget(lblProgPeriode, 0, Qt::AlignTop);
    maker->addWidget(SplashLabel(QString::fromUtf8(kSplashMaker), panData), 1);
    layout->addLayout(maker);
    layout->addSpacing(8);
    auto *contacts = new QGridLayout;
    const bool about = kind == TKind::About;
    // In the start window the text stays plain. In the about window it becomes an anchor, but only
    // an https link is passed on to the desktop, so the mail address with its empty link looks
    // like a link and opens nothing.
    const auto address = [about, panData](const QString &text, const QString &link) {
        auto *label = SplashLabel(about ? QStringLiteral("<a href=\"%1\">%2</a>").arg(link, text) : text, panData);
        label->setOpenExternalLinks(about && link.startsWith(QLatin1String("https:")));
        return label;
    };
    contacts->addWidget(SplashLabel(QStringLiteral("Internet:"), panData), 0, 0);
    contacts->addWidget(address(QString::fromLatin1(MakerWeb), QStringLiteral("https://") + QLatin1String(MakerWeb)),
                        0, 1);
    contacts->addWidget(SplashLabel(QStringLiteral("E-Mail"), panData), 1, 0);
    contacts->addWidget(address(QString::fromLatin1(MakerMail), QString()), 1, 1); // a click does nothing
    // One label holds three lines that pair with the three lines of kSplashPhones by position
    // alone; a line added to one must be added to the other.
    contacts->addWidget(SplashLabel(QStringLiteral("Telefon Support:\nTelefon Vertrieb:\nTelefax:"), panData), 2, 0);
    contacts->addWidget(SplashLabel(QString::fromUtf8(kSplashPhones), panData), 2, 1);
    layout->addLayout(contacts);
    layout->addStretch(1);
    if (about) {
        // In the start window this block is skipped, so cbxShowOnStart and btnOk stay null there.
        cbxShowOnStart = new QCheckBox(QStringLiteral("Bei &Programmstart anzeigen"), panData);
        // Set before the connect, so filling in the initial state does not write NoSplash back.
        cbxShowOnStart->setChecked(!prg.NoSplash);
        // The setting changes with each click on the box, not with OK; closing the window with
        // Escape keeps it too.
        connect(cbxShowOnStart, &QCheckBox::toggled, this, [](bool show) { PrgData().NoSplash = !show; });
        btnOk = new QPushButton(QStringLiteral("&OK"), panData);
        btnOk->setDefault(true);
        connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(cbxShowOnStart, 1);
        bottom->addWidget(btnOk);
        layout->addLayout(bottom);
    }
    auto *picture = new QWidget(this); // the gradient shows through
    picture->setFixedSize(200, 240);
    auto *main = new QHBoxLayout(this);
    main->addWidget(picture, 0, Qt::AlignTop);
    main->addWidget(panData, 1);
    // The start window is 60 pixels lower because it lacks the row with the tick box and button.
    setFixedHeight(about ? 360 : 300);
}

TfrmSplash *TfrmSplash::CreateSplash(QWidget *owner)
{
    auto *splash = new TfrmSplash(TKind::Start, owner);
    splash->setModal(false);
    // In the middle of the screen, not where its owner (not shown yet) would be.
    RecenterForm(splash);
    return splash;
}

void TfrmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The end point is the current height, so the last colour falls on the lower edge in both
    // kinds.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0xD8, 0xE4, 0xF4));
    painter.fillRect(rect(), gradient);
}

// Without a frame the window is moved by dragging it anywhere.
void TfrmSplash::mousePressEvent(QMouseEvent *event)
{
    // Keeps the pointer's offset within the window: a window at (100,50) pressed at (130,70)
    // stores (30,20), and a move to (200,100) then puts it at (170,80).
    FDragStart = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfrmSplash::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button, so the set of buttons held down is tested.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - FDragStart);
}

void ShowSplashInfo(QWidget *owner)
{
    // The result of exec is not needed, as the tick box has already stored its own change.
    TfrmSplash about(TfrmSplash::TKind::About, owner);
    about.exec();
}
