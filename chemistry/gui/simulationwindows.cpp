/*
 * Builds the windows of the titration simulation and returns the widgets the caller has to work
 * with. Cancel buttons and the Enter key are connected here, while filling the table, connecting
 * the buttons that lead on and showing the windows are left to the caller. The chooser and the
 * input window are plain windows from newWindow; the own-input dialog and the progress window are
 * MyFrame objects.
 */
#include "chemistry/gui/simulationwindows.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "chemistry/gui/chemwindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace chemgui {

SimulationChooser buildSimulationChooser(QWidget *mainWindow, const chem::SimulationWording &wording)
{
    SimulationChooser c;
    c.window = newWindow(mainWindow, wording.windowTitle, 470, 423);
    c.window->setObjectName(QStringLiteral("simulationChooser"));
    addLabel(c.window, wording.firstCaption, 40, 3, 390, 20);
    addLabel(c.window, wording.secondCaption, 40, 24, 390, 22);
    c.table = new QTableWidget(c.window);
    c.table->setGeometry(40, 50, 390, 326);
    QPushButton *cancel = addButton(c.window, QStringLiteral("abbrechen"), 185, 386);
    // Closing also deletes the window, since newWindow sets WA_DeleteOnClose. The table goes with
    // it, so the returned pointers are valid only until then.
    QObject::connect(cancel, &QPushButton::clicked, c.window, &QWidget::close);
    return c;
}

SimulationOwnInput buildSimulationOwnInput(Shell &shell, const chem::SimulationWording &wording)
{
    auto *f = new MyFrame(shell);
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    // MyFrame::ha_b_Eingabe recognises the dialog by this name and then looks up lE_name and
    // lE_pK1 to lE_pK3, so the names given here and there must match.
    f->setObjectName(simulationOwnInputName());
    f->setWindowTitle(QStringLiteral("Neutralisation: eigene Eingaben "));
    f->setFixedSize(350, 220);
    f->centreOverMainWindow();
    addFieldRow(f, wording.nameLabel, 10, 20, 70, 230)->setObjectName(QStringLiteral("lE_name"));
    // Rows are 38 pixels apart below the name at y = 20: y = 58, 96 and 134. The last one ends at
    // 160, above the buttons at 178.
    for (int i = 1; i <= 3; ++i) {
        addFieldRow(f, wording.pkPrefix + QString::number(i) + QLatin1Char(':'), 10, 20 + 38 * i, 70, 80)
            ->setObjectName(QStringLiteral("lE_pK%1").arg(i));
    }
    QPushButton *next = addButton(f, QStringLiteral("weiter"), 60, 178);
    QPushButton *cancel = addButton(f, QStringLiteral("abbrechen"), 190, 178);
    QObject::connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    return {f, next};
}

SimulationInput buildSimulationInput(QWidget *mainWindow, const QString &substance, const QString &titrator)
{
    SimulationInput in;
    in.window = newWindow(mainWindow, QStringLiteral("Auswahl: ") + substance, 350, 240);
    in.window->setObjectName(QStringLiteral("simulationInput"));
    addLabel(in.window, QStringLiteral("<b>Voreinstellungen:</b>"), 20, 8, 300);
    const int labelWidth = 222;
    in.cTitrator = addFieldRow(in.window, chem::titratorConcentrationCaption(titrator), 6, 40, labelWidth, 100,
                               QStringLiteral("0.1"));
    in.cTitrand = addFieldRow(in.window, chem::titrandConcentrationCaption(substance), 6, 74, labelWidth, 100,
                              QStringLiteral("0.1"));
    in.titrandMl = addFieldRow(in.window, chem::titrandVolumeCaption(substance), 6, 108, labelWidth, 100,
                               QStringLiteral("10"));
    QLabel *stepLabel = addLabel(in.window, chem::stepCaption(titrator), 6, 142, labelWidth, 26);
    stepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    in.step = new QComboBox(in.window);
    // Repeats the placement of addFieldRow, x + labelWidth + 4 = 232, so that the list lines up
    // with the entry fields above it.
    in.step->setGeometry(6 + labelWidth + 4, 142, 100, 26);
    in.step->addItems(chem::stepChoices());
    in.step->setCurrentIndex(0);
    in.take = addButton(in.window, QStringLiteral("übernehmen"), 50, 196, 110);
    QPushButton *cancel = addButton(in.window, QStringLiteral("abbrechen"), 190, 196, 110);
    QObject::connect(cancel, &QPushButton::clicked, in.window, &QWidget::close);
    // A plain QWidget has no default button as a QDialog does, so Enter in any of the three fields
    // is passed on as a click on "übernehmen" and takes the same path.
    for (QLineEdit *e : {in.cTitrator, in.cTitrand, in.titrandMl})
        QObject::connect(e, &QLineEdit::returnPressed, in.take, &QPushButton::click);
    return in;
}

// Only the frame is returned; the bar is its child and has to be reached through it. With a count
// of 0 the range is 0 to 0, which Qt shows as a busy indicator.
MyFrame *buildSimulationProgress(Shell &shell, const QString &substance, int count)
{
    auto *f = new MyFrame(shell);
    f->setObjectName(QStringLiteral("simulationProgress"));
    f->setWindowTitle(substance + QStringLiteral(": Neutralisation"));
    f->setFixedSize(320, 50);
    f->centreOverMainWindow();
    auto *bar = new QProgressBar(f);
    bar->setGeometry(50, 16, 220, 18);
    bar->setRange(0, count);
    bar->setValue(0);
    return f;
}

} // namespace chemgui
