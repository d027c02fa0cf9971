// The value list beside the plot: one text row per value ("12.  2.5/7.125")
// and the rows of evaluation reports. A list view on a model that keeps the
// rows compact and puts a row into text when the view asks for it, so that
// a file of a hundred thousand values adds its rows in one step, without
// an item object or a string for each.
#pragma once

#include "plot/core/valuerows.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QHash>
#include <QListView>
#include <QStringList>

#include <optional>

class ValueListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void append(const QStringList &rows);
    void append(ValueRows rows);
    // A row in its own colour (the results of the peak areas).
    void append(const QString &row, const QColor &colour);
    QBrush foreground(int row) const { return m_colours.value(row); }
    void clear();
    const ValueRows &rows() const { return m_rows; }

private:
    ValueRows m_rows;
    QHash<int, QBrush> m_colours;   // rows not in the list's own colour
};

// One row as item() gives it.
class ValueListRow
{
public:
    ValueListRow(const QString &text, const QBrush &foreground) : m_text(text), m_foreground(foreground) {}
    QString text() const { return m_text; }
    QBrush foreground() const { return m_foreground; }

private:
    QString m_text;
    QBrush m_foreground;
};

class ValueList : public QListView
{
    Q_OBJECT

public:
    explicit ValueList(QWidget *parent = nullptr);

    int count() const { return m_model->rowCount(); }
    void addItem(const QString &row) { m_model->append(QStringList{row}); }
    void addItems(const QStringList &rows) { m_model->append(rows); }
    void addRows(ValueRows rows) { m_model->append(std::move(rows)); }
    void addItem(const QString &row, const QColor &colour) { m_model->append(row, colour); }
    void clear() { m_model->clear(); }
    // The row's text; nothing for a row that does not exist.
    std::optional<ValueListRow> item(int row) const;
    // The row the user clicked last, -1 if none.
    int currentRow() const;
    QStringList rows() const { return m_model->rows().texts(); }
    const ValueRows &valueRows() const { return m_model->rows(); }

private:
    ValueListModel *m_model;
};
