// Set-up and loading of the substance tables shown by the calculators.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/shell.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>

bool ChemistryController::setupSubstanceTable(QTableWidget *table, chem::TableKind kind, QWidget *window)
{
    const chem::TableLayout layout = chem::tableLayout(kind);
    const int columns = layout.captions.size();
    table->setRowCount(layout.rows);
    table->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        if (layout.widths.value(c) > 0)
            table->setColumnWidth(c, layout.widths.at(c));
    }
    table->setHorizontalHeaderLabels(layout.captions);
    // A single click picks a row; editing in place would only get in its way.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // A two-channel run may have made another folder current.
    if (QDir::currentPath() != shell().startFolder())
        QDir::setCurrent(shell().startFolder());
    const QString path = chem::tablePath(layout.fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(mainWindow(), layout.failureTitle, chem::missingFileText(path));
        if (window)
            window->deleteLater();
        return false;
    }
    const QVector<QStringList> rows = chem::readTableRows(file, layout.rows, columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    }
    return true;
}

bool ChemistryController::setupAcidOrBaseTable(QTableWidget *table, bool base, QWidget *window)
{
    table->setGeometry(10, 10, 390, 326);
    return setupSubstanceTable(table, base ? chem::TableKind::Base : chem::TableKind::Acid, window);
}
