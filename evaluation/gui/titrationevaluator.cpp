/*
 * Runs three evaluations of a titration curve: smoothed derivatives, a Gran line and the fit of a
 * titration model. Each menu method first gets curve 1 through titrationCurve(), asks for inputs
 * in a modal dialog and lists its report; a new curve goes into the store through addCurve(). A
 * change is recorded for undo with a snapshot that has to be taken before the store is touched.
 * The Gran range may instead come from two clicks, so gran() can return early and granClick()
 * finishes the work later. The fitted model and the Gran line are not in the store: members hold
 * them, and the paint path asks for them in pixels.
 */
#include "evaluation/gui/titrationevaluator.h"

#include "evaluation/gui/evaluationcontroller.h"

#include "app/core/numberreader.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "files/gui/savequestion.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/plotcanvas.h"
#include "plot/gui/valuelist.h"
#include "chemistry/core/substancetable.h"
#include "evaluation/core/derivatives.h"
#include "evaluation/core/granplot.h"
#include "evaluation/core/gsl/titrationevaluation.h"
#include "evaluation/core/gsl/titrationfit.h"
#include "evaluation/core/gsl/titrationreport.h"
#include "evaluation/core/tablematch.h"
#include "evaluation/gui/titrationcommand.h"
#include "plot/core/numberformat.h"
#include "plot/core/plotmapping.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString granStatus(const GranLine &g)
{
    return QStringLiteral("Gran-Auswertung: V(ÄP) = %1 ml").arg(g.equivalenceVolume, 0, 'f', 2);
}

// A modal dialog of the program with "abbrechen" and an action button.
MyFrame *inputDialog(Shell &shell, const QString &title, const QString &action, QFormLayout *&form)
{
    auto *d = new MyFrame(shell);
    // The callers read the input widgets after exec() has returned and then delete the dialog
    // themselves, so closing it must not free it.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->setWindowTitle(title);
    auto *box = new QVBoxLayout(d);
    // Handed back through the reference parameter so that the caller can add its rows; the
    // dialog's layout owns it.
    form = new QFormLayout;
    box->addLayout(form);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(action, d);
    auto *cancel = new QPushButton(QStringLiteral("abbrechen"), d);
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return d;
}

// Reads the acid or base table below the start directory for the comparison in fit(). A table that
// cannot be opened gives an empty list and no message, so the fit goes on without rows to match.
QVector<QStringList> substanceRows(const QString &startDirectory, bool base)
{
    const chem::TableLayout layout = chem::tableLayout(base ? chem::TableKind::Base : chem::TableKind::Acid);
    QFile f(QDir(startDirectory).filePath(chem::tablePath(layout.fileName)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return chem::readTableRows(f, layout.rows, 4);
}

const QString maxCurvesTitle = QStringLiteral("maximal 4 Messkurven");
const QString maxCurvesText = QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!");

} // namespace

// The controller becomes the QObject parent and deletes this object with itself, so the evaluator
// belongs on the heap.
TitrationEvaluator::TitrationEvaluator(EvaluationController &controller) : QObject(&controller), c(controller)
{
    setObjectName(QStringLiteral("titrationEvaluator"));
}

// Drops what refers to curves of the store: a range being chosen, the Gran line and the display of
// the fit. The dialog inputs stay for the next evaluation. fittedModel may stay too, since
// modelPolyline() draws nothing while fitDisplay is false.
void TitrationEvaluator::reset()
{
    granMode = false;
    granBounds.clear();
    granCurve = 0;
    granLine = GranLine();
    fitDisplay = false;
}

void TitrationEvaluator::takeInputs(double sampleVolumeMl, double titratorConcentration, bool base, int steps)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negative values; isfinite()
    // then refuses infinity. One bad number leaves all the remembered inputs as they were.
    if (!(sampleVolumeMl > 0) || !(titratorConcentration > 0) || !std::isfinite(sampleVolumeMl)
        || !std::isfinite(titratorConcentration))
        return;
    sampleMl = sampleVolumeMl;
    titratorMolL = titratorConcentration;
    fitBase = base;
    // A step count outside 1 to 3 keeps the former one, while the other inputs are still taken
    // over.
    if (steps >= 1 && steps <= 3)
        fitSteps = steps;
}

// Collects the two clicks that limit the Gran range. True means the click was used up here, which
// holds for the first click as well, although nothing is evaluated yet.
bool TitrationEvaluator::granClick(int valueIndex)
{
    if (!granMode)
        return false;
    granBounds << valueIndex;
    // The points may be clicked in either order: 17 and then 9 gives the range 9 to 17, both ends
    // included. The curve is that of the lower index, and points of other curves in between are
    // left out.
    if (granBounds.size() < 2)
        return true;
    // Every point between the two clicked ones, of the clicked curve.
    const int from = qMin(granBounds.at(0), granBounds.at(1)), to = qMax(granBounds.at(0), granBounds.at(1));
    QVector<int> indexes;
    for (int i = from; i <= to; ++i) {
        if (c.curveHost().curveStore().curveOfIndex(i) == c.curveHost().curveStore().curveOfIndex(from))
            indexes << i;
    }
    // The choice is ended before the evaluation, so that a further click is no longer taken as a
    // bound of this range.
    granMode = false;
    granBounds.clear();
    c.canvas().setBoundClickMode(BoundKind::Lines, false);
    finishGran(indexes);
    return true;
}

// Copies curve 1 into the two output vectors and checks that it can be evaluated. They may already
// be filled when a curve that is too short gives false, so callers must go by the return value.
bool TitrationEvaluator::titrationCurve(const QString &title, QVector<double> &volume, QVector<double> &ph)
{
    if (c.evaluationPointsMissing())
        return false;
    // Without a stored unit for curve 1 the unit shown in the plot decides. Times are refused
    // because the evaluations compute with volumes.
    const QString xUnit = c.curveHost().curveStore().xUnits.value(0, c.canvas().shownXUnit());
    if (isTimeUnit(xUnit)) {
        c.shell().notice(title, QStringLiteral("Die X-Werte sind Zeiten (%1).<br>Zuerst mit \"X-Werte in ml-Werte umrechnen\" "
                                     "(Messwerte-Menü) in ml umrechnen!").arg(xUnit.toHtmlEscaped()));
        return false;
    }
    // curveLast() is the index of the last value itself, hence the + 1: first 0 and last 24 give
    // 25 values.
    const int first = c.curveHost().curveStore().curveStart(1), last = c.curveHost().curveStore().curveLast(1);
    volume = c.curveHost().curveStore().x.mid(first, last - first + 1);
    ph = c.curveHost().curveStore().y.mid(first, last - first + 1);
    if (volume.size() < minDerivativePoints) {
        c.shell().notice(title, QStringLiteral("Zu wenige Messwerte: mindestens %1 werden gebraucht.").arg(minDerivativePoints));
        return false;
    }
    return true;
}

// Appends the values to the store and the value list together, then the units and the info text,
// and closes the curve last. It takes no snapshot and records no undo step; both are left to the
// caller. y needs at least as many values as x.
void TitrationEvaluator::addCurve(const QVector<double> &x, const QVector<double> &y, const QString &xUnit,
                                 const QString &yUnit, const QString &info)
{
    // Must be asked before finishCurve(), while the store still shows the state without the new
    // curve.
    const bool secondCurve = c.curveHost().curveStore().curveEnds.size() == 1;
    QStringList rows;
    // The numbering goes on from the rows in the list: with 25 rows the first new value gets
    // number 26.
    const int firstNumber = c.widgets().valueList->count() + 1;
    for (int i = 0; i < x.size(); ++i) {
        c.curveHost().curveStore().appendValue(x.at(i), y.at(i));
        rows << valueRowText(firstNumber + i, x.at(i), y.at(i));
    }
    c.widgets().valueList->addItems(rows);
    c.curveHost().curveStore().xUnits.append(xUnit);
    c.curveHost().curveStore().yUnits.append(yUnit);
    c.curveHost().curveStore().infoTexts.append(info);
    if (secondCurve)
        c.canvas().showSecondCurveUnits(xUnit, yUnit);
    c.curveHost().curveStore().splitEnd = 0;
    c.curveHost().curveStore().splitStart = 0;
    // Comes after the values, units and text are in place. The callers read curveCount afterwards
    // as the number of the new curve.
    c.curveHost().finishCurve();
}

// Adds the first or second derivative of curve 1 as a new curve. The smoothing window is an odd
// number of points, taken from the point spacing unless the user has set another.
void TitrationEvaluator::derivatives()
{
    const QString title = QStringLiteral("Ableitungen der Messkurve");
    QVector<double> volume, ph;
    if (!titrationCurve(title, volume, ph))
        return;
    if (c.curveHost().curveStore().curveCount >= CurveStore::MaxCurves) {
        QMessageBox::information(c.shell().dialogParent(), maxCurvesTitle, maxCurvesText);
        return;
    }
    TitrationEvaluator &s = *this;
    QFormLayout *form = nullptr;
    MyFrame *d = inputDialog(c.shell(), title, QStringLiteral("hinzufügen"), form);
    auto *window = new QSpinBox(d);
    window->setObjectName(QStringLiteral("sB_fenster"));
    window->setRange(3, 51);
    // Steps of 2 from 3 stay on odd numbers, but an even one can still be typed; it is made odd
    // when the value is read.
    window->setSingleStep(2);
    const int defaultWindow = defaultDerivativeWindow(volume);
    window->setValue(s.derivativeWindow > 0 ? s.derivativeWindow : defaultWindow);
    window->setToolTip(QStringLiteral("aus dem Punktabstand gewählt: %1 Punkte").arg(defaultWindow));
    form->addRow(QStringLiteral("Savitzky-Golay-Fenster (Punkte):"), window);
    auto *first = new QRadioButton(QStringLiteral("1. Ableitung (pH/ml)"), d);
    auto *second = new QRadioButton(QStringLiteral("2. Ableitung (pH/ml²)"), d);
    first->setObjectName(QStringLiteral("rB_erste"));
    second->setObjectName(QStringLiteral("rB_zweite"));
    first->setChecked(true);
    form->addRow(first);
    form->addRow(second);
    d->centreOverMainWindow();
    const bool accepted = d->exec() == QDialog::Accepted;
    // Setting the lowest bit raises an even entry to the next odd number: 10 becomes 11, and 11
    // stays. The upper limit 51 is odd, so the result stays in range.
    const int points = window->value() | 1;
    const bool wantFirst = first->isChecked();
    delete d;
    // exec() runs an event loop of its own, so the number of curves is checked again after the
    // dialog.
    if (!accepted || c.curveHost().curveStore().curveCount >= CurveStore::MaxCurves)
        return;
    // The default is remembered as 0, not as its number, so that another curve gets a default of
    // its own. With a default of 7, accepting 7 stores 0 and choosing 11 stores 11.
    s.derivativeWindow = points == defaultWindow ? 0 : points;
    const Derivatives der = savitzkyGolayDerivatives(volume, ph, points);
    if (!der.valid) {
        c.shell().notice(title, QStringLiteral("Die Kurve hat keine verschiedenen X-Werte."));
        return;
    }
    // Points without a finite derivative are left out of x and y together, which keeps the two
    // vectors the same length.
    QVector<double> x, y;
    const QVector<double> &values = wantFirst ? der.first : der.second;
    for (int i = 0; i < der.x.size(); ++i) {
        if (std::isfinite(values.at(i))) {
            x << der.x.at(i);
            y << values.at(i);
        }
    }
    // The equivalence points come from the whole derivative result, so the report does not depend
    // on which derivative is added as a curve.
    const QStringList report = derivativeReport(derivativeEquivalencePoints(der));
    const QString info = QStringLiteral("%1. Ableitung von Kurve 1 (Savitzky-Golay, %2 Punkte): %3")
                             .arg(wantFirst ? 1 : 2)
                             .arg(der.window)
                             .arg(c.curveHost().curveStore().infoTexts.value(0));
    // Has to precede addCurve(), or undo would bring back a store that already holds the
    // derivative.
    StoreSnapshot before = c.curveHost().snapshotStore();
    addCurve(x, y, c.curveHost().curveStore().xUnits.value(0, QStringLiteral("ml")),
                      wantFirst ? QStringLiteral("pH/ml") : QStringLiteral("pH/ml²"), info);
    c.widgets().valueList->addItems(report);
    c.saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    // The status first: the step keeps it, and a redo shows it again.
    c.shell().showStatus(QStringLiteral("%1. Ableitung als Kurve %2 hinzugefügt").arg(wantFirst ? 1 : 2).arg(c.curveHost().curveStore().curveCount));
    // The function is empty because the store holds all of a derivative; the redo of the command
    // tests for that and calls nothing.
    c.curveHost().recordChange<TitrationCurveCommand>(std::move(before),
                                           QStringLiteral("%1. Ableitung hinzufügen").arg(wantFirst ? 1 : 2),
                                           std::function<void()>());
}

// Asks for the kind of titration and the range. The standard range is evaluated at once, while the
// range by clicks only switches the click mode on and leaves the rest to granClick().
void TitrationEvaluator::gran()
{
    const QString title = QStringLiteral("Gran-Auswertung");
    QVector<double> volume, ph;
    if (!titrationCurve(title, volume, ph))
        return;
    TitrationEvaluator &s = *this;
    QFormLayout *form = nullptr;
    MyFrame *d = inputDialog(c.shell(), title, QStringLiteral("weiter"), form);
    auto *acid = new QRadioButton(QStringLiteral("Säure, mit starker Base titriert"), d);
    auto *base = new QRadioButton(QStringLiteral("Base, mit starker Säure titriert"), d);
    acid->setObjectName(QStringLiteral("rB_saeure"));
    base->setObjectName(QStringLiteral("rB_base"));
    (s.fitBase ? base : acid)->setChecked(true);
    auto *byDefault = new QRadioButton(QStringLiteral("Standardbereich (40 % bis 95 % des Äquivalenzvolumens)"), d);
    auto *byClicks = new QRadioButton(QStringLiteral("Bereich durch Anklicken zweier Messpunkte"), d);
    byDefault->setObjectName(QStringLiteral("rB_standardbereich"));
    byClicks->setObjectName(QStringLiteral("rB_klickbereich"));
    byDefault->setChecked(true);
    // Radio buttons exclude each other within one parent widget. Adding each pair to the layout of
    // its own container gives two independent groups, so a click on a range leaves the kind of
    // titration alone.
    auto *kind = new QWidget(d);
    auto *kindBox = new QVBoxLayout(kind);
    kindBox->setContentsMargins(0, 0, 0, 0);
    kindBox->addWidget(acid);
    kindBox->addWidget(base);
    auto *range = new QWidget(d);
    auto *rangeBox = new QVBoxLayout(range);
    rangeBox->setContentsMargins(0, 0, 0, 0);
    rangeBox->addWidget(byDefault);
    rangeBox->addWidget(byClicks);
    form->addRow(QStringLiteral("Titration:"), kind);
    form->addRow(QStringLiteral("Bereich:"), range);
    d->centreOverMainWindow();
    const bool accepted = d->exec() == QDialog::Accepted;
    const bool wantBase = base->isChecked(), clicks = byClicks->isChecked();
    delete d;
    if (!accepted)
        return;
    // Kept in a member because, with a range by clicks, finishGran() needs it long after this
    // dialog is gone.
    s.granBase = wantBase;
    if (clicks) {
        // The same click mode as the bounds of the three-line method.
        if (c.widgets().linesStyle->isChecked())
            c.widgets().pointsStyle->setChecked(true);
        // The three-line and area selections are also made by clicks on points; they are switched
        // off so that the next clicks belong to the Gran range.
        c.evaluation.state.threeLineMode = false;
        c.evaluation.state.areaMode = false;
        s.granMode = true;
        s.granBounds.clear();
        c.canvas().setBoundClickMode(BoundKind::Lines, true);
        c.shell().showStatus(QStringLiteral("Gran-Auswertung: ersten und letzten Messpunkt des Bereichs anklicken"));
        return;
    }
    const Derivatives der = savitzkyGolayDerivatives(volume, ph, defaultDerivativeWindow(volume));
    const DerivativeEquivalence eq = derivativeEquivalencePoints(der);
    if (eq.maxima.isEmpty()) {
        c.shell().notice(title, QStringLiteral("Die Kurve hat keinen pH-Sprung: kein Äquivalenzpunkt für den Standardbereich.<br>"
                                     "Den Bereich durch Anklicken wählen!"));
        return;
    }
    // The first maximum counts as the equivalence volume, also when the curve has several. By the
    // label in the dialog, 10 ml would give a range from 4 to 9.5 ml.
    const QVector<int> indexes = defaultGranRange(volume, eq.maxima.first());
    // The range counts from the start of the copied curve, but finishGran() expects indexes into
    // the whole store, so the start of curve 1 is added.
    QVector<int> storeIndexes;
    for (int i : indexes)
        storeIndexes << c.curveHost().curveStore().curveStart(1) + i;
    finishGran(storeIndexes);
}

// Fits the line to the values at the given store indexes and reports it. A valid line also adds
// the Gran function as a curve if there is room for one; otherwise only the report and a status or
// notice remain.
void TitrationEvaluator::finishGran(const QVector<int> &indexes)
{
    TitrationEvaluator &s = *this;
    const GranLine g = fitGranLine(c.curveHost().curveStore().x, c.curveHost().curveStore().y, indexes, s.granBase);
    const QStringList report = granReport(g);
    // The Gran function of curve 1 as a curve of its own (on the right axis
    // when it is curve 2), with its fitted line drawn over it down to Ve.
    if (g.valid && c.curveHost().curveStore().curveCount < CurveStore::MaxCurves) {
        StoreSnapshot before = c.curveHost().snapshotStore();
        const int first = c.curveHost().curveStore().curveStart(1), last = c.curveHost().curveStore().curveLast(1);
        QVector<double> x, y;
        // The function is computed for the whole curve, not only for the range the line was fitted
        // to.
        for (int i = first; i <= last; ++i) {
            x << c.curveHost().curveStore().x.at(i);
            y << granValue(c.curveHost().curveStore().x.at(i), c.curveHost().curveStore().y.at(i), s.granBase);
        }
        const QString info = QStringLiteral("Gran-Funktion von Kurve 1: %1").arg(c.curveHost().curveStore().infoTexts.value(0));
        addCurve(x, y, c.curveHost().curveStore().xUnits.value(0, QStringLiteral("ml")),
                 s.granBase ? QStringLiteral("V·10^(pH-14)") : QStringLiteral("V·10^(-pH)"), info);
        // Gran values are tiny beside pH values: V·10^(-pH) is 0.0005 for 5 ml at pH 4. On the pH
        // axis the curve would look like a flat line at zero.
        if (c.curveHost().curveStore().curveCount == 2 && !c.curveHost().curveStore().rightAxis)
            c.canvas().showRightAxis();
        // Holds copies of the line and of the new curve's number, because a redo calls it after
        // these locals are gone.
        auto show = [this, g, curve = c.curveHost().curveStore().curveCount]() {
            granLine = g;
            granCurve = curve;
        };
        // Called directly because pushing the step does not run the redo function; that happens
        // from the second redo on.
        show();
        c.widgets().valueList->addItems(report);
        c.saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
        // The status first: the step keeps it, and a redo shows it again.
        c.shell().showStatus(granStatus(g));
        c.curveHost().recordChange<TitrationCurveCommand>(std::move(before), QStringLiteral("Gran-Funktion hinzufügen"),
                                               [this, show]() {
                                                   show();
                                                   c.canvas().repaintPlot();
                                               });
        c.canvas().repaintPlot();
        return;
    }
    // Reached when the line is invalid or the store is full. The report is listed in both cases,
    // but granLine and granCurve keep their former values.
    c.widgets().valueList->addItems(report);
    if (!g.valid) {
        c.shell().notice(QStringLiteral("Gran-Auswertung"),
               QStringLiteral("Im Bereich liegen weniger als 3 Messpunkte, oder die Gran-Funktion fällt dort nicht "
                              "zum Äquivalenzpunkt hin ab."));
        return;
    }
    c.shell().showStatus(granStatus(g));
}

void TitrationEvaluator::fit()
{
    const QString title = QStringLiteral("Titrationsmodell anpassen");
    QVector<double> volume, ph;
    if (!titrationCurve(title, volume, ph))
        return;
    TitrationEvaluator &s = *this;
    // A simulated curve tells its own inputs.
    const FitDefaults fromInfo = fitDefaultsFromInfo(c.curveHost().curveStore().infoTexts.value(0));
    // Values from the info text replace the remembered ones before the dialog is filled. The
    // number of steps comes from the simulation, and 0 keeps the former choice.
    if (fromInfo.found) {
        s.sampleMl = fromInfo.sampleMl;
        s.titratorMolL = fromInfo.titratorMolL;
        s.fitBase = fromInfo.base;
        const int steps = c.chemistry().simulationSteps();
        if (steps > 0)
            s.fitSteps = steps;
    }
    QFormLayout *form = nullptr;
    MyFrame *d = inputDialog(c.shell(), title, QStringLiteral("anpassen"), form);
    auto *sample = new QLineEdit(QString::number(s.sampleMl), d);
    auto *titrator = new QLineEdit(QString::number(s.titratorMolL), d);
    sample->setObjectName(QStringLiteral("lE_probevolumen"));
    titrator->setObjectName(QStringLiteral("lE_titratorkonzentration"));
    auto *steps = new QComboBox(d);
    steps->setObjectName(QStringLiteral("cB_stufen"));
    steps->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The list index is one less than the number of steps: 3 steps select index 2. The bound keeps
    // the index valid for any stored value.
    steps->setCurrentIndex(qBound(1, s.fitSteps, 3) - 1);
    auto *acid = new QRadioButton(QStringLiteral("Säure (mit Natronlauge)"), d);
    auto *base = new QRadioButton(QStringLiteral("Base (mit Salzsäure)"), d);
    acid->setObjectName(QStringLiteral("rB_saeure"));
    base->setObjectName(QStringLiteral("rB_base"));
    (s.fitBase ? base : acid)->setChecked(true);
    form->addRow(QStringLiteral("V(Probe)  [ml]:"), sample);
    form->addRow(QStringLiteral("c(Titrator)  [mol/l]:"), titrator);
    form->addRow(QStringLiteral("Protolysestufen:"), steps);
    form->addRow(acid);
    form->addRow(base);
    d->centreOverMainWindow();
    bool accepted = false;
    double sampleMl = 0, titratorMolL = 0;
    // Wrong entries are named and the dialog stays open.
    while (true) {
        accepted = d->exec() == QDialog::Accepted;
        if (!accepted)
            break;
        bool okSample = false, okTitrator = false;
        // The sign is dropped, so -10 is read as 10. Zero and unreadable text fail the test below,
        // and the same dialog opens again with the entries kept.
        sampleMl = std::fabs(readNumber(sample->text(), &okSample));
        titratorMolL = std::fabs(readNumber(titrator->text(), &okTitrator));
        if (okSample && sampleMl > 0 && okTitrator && titratorMolL > 0)
            break;
        QMessageBox::warning(d, title,
                             QStringLiteral("%1 '%2' Eingabe nicht korrekt.\nVorgang wiederholen!")
                                 .arg(okSample && sampleMl > 0 ? QStringLiteral("c(Titrator)  [mol/l]:")
                                                               : QStringLiteral("V(Probe)  [ml]:"),
                                      okSample && sampleMl > 0 ? titrator->text() : sample->text()));
    }
    const int stepCount = steps->currentIndex() + 1;
    const bool wantBase = base->isChecked();
    delete d;
    if (!accepted)
        return;
    // Remembered before the evaluation, so that the next dialog offers these inputs even if the
    // fit fails.
    s.sampleMl = sampleMl;
    s.titratorMolL = titratorMolL;
    s.fitSteps = stepCount;
    s.fitBase = wantBase;

    TitrationEvaluationInput in;
    in.volumeMl = volume;
    in.ph = ph;
    in.xUnit = c.curveHost().curveStore().xUnits.value(0);
    in.sampleMl = sampleMl;
    in.titratorMolL = titratorMolL;
    in.steps = stepCount;
    in.base = wantBase;
    in.tableRows = substanceRows(c.shell().startFolder(), wantBase);
    const TitrationEvaluation e = evaluateTitration(in);
    if (!e.ok) {
        c.shell().notice(title, e.error);
        return;
    }
    // Taken only once the fit has succeeded; a failed one leaves the store untouched and records
    // no step.
    StoreSnapshot before = c.curveHost().snapshotStore();
    // The extremes are searched for because the volumes need not be in ascending order. Both calls
    // need a non-empty vector; titrationCurve() has already refused curves that are too short.
    const double fromMl = *std::min_element(volume.cbegin(), volume.cend());
    const double toMl = *std::max_element(volume.cbegin(), volume.cend());
    // The residuals as a curve of their own, on the right axis when they are curve 2.
    const bool residualCurve = c.curveHost().curveStore().curveCount < CurveStore::MaxCurves;
    if (residualCurve) {
        const QString info = QStringLiteral("Residuen der Modellanpassung an Kurve 1: %1").arg(c.curveHost().curveStore().infoTexts.value(0));
        addCurve(volume, e.fit.residuals, c.curveHost().curveStore().xUnits.value(0, QStringLiteral("ml")), QStringLiteral("pH-Residuen"), info);
        if (c.curveHost().curveStore().curveCount == 2 && !c.curveHost().curveStore().rightAxis)
            c.canvas().showRightAxis();
    }
    // Copies the model and its volume range, so a redo can show the fit again without computing it
    // anew.
    auto show = [this, model = e.fit.model, fromMl, toMl]() {
        fittedModel = model;
        fitFromMl = fromMl;
        fitToMl = toMl;
        fitDisplay = true;
    };
    show();
    c.widgets().valueList->addItems(fitReport(e.fit, e.bestMatch));
    // Without a residual curve the store has not changed, so no change of values is noted.
    if (residualCurve)
        c.saveQuestion().noteStoreChange(StoreChange::ValuesChanged);
    c.shell().showStatus(QStringLiteral("Modellanpassung: c(Probe) = %1 mol/l").arg(e.fit.model.concentration, 0, 'g', 4));
    // The drawn model goes with its step even when no curve was left for the residuals.
    c.curveHost().recordChange<TitrationCurveCommand>(std::move(before), QStringLiteral("Titrationsmodell anpassen"),
                                           [this, show]() {
                                               show();
                                               c.canvas().repaintPlot();
                                           });
    c.canvas().repaintPlot();
}

// Computes the fitted curve anew on each call from the present bounds and plot area, so it follows
// a change of scale or window size.
QVector<QPointF> TitrationEvaluator::modelPolyline() const
{
    QVector<QPointF> points;
    if (!fitDisplay || c.curveHost().curveStore().isEmpty() || !(fitToMl > fitFromMl))
        return points;
    const PlotArea a = c.canvas().plotArea();
    const PlotMapping map(widenedBounds(c.curveHost().curveStore().bounds), a);
    const int samples = 300;
    points.reserve(samples + 1);
    // 300 steps give 301 points with both ends included: from 0 to 30 ml they lie 0.1 ml apart,
    // and i = 150 is 15 ml.
    for (int i = 0; i <= samples; ++i) {
        const double v = fitFromMl + (fitToMl - fitFromMl) * i / samples;
        points.append(QPointF(a.x0 + map.px(v), a.y0 + map.py(modelPh(fittedModel, v))));
    }
    return points;
}

QLineF TitrationEvaluator::granLineSegment() const
{
    // Curve numbers start at 1 and hidden[] at 0, so the range test must come first. It also
    // removes the line after an undo: with granCurve 2 and one curve left, the result is a null
    // line.
    if (granCurve < 1 || granCurve > c.curveHost().curveStore().curveCount || c.curveHost().curveStore().hidden[granCurve - 1] || granLine.volume.isEmpty())
        return QLineF();
    const PlotArea a = c.canvas().plotArea();
    // The line must use the same scale as its curve, or the two would not lie on each other; only
    // curve 2 can be on the right axis.
    const bool right = c.curveHost().curveStore().rightAxis && granCurve == 2;
    const PlotMapping map(right ? c.curveHost().curveStore().rightBounds : widenedBounds(c.curveHost().curveStore().bounds), a);
    // Runs from the smallest volume used in the fit to the equivalence volume, and so usually
    // beyond the fitted points. Two end points are enough for a straight line.
    const double from = *std::min_element(granLine.volume.cbegin(), granLine.volume.cend());
    const double to = granLine.equivalenceVolume;
    auto point = [&](double v) { return QPointF(a.x0 + map.px(v), a.y0 + map.py(granLine.slope * v + granLine.intercept)); };
    return QLineF(point(from), point(to));
}
