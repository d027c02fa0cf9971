// The rows of the value list, kept compact: a value row as its number and
// either the value texts read from a file or the values themselves (put
// into text when the row is shown), a text row (evaluation results) as its
// text. A file of a hundred thousand values so fills a few buffers instead
// of a string for every row.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class ValueRows
{
public:
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void reserve(int rows) { m_rows.reserve(size_t(qMax(0, rows))); }

    // "n.  X/Y" with the texts as given.
    void appendValue(int number, QStringView xText, QStringView yText);
    // "n.  X/Y" with the values in general format.
    void appendValue(int number, double x, double y);
    void appendText(const QString &text);
    void append(const ValueRows &other);
    void clear();

    // The row as the list shows it; empty for a row that does not exist.
    QString text(int row) const;
    QStringList texts() const;

private:
    struct Row {
        int number;   // 0: a text row
        int start;    // < 0: the values below give the texts
        int split;    // end of the X text (value rows from texts)
        int end;
        double x, y;
    };
    int appendChars(QStringView text);

    std::vector<Row> m_rows;
    QString m_chars;   // the texts of all rows one after the other
};
