/*
 * Keeps the rows as small records that point into one shared character buffer, and puts a row
 * together only when text() asks for it. Two marks tell the kinds of row apart: a negative start
 * means the numbers are in the record, and number 0 means a plain text row.
 */
#include "plot/core/valuerows.h"

#include "plot/core/numberformat.h"

int ValueRows::appendChars(QStringView text)
{
    const int start = m_chars.size();
    // Amortised growth: append() alone would reallocate exactly.
    if (m_chars.capacity() < start + int(text.size()))
        m_chars.reserve(qMax(2 * m_chars.capacity(), start + int(text.size()) + 256));
    m_chars.append(text.data(), int(text.size()));
    return start;
}

// Both texts lie side by side, so split ends X and begins Y. In an empty buffer "1.5" and "20"
// give start 0, split 3 and end 5.
void ValueRows::appendValue(int number, QStringView xText, QStringView yText)
{
    const int start = appendChars(xText);
    const int split = appendChars(yText);
    m_rows.push_back(Row{number, start, split, int(m_chars.size()), 0, 0});
}

void ValueRows::appendValue(int number, double x, double y)
{
    m_rows.push_back(Row{number, -1, -1, -1, x, y});
}

void ValueRows::appendText(const QString &text)
{
    const int start = appendChars(text);
    m_rows.push_back(Row{0, start, start, int(m_chars.size()), 0, 0});
}

void ValueRows::append(const ValueRows &other)
{
    // The offset must be read before the other buffer is added, as that is where its texts will
    // begin.
    const int offset = m_chars.size();
    appendChars(other.m_chars);
    m_rows.reserve(m_rows.size() + other.m_rows.size());
    for (Row r : other.m_rows) {
        // Rows holding numbers keep their -1; shifted, they would be taken for rows with text in
        // the buffer.
        if (r.start >= 0) {
            r.start += offset;
            r.split += offset;
            r.end += offset;
        }
        m_rows.push_back(r);
    }
}

void ValueRows::clear()
{
    m_rows.clear();
    m_chars.clear();
}

QString ValueRows::text(int row) const
{
    if (row < 0 || row >= size())
        return QString();
    const Row &r = m_rows[size_t(row)];
    // This test comes first because such a row has no valid offsets to cut from.
    if (r.start < 0)
        return valueRowText(r.number, r.x, r.y);
    if (r.number == 0)
        return m_chars.mid(r.start, r.end - r.start);
    return valueRowText(r.number, m_chars.mid(r.start, r.split - r.start), m_chars.mid(r.split, r.end - r.split));
}

QStringList ValueRows::texts() const
{
    QStringList all;
    all.reserve(size());
    for (int i = 0; i < size(); ++i)
        all.append(text(i));
    return all;
}
