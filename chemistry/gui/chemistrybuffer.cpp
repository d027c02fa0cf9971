// Buffer pH: the buffer chooser, the own input and the concentration window.
// The computation is the buffer branch of pH_berechnungen.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/shell.h"

#include "app/gui/myframe.h"
#include "chemistry/core/substancetable.h"
#include "chemistry/gui/chemwindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace chemgui;

void ChemistryController::pH_puffer()
{
    QWidget *w = newWindow(mainWindow(), QStringLiteral("Pufferlösung: pH-Berechnung"), 530, 423);
    addLabel(w, QStringLiteral("Puffersystem-Auswahl: LMT-Klick in die entsprechende Zeile."), 5, 8, 522);
    auto *table = new QTableWidget(w);
    table->setGeometry(5, 40, 520, 330);
    if (!setupSubstanceTable(table, chem::TableKind::Buffer, w))
        return;
    QPushButton *cancel = addButton(w, QStringLiteral("abbrechen"), 217, 385);
    connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    // The window and table are stored on the click, not when the chooser opens. With two choosers
    // open, the members then refer to the one that was clicked.
    connect(table, &QTableWidget::cellClicked, this, [this, w, table](int row, int) {
        bufferChooser = w;
        bufferTable = table;
        tabelle_Puffer_clicked(row);
    });
    w->show();
}

// Takes the buffer pair from the clicked row, then opens the concentration window at once or, for
// the own-input row, first a form for names and pK values.
void ChemistryController::tabelle_Puffer_clicked(int row)
{
    // The cell texts are copied before the chooser is closed, so nothing after the close needs the
    // table. For a row with too few cells, value() gives an empty string where at() would fail.
    const QStringList cells = rowTexts(bufferTable, row);
    // Without a base name there is no buffer to compute: ignore the click.
    if (cells.value(0).trimmed().isEmpty())
        return;
    if (bufferChooser)
        bufferChooser->close();
    substanceName.clear();
    bufferBaseName = cells.value(0);
    bufferBasePkB = chem::cellNumber(cells.value(1));
    bufferAcidName = cells.value(2);
    bufferAcidPkS = chem::cellNumber(cells.value(3));

    // The own-input row is recognised by its name in the first column, so the table text and
    // ownInputName() must match exactly.
    if (bufferBaseName != chem::ownInputName()) {
        my_puffersystem();
        return;
    }
    auto *f = new MyFrame(shell());
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    f->setWindowTitle(QStringLiteral("Eingaben Puffersystem"));
    f->setFixedSize(360, 230);
    f->centreOverMainWindow();
    const QStringList captions = {QStringLiteral("Pufferbase: "), QStringLiteral("pKB: "),
                                  QStringLiteral("Puffersäure: "), QStringLiteral("pKS: ")};
    const QStringList names = {QStringLiteral("lE_pufferbase"), QStringLiteral("lE_pKB"),
                               QStringLiteral("lE_puffersaeure"), QStringLiteral("lE_pKS")};
    // Names and pK values alternate: even rows get a wide field of 210, odd rows one of 80, at
    // heights 15, 53, 91 and 129. The captions and object names must keep the same order.
    for (int i = 0; i < 4; ++i) {
        QLineEdit *e = addFieldRow(f, captions.at(i), 8, 15 + 38 * i, 120, i % 2 == 0 ? 210 : 80);
        e->setObjectName(names.at(i));
    }
    QPushButton *next = addButton(f, QStringLiteral("weiter"), 60, 185);
    QPushButton *cancel = addButton(f, QStringLiteral("abbrechen"), 200, 185);
    // The handler is given only the frame; the object names set above let the four fields be found
    // from it.
    connect(next, &QPushButton::clicked, this, [this, f]() { myPuffer_eingabe(f); });
    connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    f->show();
}

void ChemistryController::my_puffersystem()
{
    if (bufferBaseName.isEmpty())
        return;
    QWidget *w = newWindow(mainWindow(), QStringLiteral("Puffersystem"), 400, 190);
    addLabel(w, QStringLiteral("<b>voreingestellte Konzentrationen:</b>"), 20, 12, 360);
    QLineEdit *base = addFieldRow(w, QStringLiteral("c(") + bufferBaseName + QStringLiteral(") mol/l: "),
                                  10, 50, 250, 110, QStringLiteral("0.1"));
    QLineEdit *acid = addFieldRow(w, QStringLiteral("c(") + bufferAcidName + QStringLiteral(") mol/l: "),
                                  10, 90, 250, 110, QStringLiteral("0.1"));
    QPushButton *take = addButton(w, QStringLiteral("übernehmen"), 70, 145, 120);
    QPushButton *cancel = addButton(w, QStringLiteral("abbrechen"), 215, 145, 120);

    // Computes with the buffer pair this window was opened for.
    const QString baseName = bufferBaseName;
    const double kb = bufferBasePkB;
    const QString acidName = bufferAcidName;
    const double ks = bufferAcidPkS;
    // The lambda copies the local variables but reaches members through this. Another buffer may
    // have been chosen while the window was open, so the pair is written back from the copies
    // before pH_berechnungen runs. The fields must be set before that call too.
    connect(take, &QPushButton::clicked, this, [=]() {
        bufferBaseName = baseName;
        bufferBasePkB = kb;
        bufferAcidName = acidName;
        bufferAcidPkS = ks;
        concentrationFields = {base, acid};
        pH_berechnungen();
    });
    // Return goes through the button, so keyboard and mouse start the same computation.
    connect(base, &QLineEdit::returnPressed, take, &QPushButton::click);
    connect(acid, &QLineEdit::returnPressed, take, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    w->show();
    // With the focus on the button, the preset 0.1 mol/l values can be accepted from the keyboard
    // at once.
    take->setFocus();
}
