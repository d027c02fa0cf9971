/*
 * Computes the concentration of a titrated sample, and its content if a molar mass is given, from
 * the entries of a panel. The same class also forms the two small windows in which a user
 * describes a standard solution or sample of their own; the mode decides which widgets are built,
 * and the others stay null. A table row arrives through chooseStandard or chooseSample, an own
 * input through eigene_Masslsg or eigene_Probelsg, and both end in the same panel fields and pK
 * texts. berechne_Gehalt reads the numbers from those fields again, so later edits by the user
 * count.
 */
#include "chemistry/gui/calcgehalt.h"

#include "app/core/numberreader.h"
#include "chemistry/core/chemnumbers.h"
#include "chemistry/core/contentcalc.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "chemistry/gui/chemwindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace chemgui;

namespace {

const QString chooseText = QStringLiteral("<<  auswählen");

// Plain text format keeps Qt from reading a substance name as markup. A pointSize of 0 leaves the
// size of the label's font as it is.
QLabel *boldLabel(QWidget *parent, const QString &text, int x, int y, int width, int pointSize = 0)
{
    QLabel *l = addLabel(parent, text, x, y, width, 26);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    l->setFont(f);
    return l;
}

} // namespace

// An own-input window is a child of its panel and is destroyed with it; the panel itself belongs
// to the main window.
CalcGehalt::CalcGehalt(ChemistryController *chemistry, QWidget *main, Mode m, CalcGehalt *panel)
    // The own-input windows stay on top as well, or the panel would hide them.
    : QWidget(panel ? static_cast<QWidget *>(panel) : main, Qt::Window | Qt::WindowStaysOnTopHint),
      controller(chemistry), mainWindow(main), parentPanel(panel), mode(m)
{
    // Closing a window also deletes it, though Qt defers this until control is back in the event
    // loop. Pointers kept elsewhere must allow for that, which is why parentPanel is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    if (mode == Mode::Panel)
        buildPanel();
    else
        buildOwnInput();
}

void CalcGehalt::buildPanel()
{
    setWindowTitle(QStringLiteral("Gehaltsberechnung"));
    // Two rows more than the panel once had: the basicities are shown.
    setFixedSize(380, 515);
    centreOn(this, mainWindow);
    const int lw = 200;   // label width of the entry rows
    const int fw = 150;
    addLabel(this, QStringLiteral("Bitte auswählen und eingeben:"), 20, 10, 340);

    const QString zTip = QStringLiteral("Zahl der Protonen, die ein Teilchen bis zu dem Äquivalenzpunkt abgibt "
                                        "oder aufnimmt, bis zu dem titriert wurde");
    pB_masslsg = addButton(this, QStringLiteral("Maßlösung"), 20, 45, 120);
    pB_masslsg->setToolTip(QStringLiteral("LMT-Klick um auszuwählen"));
    l_masslsg = boldLabel(this, chooseText, 150, 46, 220, 11);
    lE_konzentration = addFieldRow(this, QStringLiteral("Konzentration [mol/l]:"), 10, 85, lw, fw,
                                   QStringLiteral("0.1"));
    lE_verbrauch = addFieldRow(this, QStringLiteral("Verbrauch am ÄP [ml]:"), 10, 120, lw, fw);
    // The longest caption of the panel: its label starts at the left edge.
    lE_zMasslsg = addFieldRow(this, QStringLiteral("Basizität z (Maßlösung):"), 2, 155, lw + 8, 50,
                              QStringLiteral("1"));
    lE_zMasslsg->setObjectName(QStringLiteral("lE_zMasslsg"));
    lE_zMasslsg->setToolTip(zTip);

    pB_probelsg = addButton(this, QStringLiteral("Probelösung"), 20, 200, 120);
    pB_probelsg->setToolTip(QStringLiteral("LMT-Klick um auszuwählen"));
    pB_probelsg->setFocusPolicy(Qt::NoFocus);
    l_probelsg = boldLabel(this, chooseText, 150, 201, 220, 11);
    lE_probevolumen = addFieldRow(this, QStringLiteral("Probe-Volumen  [ml]:"), 10, 240, lw, fw);
    lE_molmasse = addFieldRow(this, QStringLiteral("molare Masse [g/mol]:"), 10, 275, lw, fw);
    lE_zProbe = addFieldRow(this, QStringLiteral("Basizität z (Probe):"), 2, 310, lw + 8, 50, QStringLiteral("1"));
    lE_zProbe->setObjectName(QStringLiteral("lE_zProbe"));
    lE_zProbe->setToolTip(zTip);

    boldLabel(this, QStringLiteral("Ergebnisse (Probe):"), 20, 355, 340);
    l_ergebnis1 = boldLabel(this, QString(), 20, 385, 350);
    l_ergebnis2 = boldLabel(this, QString(), 20, 415, 350);

    pB_beenden = addButton(this, QStringLiteral("beenden"), 40, 470, 120);
    pB_berechnen = addButton(this, QStringLiteral("berechnen"), 220, 470, 120);
    connect(pB_masslsg, &QPushButton::clicked, controller, &ChemistryController::Gehalt_massl_saueralkali);
    connect(pB_probelsg, &QPushButton::clicked, controller, &ChemistryController::Gehalt_probe_saueralkali);
    connect(pB_beenden, &QPushButton::clicked, this, &CalcGehalt::delete_Gehalt);
    connect(pB_berechnen, &QPushButton::clicked, this, &CalcGehalt::berechne_Gehalt);
}

void CalcGehalt::buildOwnInput()
{
    const bool standard = mode == Mode::OwnStandard;
    const QString word = standard ? QStringLiteral("Maßlösung") : QStringLiteral("Probelösung");
    setWindowTitle(word);
    setFixedSize(340, standard ? 265 : 295);
    move(420, 295);
    const int lw = 135;
    // Each row advances y inside its own call, so a row can be left out without moving the others
    // by hand. The last row is at 129 for the standard solution and at 167 for the sample, which
    // puts the buttons at 179 and 217.
    int y = 15;
    lE_name = addFieldRow(this, word + QStringLiteral(": "), 5, y, lw, 185);
    lE_pKS = addFieldRow(this, QStringLiteral("pKS1: "), 5, y += 38, lw, 80);
    lE_pKB = addFieldRow(this, QStringLiteral("pKB: "), 5, y += 38, lw, 80);
    // This field stays null in the window for the standard solution. Only eigene_Probelsg reads
    // it, and the button is connected to that slot only in the sample window.
    if (!standard)
        lE_eigeneMolmasse = addFieldRow(this, QStringLiteral("molare Masse: "), 5, y += 38, lw, 80);
    lE_basizitaet = addFieldRow(this, QStringLiteral("Basizität: "), 5, y += 38, lw, 40);
    QPushButton *cancel = addButton(this, QStringLiteral("abbrechen"), 50, y + 50);
    QPushButton *next = addButton(this, QStringLiteral("weiter"), 190, y + 50);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(next, &QPushButton::clicked, this,
            standard ? &CalcGehalt::eigene_Masslsg : &CalcGehalt::eigene_Probelsg);
}

void CalcGehalt::chooseStandard(const QString &name, const QString &basicityText, const QString &pKsText)
{
    l_masslsg->setText(name);
    // A table cell without a valid basicity leaves the field empty, and the
    // computation asks for it.
    int z = 0;
    lE_zMasslsg->setText(chem::readBasicity(basicityText, &z) ? QString::number(z) : QString());
    standardPksText = pKsText.trimmed();
    // A table row brings no pKB text, so one left from an earlier own input has to go or it would
    // belong to the wrong substance.
    standardPkbText.clear();
}

void CalcGehalt::chooseSample(const QString &name, const QString &molarMassText,
                              const QString &basicityText, const QString &pKsText)
{
    sampleMolarMass = readNumber(molarMassText);
    int z = 0;
    lE_zProbe->setText(chem::readBasicity(basicityText, &z) ? QString::number(z) : QString());
    l_probelsg->setText(name);
    // The computation takes the molar mass from this field, so a value the user changes after
    // choosing the row is the one used.
    lE_molmasse->setText(molarMassText.trimmed());
    samplePksText = pKsText.trimmed();
    samplePkbText.clear();
}

// An empty entry is accepted and leaves the panel's basicity as it was; only text that cannot be
// read gives false. Both callers run this before they write anything else, so a refused entry
// leaves the panel unchanged and the window open for correction.
bool CalcGehalt::takeBasicity(QLineEdit *panelField)
{
    const QString text = lE_basizitaet->text().trimmed();
    if (text.isEmpty())
        return true;
    int z = 0;
    if (chem::readBasicity(text, &z)) {
        panelField->setText(QString::number(z));
        return true;
    }
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("<b>Basizität: '") + text
                             + QStringLiteral("' Eingabe nicht korrekt.\nEingabe wiederholen!</b>"));
    return false;
}

void CalcGehalt::eigene_Masslsg()
{
    CalcGehalt *panel = parentPanel;
    // The QPointer is null once the panel is gone, and then there is nothing left to fill.
    if (!panel) {
        close();
        return;
    }
    if (!takeBasicity(panel->lE_zMasslsg))
        return;
    if (!lE_name->text().isEmpty())
        panel->l_masslsg->setText(lE_name->text());
    // Unlike the name, these texts are taken over even when empty: an empty pKS is what marks a
    // base.
    panel->standardPksText = lE_pKS->text().trimmed();
    panel->standardPkbText = lE_pKB->text().trimmed();
    close();
}

void CalcGehalt::eigene_Probelsg()
{
    CalcGehalt *panel = parentPanel;
    if (!panel) {
        close();
        return;
    }
    if (!takeBasicity(panel->lE_zProbe))
        return;
    if (!lE_name->text().isEmpty())
        panel->l_probelsg->setText(lE_name->text());
    panel->samplePksText = lE_pKS->text().trimmed();
    panel->samplePkbText = lE_pKB->text().trimmed();
    // An empty molar mass also replaces the old one, which would belong to another substance. The
    // panel then shows the concentration without a content line.
    panel->lE_molmasse->setText(lE_eigeneMolmasse->text());
    close();
}

void CalcGehalt::clearResults()
{
    l_ergebnis1->clear();
    l_ergebnis2->clear();
}

// The old results are cleared as well, so that no earlier value stands beside entries it was not
// computed from.
void CalcGehalt::refuseEntry(QLineEdit *field)
{
    QMessageBox::warning(this, QStringLiteral("Gehaltsberechnung"),
                         QStringLiteral("<b>") + fieldCaption(field) + QStringLiteral(" '") + field->text()
                             + QStringLiteral("' Eingabe nicht korrekt.\nEingabe wiederholen!</b>"));
    clearResults();
}

void CalcGehalt::berechne_Gehalt()
{
    // The own-input windows have none of the fields read below; their pointers are null.
    if (mode != Mode::Panel)
        return;
    // The kinds are compared by the pKS texts alone, before a number is read, so a wrong pair is
    // reported first.
    if (!chem::kindsDiffer(standardPksText, samplePksText)) {
        QMessageBox::warning(this, QStringLiteral("Fehler bei Auswahl"),
                             QStringLiteral("Maßlösung und Probelösung sind von gleicher Art.\n")
                                 + QStringLiteral("Bitte Auswahl überprüfen und erneut vornehmen!"));
        clearResults();
        return;
    }
    // A quotient of a zero or unreadable entry would be shown as inf or nan:
    // such an entry is refused, naming its row.
    // c(Probe) needs no molar mass: without one only the Gehalt line stays empty.
    const bool withMolarMass = !lE_molmasse->text().trimmed().isEmpty();
    // The order fixes the indexes used below: 0 concentration, 1 consumption, 2 sample volume. The
    // optional molar mass must stay last, at 3, so that leaving it out does not shift the rest.
    QList<QLineEdit *> fields = {lE_konzentration, lE_verbrauch, lE_probevolumen};
    if (withMolarMass)
        fields << lE_molmasse;
    QList<double> values;
    for (QLineEdit *f : fields) {
        bool ok = false;
        const double v = readNumber(f->text(), &ok);
        // The negated comparison also refuses NaN, which a plain test for v <= 0 would let
        // through. Negative entries are refused here, not stripped of their sign.
        if (!ok || !(v > 0.0) || !qIsFinite(v)) {
            refuseEntry(f);
            return;
        }
        values << v;
    }
    int z[2] = {0, 0};
    QLineEdit *zFields[2] = {lE_zMasslsg, lE_zProbe};
    for (int i = 0; i < 2; ++i) {
        if (!chem::readBasicity(zFields[i]->text(), &z[i])) {
            refuseEntry(zFields[i]);
            return;
        }
    }
    // The arguments go by solution, not by the order of the list: basicity, volume and
    // concentration of the standard, then basicity and volume of the sample. The signal below
    // carries the standard's z times its concentration, so 0.1 mol/l with z = 2 is sent as 0.2.
    const double c = chem::sampleConcentration(z[0], values.at(1), values.at(0), z[1], values.at(2));
    // The fit of a measured titration curve starts from this sample and
    // standard solution: z times the concentration is what one monoprotic
    // titrator of the model would carry.
    if (controller)
        emit controller->titrationInputsChosen(values.at(2), z[0] * values.at(0), samplePksText.trimmed().isEmpty(), 0);
    l_ergebnis1->setText(chem::concentrationLine(c));
    // values.at(3) exists only if a molar mass was entered, and the conditional does not evaluate
    // it otherwise.
    l_ergebnis2->setText(withMolarMass ? chem::contentLine(chem::sampleContent(values.at(3), c)) : QString());
    // From the first successful computation on, Return in the sample volume field computes again.
    // Without the unique connection each run would add another, and one key press would compute
    // several times.
    connect(lE_probevolumen, &QLineEdit::returnPressed, this, &CalcGehalt::berechne_Gehalt,
            Qt::UniqueConnection);
}

void CalcGehalt::delete_Gehalt()
{
    // The controller's pointer is cleared only if it still refers to this panel, so a newer one
    // stays registered.
    if (controller && controller->contentPanel == this)
        controller->contentPanel = nullptr;
    close();
}
