// Dialog slots of the chemistry calculators.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/phcalc.h"
#include "chemistry/gui/chemwindows.h"
#include "chemistry/gui/simulationwindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Marks the own-input dialog of the pH calculator; the titration
// simulation has an own-input dialog of its own with three pK fields.
const char *const phOwnInput = "pH";

// Searches all nested children and returns the caption of the first checked button, or an empty
// text if none is checked. The slots below compare this caption literally, so rewording a radio
// button means changing the comparison too.
QString checkedRadioText(const QWidget *dialog)
{
    for (const QRadioButton *rb : dialog->findChildren<QRadioButton *>()) {
        if (rb->isChecked())
            return rb->text();
    }
    return QString();
}

} // namespace

// Closes the selection dialog and starts the chosen calculator. A caption that matches none of the
// four, including the empty one, only closes the dialog.
void MyFrame::ok_ph_calc()
{
    const QString choice = checkedRadioText(this);
    close();
    // Deletion is merely queued until control is back in the event loop, so members such as
    // mainWindow can still be read below.
    deleteLater();
    if (!mainWindow)
        return;
    if (choice == QStringLiteral("pH: saure/alkalische Lösung"))
        mainWindow->pH_saueralkalisch();
    else if (choice == QStringLiteral("pH: Pufferlösung"))
        mainWindow->pH_puffer();
    else if (choice == QLatin1String("Gehaltsberechnung"))
        mainWindow->GehaltsBerechnung();
    else if (choice == QLatin1String("molare Masse"))
        mainWindow->molareMasse();
}

// Follows the acid-or-base question with a dialog for a substance of the user's own. The new frame
// carries its context with it: text1 holds the chosen kind and text2 the marker, and ha_b_Eingabe
// reads both when "weiter" is clicked.
void MyFrame::HA_or_B()
{
    const QString kind = checkedRadioText(this);
    close();
    deleteLater();
    if (!mainWindow)
        return;
    // Every other caption counts as a base, also the empty one when nothing is checked;
    // ha_b_Eingabe applies the same test to text1, so labels and stored values agree.
    const bool acid = kind == QStringLiteral("Säure");
    auto *f = new MyFrame(mainWindow);
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    f->text1 = kind;
    f->text2 = QLatin1String(phOwnInput);
    f->setWindowTitle(QStringLiteral("eigene Eingaben"));
    f->setFixedSize(300, 160);
    f->centreOverMainWindow();
    // The object names set on the two fields are the keys ha_b_Eingabe uses with findChild; if
    // they differ, that slot returns without doing anything.
    chemgui::addFieldRow(f, acid ? QStringLiteral("Säure:") : QStringLiteral("Base:"), 10, 20, 60, 200)
        ->setObjectName(QStringLiteral("lE_name"));
    chemgui::addFieldRow(f, acid ? QStringLiteral("pKS:") : QStringLiteral("pKB:"), 10, 60, 60, 80)
        ->setObjectName(QStringLiteral("lE_pK"));
    QPushButton *next = chemgui::addButton(f, QStringLiteral("weiter"), 40, 115);
    QPushButton *cancel = chemgui::addButton(f, QStringLiteral("abbrechen"), 165, 115);
    connect(next, &QPushButton::clicked, f, &MyFrame::ha_b_Eingabe);
    connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    f->show();
}

// Serves two own-input dialogs: the one of the simulation is recognised by its object name and
// passed on, the one of the pH calculator by its marker in text2. All checks come before close(),
// so after a refusal the dialog is still there with what was typed.
void MyFrame::ha_b_Eingabe()
{
    if (!mainWindow)
        return;
    if (objectName() == chemgui::simulationOwnInputName()) {
        takeSimulationOwnInput();
        return;
    }
    if (text2 != QLatin1String(phOwnInput))
        return;
    const auto *name = findChild<QLineEdit *>(QStringLiteral("lE_name"));
    const auto *pk = findChild<QLineEdit *>(QStringLiteral("lE_pK"));
    if (!name || !pk)
        return;
    const bool acid = text1 == QStringLiteral("Säure");
    const QString pkText = pk->text().trimmed();
    const chem::PkInput typed = chem::readPk(pkText);
    // An empty field is allowed and ends up as "no pK" below; only text that was typed and cannot
    // be used is refused.
    if (!pkText.isEmpty() && !typed.valid) {
        mainWindow->notice(windowTitle(), chem::pkRefusal(acid ? QStringLiteral("pKS") : QStringLiteral("pKB"), pkText));
        return;
    }
    const double value = typed.value;
    mainWindow->substanceName = name->text();
    // Both values are written each time so that none is left over from the previous substance. An
    // accepted 4.75 for an acid gives pKS = 4.75 and pKB = noPkB; an empty field gives noPkS and
    // noPkB.
    mainWindow->pKS = (acid && !pkText.isEmpty()) ? value : chem::noPkS;
    mainWindow->pKB = (!acid && !pkText.isEmpty()) ? value : chem::noPkB;
    close();
    deleteLater();
    mainWindow->openConcentrationWindow();
}

// Takes over a buffer system typed by the user. Nothing is assigned until the name and both pK
// values have passed, so a refused entry leaves the main window's buffer data as they were.
void MyFrame::myPuffer_eingabe()
{
    if (!mainWindow)
        return;
    // A field that is not found reads like an empty one.
    auto text = [this](const char *objectName) {
        const auto *e = findChild<QLineEdit *>(QLatin1String(objectName));
        return e ? e->text() : QString();
    };
    const QString base = text("lE_pufferbase");
    // An empty base name would send the computation to the acid/base branch.
    if (base.trimmed().isEmpty()) {
        mainWindow->notice(windowTitle(), QStringLiteral("Der Name der Pufferbase fehlt.\nEingabe wiederholen!"));
        return;
    }
    // An empty pK counts as 0, as before; anything else must be usable.
    const struct { const char *field; const char *caption; } pks[] = {{"lE_pKB", "pKB"}, {"lE_pKS", "pKS"}};
    // The first unusable value ends the slot, so only one message appears at a time, with pKB
    // checked before pKS.
    for (const auto &pk : pks) {
        const QString typed = text(pk.field);
        if (!typed.trimmed().isEmpty() && !chem::readPk(typed).valid) {
            mainWindow->notice(windowTitle(), chem::pkRefusal(QLatin1String(pk.caption), typed));
            return;
        }
    }
    mainWindow->bufferBaseName = base;
    mainWindow->bufferBasePkB = chem::readPk(text("lE_pKB")).value;
    mainWindow->bufferAcidName = text("lE_puffersaeure");
    mainWindow->bufferAcidPkS = chem::readPk(text("lE_pKS")).value;
    close();
    deleteLater();
    mainWindow->my_puffersystem();
}

// Reached through ha_b_Eingabe, which has already tested mainWindow; it is used here without
// another test. The values are collected in a local array first, so the simulation keeps its old
// pK values if any entry is refused.
void MyFrame::takeSimulationOwnInput()
{
    auto text = [this](const QString &objectName) {
        const auto *e = findChild<QLineEdit *>(objectName);
        return e ? e->text() : QString();
    };
    // An empty pK field gives 0, an absent step. A typed pK that is no
    // number or lies beyond what the calculation can handle is refused and
    // the entry stays open for a correction.
    const QString prefix = mainWindow->simulation.kind == chem::TitrandKind::Acid ? QStringLiteral("pKS")
                                                                                  : QStringLiteral("pKB");
    double pk[3] = {0.0, 0.0, 0.0};
    // The index starts at 0 but names and captions at 1: i = 1 reads lE_pK2, and a refusal speaks
    // of pKS2 or pKB2.
    for (int i = 0; i < 3; ++i) {
        const QString typed = text(QStringLiteral("lE_pK") + QString::number(i + 1));
        if (typed.trimmed().isEmpty())
            continue;
        const chem::PkInput input = chem::readPk(typed);
        if (!input.valid) {
            mainWindow->notice(windowTitle(), chem::pkRefusal(prefix + QString::number(i + 1), typed));
            return;
        }
        pk[i] = input.value;
    }
    // Without pK1 there is no curve, and a pK3 without pK2 would be dropped:
    // say so while the entry is still open.
    const int missing = chem::missingPk(pk);
    // A negative result means that no pK is missing; any other also selects the wording of the
    // message.
    if (missing >= 0) {
        mainWindow->notice(windowTitle(), chem::missingPkText(prefix, missing));
        return;
    }
    mainWindow->substanceName = text(QStringLiteral("lE_name"));
    mainWindow->simulation.pK1 = pk[0];
    mainWindow->simulation.pK2 = pk[1];
    mainWindow->simulation.pK3 = pk[2];
    close();
    deleteLater();
    mainWindow->openSimulationInput();
}
