#pragma once
// TZNHTMLHelp: the program's help, HTML pages shown in a help window of our
// own. Helpfile names the contents page; the topic of help context N is the
// page "N.html" beside it. One instance serves the program (the application
// data module holds it and the main window sets its file); InstallHelpHandler
// makes it answer every help request of the windows and dialogs.
//
//   help.SetHelpfile(QCoreApplication::applicationDirPath() + "/Hilfe/index.html");
//   help.ShowHelpControl();   // F1: the topic of the focused control
//
// A missing contents page is reported with "Die Hilfedatei %s wurde nicht
// gefunden!" naming the page by its full path; a topic without a page shows
// the contents when AutoToc is set.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

class TZNHTMLHelp : public QObject {
public:
    explicit TZNHTMLHelp(QObject *owner = nullptr);
    ~TZNHTMLHelp() override;

    const QString &Helpfile() const { return FHelpfile; }
    void SetHelpfile(const QString &file) { FHelpfile = file; }
    // Show the contents when a topic has no page.
    bool AutoToc = true;

    // The page of a help context (its absolute value).
    QString TopicFile(int context) const;

    bool ShowHelpToc();
    bool ShowHelpContext(int context);
    // The topic of the focused control of the active window, or of the
    // nearest parent that has one; the contents when none has.
    bool ShowHelpControl();
    bool ShowHelpControlFor(const QWidget *control);
    // Closes the help window.
    void CloseHelp();

    // The help window; none before the first page was shown.
    QTextBrowser *HelpWindow() const { return FWindow; }
    // The page shown; empty when the window is not open.
    QString CurrentPage() const;

private:
    bool ShowPage(const QString &file);

    QString FHelpfile;
    QPointer<QTextBrowser> FWindow;
};

// Makes help answer the program's help requests (controls/zdhelpcontext.h): a
// request with a context shows that topic, one without the focused control's.
void InstallHelpHandler(TZNHTMLHelp &help);
