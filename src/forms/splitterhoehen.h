#pragma once
// TSplitterHoehen: the stored heights of the panels of a vertical
// QSplitter. One widget of the splitter (the stretch widget) takes what the
// panels leave; each panel keeps its height when the window is resized.
//
//   auto *hoehen = new TSplitterHoehen(splitter, 0);   // owned by the splitter
//   hoehen->Load(UserSetup(), 1, QStringLiteral("BstKopftextSplitter"));
//   ...
//   hoehen->Save(UserSetup());                         // on close
//
// The splitter asks for the room of its panels' heights (stored, or as the
// user dragged them) beside the least of the stretch widget, so that a
// scrolling card keeps them. A stored height is applied when the splitter
// first shows with a size. A
// value that is no number, negative or beyond kMaxHoehe keeps the design
// height; a smaller one than MinHoehe is raised to it. Save writes the
// panel's height once it was laid out, else the height read (a panel never
// shown with the design height writes nothing), so a window closed
// without being shown keeps the stored values.

#include <QList>
#include <QObject>
#include <QString>

class QSplitter;
class TSetup;

class TSplitterHoehen : public QObject {
public:
    static constexpr int MinHoehe = 30;
    static constexpr int kMaxHoehe = 10000;

    TSplitterHoehen(QSplitter *splitter, int stretchIndex);

    // Reads the height of the splitter's widget at index from key.
    void Load(TSetup &setup, int index, const QString &key);
    void Save(TSetup &setup) const;
    // The height read for the widget at index; -1 for the design height.
    int Gewuenscht(int index) const;
    // The valid height of a stored text; -1 for none.
    static int Hoehe(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TPanel {
        int Index;
        QString Key;
        int Hoehe;
    };
    void Anwenden();
    void RoomForPanels();

    QSplitter *FSplitter;
    int FStretchIndex;
    QList<TPanel> FPanels;
    bool FAngewendet = false;
    // Dragged by the user: the panels' heights as they are now count.
    bool FGezogen = false;
};
