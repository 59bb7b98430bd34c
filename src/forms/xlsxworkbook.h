#pragma once
// A workbook of libxlsxwriter, which writes only to a path of its own at
// close: it is made in a private folder of its own, and closing hands its
// bytes over, so that the caller can put them in place through a save file
// (a failed save then leaves the old file). The folder goes with the object.
//
//   TXlsxWorkbook book;
//   if (!book.Book()) fail(book.Error());
//   ... worksheet_write_string(workbook_add_worksheet(book.Book(), nullptr), ...);
//   QByteArray bytes; QString error;
//   if (!book.Close(bytes, error)) fail(error);

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

struct lxw_workbook;

class TXlsxWorkbook {
public:
    TXlsxWorkbook();
    // An unclosed book is dropped without writing.
    ~TXlsxWorkbook();
    TXlsxWorkbook(const TXlsxWorkbook &) = delete;
    TXlsxWorkbook &operator=(const TXlsxWorkbook &) = delete;

    // None when it could not be made (Error says why).
    lxw_workbook *Book() const { return FBook; }
    const QString &Error() const { return FError; }
    // The private folder itself could not be made.
    bool WorkFolderMissing() const { return !FWork.isValid(); }
    // Writes the book and reads it back; false with the cause in error.
    bool Close(QByteArray &bytes, QString &error);

private:
    QTemporaryDir FWork;
    // The folder's path as the library keeps it (it may hold on to the pointer).
    QByteArray FWorkPath;
    lxw_workbook *FBook = nullptr;
    QString FError;
};
