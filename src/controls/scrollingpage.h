#pragma once
// A page that scrolls when its window is smaller than the page's content
// needs (a card on a small screen): the page is the scroll area, named as
// the page; its content is the widget it holds, resized with it while
// there is room. It asks for the room of its whole content, so a window
// opens showing it whole where the screen allows. The page itself takes no
// focus: Tab goes from field to field inside it.
//
//   tsKartei = ScrollingPage(QStringLiteral("tsKartei"), inhalt);

class QScrollArea;
class QString;
class QWidget;

QScrollArea *ScrollingPage(const QString &name, QWidget *content);
