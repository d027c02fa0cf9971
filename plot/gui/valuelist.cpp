/*
 * Keeps the value list as compact rows and hands the view a row's text and colour only when it
 * asks for them. The widget passes additions on to the model, whose append overloads announce the
 * new rows before changing the store, so that the view's row count stays in step. Colours sit in a
 * hash keyed by row number, which works because rows are added at the end and removed all at once.
 */
#include "plot/gui/valuelist.h"

int ValueListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows in a flat list have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows.text(index.row());
    if (role == Qt::ForegroundRole && m_colours.contains(index.row()))
        return m_colours.value(index.row());
    return QVariant();
}

void ValueListModel::append(const QStringList &rows)
{
    if (rows.isEmpty())
        return;
    // The last number is inclusive: 3 rows added to 10 are announced as 10 to 12. An empty batch
    // would give a last row before the first, hence the early return.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    for (const QString &row : rows)
        m_rows.appendText(row);
    endInsertRows();
}

void ValueListModel::append(ValueRows rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    if (m_rows.isEmpty())
        m_rows = std::move(rows);
    else
        m_rows.append(rows);
    endInsertRows();
}

void ValueListModel::append(const QString &row, const QColor &colour)
{
    // Stored under the number the row is about to get, so the colour is in place when the view
    // hears of the insertion.
    m_colours.insert(m_rows.size(), QBrush(colour));
    append(QStringList{row});
}

void ValueListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_colours.clear();
    endResetModel();
}

ValueList::ValueList(QWidget *parent)
    : QListView(parent), m_model(new ValueListModel(this))
{
    setModel(m_model);
    // Every row is one line of the same font: the view need not measure
    // each of them.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::optional<ValueListRow> ValueList::item(int row) const
{
    if (row < 0 || row >= m_model->rows().size())
        return std::nullopt;
    return ValueListRow(m_model->rows().text(row), m_model->foreground(row));
}

int ValueList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}
