// The preview table of a foreign text file: whether it has a header, how
// many columns it gets, and the cells of its rows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The file's text as the header rule sees it: Latin-1, up to the first zero byte.
QString previewText(const QByteArray &bytes);

// A header (and so a table of as many columns as the tabs say) is assumed
// when the text holds "Time", "Unit" or ":".
bool previewHasHeader(const QString &text);

// Tabs + 1 with a header, otherwise 2.
int previewColumnCount(const QString &text, bool header);

// The most columns the preview table shows. A file with more (a file of
// millions of tabs) would ask the table for millions of columns and never
// show a usable table; it is refused.
constexpr int maxPreviewColumns = 1000;

// Empty if the preview can show `columnCount` columns, otherwise the text
// of the box that refuses the file.
QString previewRefusal(int columnCount);

// The file read in IBM 850 as words separated by white space, commas turned
// into points, cut into rows of `columnCount` words. The last row may be short.
QVector<QStringList> previewRows(const QByteArray &bytes, int columnCount);

// Width in pixels of the preview table for a column count (at most
// maxPreviewColumns are counted).
int previewTableWidth(int columnCount);

// True if the file can give a curve: it is text (no zero byte, no control
// character but tabs, line and page ends and a DOS end-of-file mark) and at
// least two cells read as numbers or times of day. A picture or any other
// binary file, or a text without numbers, holds no value pair.
bool previewHoldsNumberPair(const QByteArray &bytes, const QVector<QStringList> &rows);
