// "weiter" of the chemistry calculators' dialogs: they read their fields
// and go on to the next window.
#include "chemistry/gui/chemistrycontroller.h"

#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/phcalc.h"
#include "chemistry/gui/chemwindows.h"
#include "chemistry/gui/simulationwindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString checkedRadioText(const QWidget *dialog)
{
    for (const QRadioButton *rb : dialog->findChildren<QRadioButton *>()) {
        if (rb->isChecked())
            return rb->text();
    }
    return QString();
}

QString fieldText(const QWidget *dialog, const QString &objectName)
{
    const auto *e = dialog->findChild<QLineEdit *>(objectName);
    return e ? e->text() : QString();
}

// Closes a "weiter" dialog for good (Escape only hides a MyFrame).
void discard(QWidget *dialog)
{
    dialog->close();
    dialog->deleteLater();
}

} // namespace

void ChemistryController::ok_ph_calc(QWidget *dialog)
{
    const QString choice = checkedRadioText(dialog);
    discard(dialog);
    if (choice == QStringLiteral("pH: saure/alkalische Lösung"))
        pH_saueralkalisch();
    else if (choice == QStringLiteral("pH: Pufferlösung"))
        pH_puffer();
    else if (choice == QLatin1String("Gehaltsberechnung"))
        GehaltsBerechnung();
    else if (choice == QLatin1String("molare Masse"))
        molareMasse();
}

void ChemistryController::HA_or_B(QWidget *dialog)
{
    const QString kind = checkedRadioText(dialog);
    discard(dialog);
    const bool acid = kind == QStringLiteral("Säure");
    auto *f = new MyFrame(shell());
    f->setAttribute(Qt::WA_DeleteOnClose);   // Escape discards it as well
    f->setWindowTitle(QStringLiteral("eigene Eingaben"));
    f->setFixedSize(300, 160);
    f->centreOverMainWindow();
    chemgui::addFieldRow(f, acid ? QStringLiteral("Säure:") : QStringLiteral("Base:"), 10, 20, 60, 200)
        ->setObjectName(QStringLiteral("lE_name"));
    chemgui::addFieldRow(f, acid ? QStringLiteral("pKS:") : QStringLiteral("pKB:"), 10, 60, 60, 80)
        ->setObjectName(QStringLiteral("lE_pK"));
    QPushButton *next = chemgui::addButton(f, QStringLiteral("weiter"), 40, 115);
    QPushButton *cancel = chemgui::addButton(f, QStringLiteral("abbrechen"), 165, 115);
    connect(next, &QPushButton::clicked, this, [this, f, acid]() { ha_b_Eingabe(f, acid); });
    connect(cancel, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    f->show();
}

void ChemistryController::ha_b_Eingabe(QWidget *dialog, bool acid)
{
    const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lE_name"));
    const auto *pk = dialog->findChild<QLineEdit *>(QStringLiteral("lE_pK"));
    if (!name || !pk)
        return;
    const QString pkText = pk->text().trimmed();
    const chem::PkInput typed = chem::readPk(pkText);
    if (!pkText.isEmpty() && !typed.valid) {
        shell().notice(dialog->windowTitle(),
                       chem::pkRefusal(acid ? QStringLiteral("pKS") : QStringLiteral("pKB"), pkText));
        return;
    }
    const double value = typed.value;
    substanceName = name->text();
    pKS = (acid && !pkText.isEmpty()) ? value : chem::noPkS;
    pKB = (!acid && !pkText.isEmpty()) ? value : chem::noPkB;
    discard(dialog);
    openConcentrationWindow();
}

void ChemistryController::myPuffer_eingabe(QWidget *dialog)
{
    auto text = [dialog](const char *objectName) { return fieldText(dialog, QLatin1String(objectName)); };
    const QString base = text("lE_pufferbase");
    // An empty base name would send the computation to the acid/base branch.
    if (base.trimmed().isEmpty()) {
        shell().notice(dialog->windowTitle(), QStringLiteral("Der Name der Pufferbase fehlt.\nEingabe wiederholen!"));
        return;
    }
    // An empty pK counts as 0, as before; anything else must be usable.
    const struct { const char *field; const char *caption; } pks[] = {{"lE_pKB", "pKB"}, {"lE_pKS", "pKS"}};
    for (const auto &pk : pks) {
        const QString typed = text(pk.field);
        if (!typed.trimmed().isEmpty() && !chem::readPk(typed).valid) {
            shell().notice(dialog->windowTitle(), chem::pkRefusal(QLatin1String(pk.caption), typed));
            return;
        }
    }
    bufferBaseName = base;
    bufferBasePkB = chem::readPk(text("lE_pKB")).value;
    bufferAcidName = text("lE_puffersaeure");
    bufferAcidPkS = chem::readPk(text("lE_pKS")).value;
    discard(dialog);
    my_puffersystem();
}

void ChemistryController::takeSimulationOwnInput(QWidget *dialog)
{
    auto text = [dialog](const QString &objectName) { return fieldText(dialog, objectName); };
    // An empty pK field gives 0, an absent step. A typed pK that is no
    // number or lies beyond what the calculation can handle is refused and
    // the entry stays open for a correction.
    const QString prefix = simulation.kind == chem::TitrandKind::Acid ? QStringLiteral("pKS") : QStringLiteral("pKB");
    double pk[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        const QString typed = text(QStringLiteral("lE_pK") + QString::number(i + 1));
        if (typed.trimmed().isEmpty())
            continue;
        const chem::PkInput input = chem::readPk(typed);
        if (!input.valid) {
            shell().notice(dialog->windowTitle(), chem::pkRefusal(prefix + QString::number(i + 1), typed));
            return;
        }
        pk[i] = input.value;
    }
    // Without pK1 there is no curve, and a pK3 without pK2 would be dropped:
    // say so while the entry is still open.
    const int missing = chem::missingPk(pk);
    if (missing >= 0) {
        shell().notice(dialog->windowTitle(), chem::missingPkText(prefix, missing));
        return;
    }
    substanceName = text(QStringLiteral("lE_name"));
    simulation.pK1 = pk[0];
    simulation.pK2 = pk[1];
    simulation.pK3 = pk[2];
    discard(dialog);
    openSimulationInput();
}
