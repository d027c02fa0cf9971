// Molar mass calculator: loads the element table into a hidden table,
// asks for a sum formula and shows its molar mass.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/shell.h"

#include "chemistry/core/molarmass.h"
#include "chemistry/core/substancetable.h"
#include "chemistry/gui/chemwindows.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

using namespace chemgui;

// Loads the element table afresh into a window that is never shown, and opens the formula entry
// only if the table looks usable. The entry window passes its field to berechneMolmasse, which
// reads the masses from the hidden table and opens a new entry after a refused formula or a "ja".
// These rounds reuse the loaded table, which stays until the next call here replaces it.
void ChemistryController::molareMasse()
{
    if (elementWindow)
        elementWindow->deleteLater();
    auto *hidden = new QWidget(mainWindow(), Qt::Window);
    hidden->hide();
    auto *table = new QTableWidget(hidden);
    elementWindow = hidden;
    elementTable = table;
    // A missing file has been reported by the loader; the empty table ends here.
    setupSubstanceTable(table, chem::TableKind::Element, nullptr);
    const QTableWidgetItem *first = table->item(0, 0);
    if (!first || first->text().isEmpty()) {
        // Deleting the window also clears the guarded pointers elementWindow and elementTable, so
        // berechneMolmasse finds no table and returns.
        hidden->deleteLater();
        return;
    }
    const QTableWidgetItem *symbol = table->item(0, 1);
    // The first row must be hydrogen. The test asks only for an H somewhere in the symbol cell, so
    // blanks around it do no harm.
    if (!symbol || !symbol->text().contains(QLatin1Char('H'))) {
        hidden->deleteLater();
        return;
    }
    openFormulaWindow();
}

void ChemistryController::openFormulaWindow()
{
    QWidget *w = newWindow(mainWindow(), QStringLiteral("molare Masse: Berechnung"), 420, 150);
    addLabel(w, QStringLiteral("<b>Datenbestand: Elemente 1(H) bis 92(U)</b>"), 20, 10, 380);
    QLineEdit *field = addFieldRow(w, QStringLiteral("Formel der Verbindung: "), 5, 50, 205, 195);
    field->setToolTip(QStringLiteral("z. B. H2SO4, 2 H2O, Ca(OH)2, Al2(SO4)3, CuSO4·5H2O oder CuSO4 5H2O"));
    formulaField = field;
    QPushButton *calc = addButton(w, QStringLiteral("berechnen"), 80, 105, 110);
    QPushButton *cancel = addButton(w, QStringLiteral("abbrechen"), 230, 105, 110);
    connect(calc, &QPushButton::clicked, this, [this, w, field]() {
        // Set again because another formula window may have been opened since and have put its own
        // field here.
        formulaField = field;
        // Only hidden at first: berechneMolmasse still needs the field's text. The window is
        // deleted once the calculation and its message boxes are done.
        w->hide();
        berechneMolmasse();
        w->deleteLater();
    });
    connect(field, &QLineEdit::returnPressed, calc, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    w->show();
    field->setFocus();
}

void ChemistryController::berechneMolmasse()
{
    if (!formulaField || !elementTable)
        return;
    const QString typed = formulaField->text();
    // Cleared before any openFormulaWindow below, which stores the field of the new window here.
    formulaField = nullptr;

    const chem::FormulaParts parts = chem::splitFormula(typed);
    const QString title = chem::formulaTitle(parts.displayFormula);
    if (parts.error == chem::FormulaParts::Error::Empty) {
        QMessageBox::warning(mainWindow(), QStringLiteral("leere Formeleingabe"),
                             QStringLiteral("<b>Formeleingabe wiederholen!</b>"));
        openFormulaWindow();
        return;
    }
    if (parts.error != chem::FormulaParts::Error::None) {
        QMessageBox::warning(mainWindow(), title, chem::formulaErrorText(parts));
        openFormulaWindow();
        return;
    }

    // Rows without a line in the file have no cells and are skipped.
    QVector<chem::ElementMass> elements;
    // Column 1 holds the symbol and column 3 the mass; a symbol without a mass cell is entered
    // with 0.0.
    for (int r = 0; r < elementTable->rowCount(); ++r) {
        const QTableWidgetItem *symbol = elementTable->item(r, 1);
        if (!symbol)
            continue;
        const QTableWidgetItem *mass = elementTable->item(r, 3);
        elements.append({symbol->text(), mass ? chem::cellNumber(mass->text()) : 0.0});
    }
    const chem::MolarMass m = chem::molarMass(parts, elements);
    // A symbol that is not in the table is named in the message, and the user gets a new, empty
    // entry.
    if (!m.ok) {
        QMessageBox::warning(mainWindow(), title, chem::unknownElementText(m.unknownSymbol));
        openFormulaWindow();
        return;
    }
    QMessageBox::information(mainWindow(), QStringLiteral("molare Masse: ") + parts.displayFormula,
                             chem::molarMassText(parts.displayFormula, m.value));

    QMessageBox ask(QMessageBox::Question, QStringLiteral("molare Masse"),
                    QStringLiteral("<b>neue Berechnung?</b>"), QMessageBox::NoButton, mainWindow());
    QPushButton *no = ask.addButton(QStringLiteral("nein"), QMessageBox::RejectRole);
    QPushButton *yes = ask.addButton(QStringLiteral("ja"), QMessageBox::AcceptRole);
    ask.setDefaultButton(no);
    ask.exec();
    // Only "ja" starts another round; "nein", the default, and Escape both end the calculator.
    if (ask.clickedButton() == yes)
        openFormulaWindow();
}
