// The measurement parameters, the start of a run and the logging of its
// values: each tick's pair goes into the curve store, the value list, the
// run entry list and the journal, and the curve grows on the plot.
#include "measurement/gui/mymess.h"

#include "app/core/screenlayout.h"
#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "measurement/core/livecurve.h"
#include "measurement/core/runlog.h"
#include "measurement/core/runmode.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/measurementpanel.h"
#include "measurement/gui/mykalibri.h"
#include "plot/core/curvestore.h"
#include "plot/core/numberformat.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

namespace {

// Object names by which ok_messparam finds the fields of its window.
const char *const intervalEditName = "lE_messintervall";
const char *const unitEditName = "lE_messeinheit";
const char *const factorBoxName = "cB_wandlerfaktor";

} // namespace

// Builds the parameter window and returns without waiting for the user. The unit and factor change
// only when ok_messparam runs, which looks the fields up again by their object names, so a field
// renamed here must keep the name constant it shares with that method.
void MyMess::messparam()
{
    // The reset happens on opening, not on taking over: the field below starts at "1" to match,
    // and cancelling leaves an interval of 1 second in force.
    interval = 1;
    // An older window goes first, since paramDialog holds one window and ok_messparam reads its
    // fields from there.
    if (paramDialog)
        paramDialog->close();
    auto *d = new MyFrame(mc.shell());
    paramDialog = d;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(QStringLiteral("messparameter"));
    d->setWindowTitle(QStringLiteral("Messparameter"));
    d->setFixedSize(320, 280);
    d->centreOverMainWindow();

    addLabel(d, QStringLiteral("Messintervall  [sec]:"), QRect(20, 15, 160, 25));
    auto *intervalEdit = new QLineEdit(QStringLiteral("1"), d);
    intervalEdit->setObjectName(QLatin1String(intervalEditName));
    intervalEdit->setGeometry(190, 15, 110, 25);
    addLabel(d, QStringLiteral("Messwerteinheit:"), QRect(20, 55, 160, 25));
    auto *unitEdit = new QLineEdit(unit, d);
    unitEdit->setObjectName(QLatin1String(unitEditName));
    unitEdit->setGeometry(190, 55, 110, 25);
    // Selected here and focused after show(), so typing replaces the old unit and Return takes the
    // window over through the button's click.
    unitEdit->selectAll();
    addLabel(d, QStringLiteral("Wandlerfaktor zur korrekten Mess-\nwertanzeige [1, 10, 100, 1000]:"), QRect(20, 95, 280, 40));
    addLabel(d, QStringLiteral("Faktor: "), QRect(20, 145, 60, 25));
    auto *factorBox = new QComboBox(d);
    factorBox->setObjectName(QLatin1String(factorBoxName));
    factorBox->addItems({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")});
    factorBox->setGeometry(80, 145, 80, 25);
    addLabel(d, QStringLiteral("(1 für VC-Multimeter)"), QRect(170, 145, 140, 25), 9);

    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"), QRect(20, 230, 130, 28));
    QPushButton *take = addButton(d, QStringLiteral("übernehmen"), QRect(170, 230, 130, 28));
    take->setDefault(true);
    connect(cancel, &QPushButton::clicked, d, &QWidget::close);
    connect(take, &QPushButton::clicked, this, &MyMess::ok_messparam);
    connect(unitEdit, &QLineEdit::returnPressed, take, &QPushButton::click);
    // Two controllers open a window each; taking one over closes the other.
    if (mc.twoChannelActive)
        connect(mc.ui.tE_param, &QTextEdit::textChanged, d, &QWidget::close);
    d->show();
    unitEdit->setFocus();
}

// Reads every field before it touches tE_param: in a two-channel set-up the textChanged of that
// box closes this window, and the other controller's window with it.
void MyMess::ok_messparam()
{
    MyFrame *d = paramDialog;
    if (!d)
        return;
    auto *intervalEdit = d->findChild<QLineEdit *>(QLatin1String(intervalEditName));
    auto *unitEdit = d->findChild<QLineEdit *>(QLatin1String(unitEditName));
    auto *factorBox = d->findChild<QComboBox *>(QLatin1String(factorBoxName));
    // A decimal comma is accepted, and the fraction is cut off, not rounded: "2,5" becomes "2.5"
    // and then 2, while "0,5" becomes 0 and is raised to 1.
    QString intervalText = intervalEdit->text();
    intervalText.replace(QLatin1Char(','), QLatin1Char('.'));
    intervalEdit->setText(intervalText);
    // Whole seconds; an interval below one second (or no number) would let
    // the timer fire as often as the event loop allows, so it becomes 1.
    interval = qMax(1, int(intervalText.trimmed().toDouble()));
    unit = unitEdit->text();
    // The box is not editable, so the text is one of its four numbers. Readings are scaled as they
    // arrive, in handleFrames and sourceReading; a currentReading already held keeps the factor it
    // came with.
    factor = factorBox->currentText().toInt();
    // From now on sourceReading no longer puts the instrument's own unit in place of an empty one:
    // a unit left empty here was the user's choice.
    parametersTaken = true;

    QTextEdit *param = mc.ui.tE_param;
    param->setStyleSheet(QStringLiteral("color:red"));
    if (!param->toPlainText().isEmpty())
        param->clear();
    // The text is inserted as HTML, so the typed unit is escaped here; the member itself keeps the
    // plain text for the journal and the axis label.
    QString text = QStringLiteral("Messintervall: ") + QString::number(interval) + QStringLiteral("\n")
        + QStringLiteral("<br>Messwerteinheit: ") + unit.toHtmlEscaped() + QStringLiteral("\n")
        + QStringLiteral("<br>Wandlerfaktor: ") + QString::number(factor) + QStringLiteral(" <br>");
    if (mc.mode.constantFlowBurette)
        text += QStringLiteral("100ml-Zeit: ") + formatGeneral(mc.mode.seconds100ml) + QStringLiteral(" [sec]");
    param->insertHtml(text);
    // In a two-channel set-up the window may be closed already by the text change above. The
    // pointer still holds, because WA_DeleteOnClose deletes the window later, from the event loop.
    d->close();
}

// Turns the set-up into a run. The order matters: calibration entry is ended and the journal
// opened before the start pair is logged, since that pair already uses both, and beginRun comes
// after this because it sends the first tick at once.
void MyMess::mess_start()
{
    const MeasurementWidgets &ui = mc.ui;
    if (!instrumentOpen()) {
        // The name from the last attempt to open counts first; the port box comes last, as its
        // text may have been changed since.
        const QString name = !portLabel.isEmpty() ? portLabel : port ? port->portName() : ui.cB_portBox->currentText();
        QString text = QStringLiteral("<b>Die Schnittstelle '") + name + QStringLiteral("\n' ist nicht geöffnet!</b>");
        // Below the box's own text: why the last open failed, as the system says.
        if (!openFailure.isEmpty())
            text += QStringLiteral("<br>") + openFailure.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        QMessageBox::information(mc.window(), QStringLiteral("Messung nicht möglich"), text);
        return;
    }
    mc.store().curveEnds.clear();
    mc.run.clearForStart();
    if (calibButton)
        calibButton->deleteLater();
    if (cancelButton)
        cancelButton->deleteLater();
    // The list still holds the pointer of the calibration button that was just given up for
    // deletion.
    buttonList.clear();
    // Both channels write into the shared lists as well as their own, so all of them have to start
    // empty together.
    if (mc.twoChannelChosen) {
        mc.store().x.clear();
        mc.store().y.clear();
        mc.run.channels.clear();
    }
    if (calibPanel)
        calibPanel->deleteLater();
    // While this is set, schreibe_werte2list hands readings to the calibration panel and logs
    // nothing.
    calibEntry = false;
    // A calibration left half-entered is none.
    if (!calibration.inForce())
        calibration.clear();
    mc.shell().showStatus(QStringLiteral("Aufnahme von Messwerten"));

    const float fx = mc.layout().fx, fy = mc.layout().fy;
    // The button's place scales with the window but never goes above 502: with fy = 1.25 it is at
    // 635, with fy = 0.9 it would be at 457 and is put at 502, level with the large-display
    // button.
    int y = int(508 * fy);
    if (fy < 1.0f) {
        y = 502;
        ui.pB_grossanzeige->move(ui.pB_grossanzeige->x(), 502);
    }
    endButton->setGeometry(int(200 * fx), y, int(140 * fx), 26);
    endButton->setDefault(true);
    endButton->show();

    verbergen();
    ui.pB_rechteYachse->hide();
    ui.pB_grossanzeige->show();

    // The journal keeps every value on disk until the series is kept.
    if (!mc.run.journal.isOpen()) {
        const QString xUnit = runXUnit(mc.mode, mc.mode.twoChannelKeyPress());
        auto unitOf = [](const MyMess *c) {
            return !c || c->unit.isEmpty() ? QStringLiteral("---") : c->unit;
        };
        const QDateTime begin = QDateTime::currentDateTime();
        // The channel, not the controller that was started, decides the order: started from
        // channel 2, the partner's unit still comes first. A missing partner or an empty unit is
        // written as "---".
        if (mc.twoChannelActive) {
            const MyMess *first = channel == 2 ? partner.data() : this;
            const MyMess *second = channel == 2 ? this : partner.data();
            mc.run.journal.startTwoChannel(mc.shell().startFolder(), begin, xUnit, unitOf(first), unitOf(second));
        } else {
            mc.run.journal.start(mc.shell().startFolder(), begin, xUnit, unitOf(this));
        }
        reportJournalFailure();
    }
    // Has to run before beginRun, which marks the current reading as unavailable. The pair is
    // stored and listed here but not yet plotted; logKeyPressValue does that at the first Return.
    if (mc.mode.keyPress)
        logKeyPressStart();
    if (mc.mode.keyPress || mc.mode.twoChannelKeyPress()) {
        // The Return keys go to the main window's key handler.
        mc.window()->setFocusPolicy(Qt::StrongFocus);
        mc.window()->setFocus();
    }
    beginRun();
    mywidget_fuer_Messung_vorbereiten();
    showRunInfo();
}

// Called for tick values and key-press values alike. The channel goes along so that the values of
// two instruments can be told apart, and a failure is asked for right after the write it may
// belong to.
void MyMess::logToJournal(double x, double y)
{
    mc.run.journal.append(x, y, channel);
    reportJournalFailure();
}

void MyMess::reportJournalFailure()
{
    RunJournal &journal = mc.run.journal;
    if (!journal.takeFailure())
        return;
    // Once per run: the run goes on, but a crash would now lose values.
    const QString name = QFileInfo(journal.path()).fileName();
    // Both texts are filled in by one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    mc.shell().showStatus(QStringLiteral("Die Sicherungsdatei '%1' kann nicht geschrieben werden: %2")
                                     .arg(name, journal.error()));
    // This notice does not block: it is opened without waiting for an answer, so the ticks go on
    // behind it.
    showPortNotice(QStringLiteral("Sicherungsdatei"),
                   QStringLiteral("Die Sicherungsdatei '%1' der laufenden Messung kann nicht geschrieben "
                                  "werden (%2).\nDie Messung läuft weiter; bei einem Absturz gingen die "
                                  "weiteren Messwerte verloren.")
                       .arg(name, journal.error()));
}

// Rebuilds the whole text at every call. Besides the start of a run, noReadingTimeout and
// clearNoReadingNotice call it during the run, which is how the red lines come and go.
void MyMess::showRunInfo()
{
    // One label for the run, kept by the current controller.
    if (mc.mess && mc.mess != this) {
        mc.mess->showRunInfo();
        return;
    }
    const MeasurementWidgets &ui = mc.ui;
    if (!runInfoLabel) {
        runInfoLabel = new QLabel(mc.window());
        runInfoLabel->setObjectName(QStringLiteral("l_messinfo"));
        runInfoLabel->setTextFormat(Qt::RichText);
        runInfoLabel->setWordWrap(true);
        runInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        runInfoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = ui.l_Xaktuell->font();
        f.setPixelSize(12);
        runInfoLabel->setFont(f);
    }
    // Above the current value fields; clicks go through to the plot.
    const QRect above(ui.l_Yaktuell->x(), ui.l_Yaktuell->y() - 72, int(300 * mc.layout().fx), 68);
    runInfoLabel->setGeometry(above);
    QStringList lines;
    if (mc.mode.keyPress || mc.mode.twoChannelKeyPress())
        lines << QStringLiteral("Volumen pro Tastendruck: ") + formatGeneral(mc.mode.volumeStepMl)
                + QStringLiteral(" ml");
    auto calibrationText = [](const TwoPointCalibration &c) {
        if (!c.inForce())
            return QStringLiteral("keine");
        return QStringLiteral("Steigung ") + formatGeneral(c.slope()) + QStringLiteral(", Achsenabschnitt ")
            + formatGeneral(c.offset());
    };
    const MyMess *other = partner;
    if (other) {
        const MyMess *first = channel == 2 ? other : this;
        const MyMess *second = channel == 2 ? this : other;
        lines << QStringLiteral("Kalibrierung Kanal 1: ") + calibrationText(first->calibration).toHtmlEscaped()
              << QStringLiteral("Kalibrierung Kanal 2: ") + calibrationText(second->calibration).toHtmlEscaped();
    } else {
        lines << QStringLiteral("Kalibrierung: ") + calibrationText(calibration).toHtmlEscaped();
    }
    // The partner's silence is shown too, because its own call is passed on to the current
    // controller. Without a partner, other is null and is skipped.
    for (const MyMess *c : {static_cast<const MyMess *>(this), other})
        if (c && c->noReadingShown)
            lines << QStringLiteral("<font color=red><b>") + c->noReadingText().toHtmlEscaped()
                    + QStringLiteral("</b></font>");
    runInfoLabel->setText(lines.join(QStringLiteral("<br>")));
    runInfoLabel->show();
    runInfoLabel->raise();
}

void MyMess::mywidget_fuer_Messung_vorbereiten()
{
    const MeasurementWidgets &ui = mc.ui;
    mc.measurementRunning = true;
    for (QWidget *w : QWidgetList{ui.lE_Xaktuell, ui.lE_Yaktuell, ui.l_Xaktuell, ui.l_Yaktuell})
        w->show();
    blockCommandsDuringRun(mc.ui, true);
    // Every row is one line of text: the list need not measure all its rows
    // again for each new value (at 3600 values that took most of a tick).
    ui.listWidget->setUniformItemSizes(true);
}

// Second half of a tick: send2usb has just appended the X, and this adds the Y. Store and journal
// receive the same Y, the one logPair worked out with the calibration.
void MyMess::schreibe_werte2list()
{
    const QString yText = formatGeneral(currentReading);
    if (calibEntry) {
        if (calibPanel)
            calibPanel->showDisplayed(calibration.pairCount(), yText);
        return;
    }
    CurveStore &store = mc.store();
    // A pair needs the X of this tick: X and Y never part.
    if (!live::tickAwaitsReading(store))
        return;
    // The X of this tick is already counted, so the first pair has n = 1. In logKeyPressValue,
    // where X and Y are appended later, the number is the size plus 1.
    const int n = store.x.size();
    const LoggedPair pair = logPair(n, store.x.last(), currentReading, calibration);
    live::completeTick(store, pair.y);
    logToJournal(pair.x, pair.y);

    // The shared store and the journal have their pair by now; what follows below serves a single
    // channel.
    if (mc.twoChannelActive) {
        logTwoChannelValue(pair.x, pair.y);
        return;
    }
    if (bigDisplayShown)
        updateLargeDisplay(pair.xText, pair.yText);
    store.n = n;
    // The first pair starts a new entry list, so entries of an earlier series do not stay in front
    // of it.
    if (n == 1)
        mc.run.entries.clear();
    mc.run.entries.append(pair.entry);
    const MeasurementWidgets &ui = mc.ui;
    ui.listWidget->addItem(pair.entry);
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(n));
    ui.lE_Xaktuell->setText(pair.xText);
    ui.lE_Yaktuell->setText(pair.yText);
    livePlotStep(pair.x, pair.y, n);
    ui.pB_rechteYachse->hide();
    ui.listWidget->scrollToBottom();
}

// Brings the store and widgets up to date for pair n, then redraws. Steps must come in order from
// 1: in key-press mode the first Return runs step 1 for the start pair and then step 2 for its
// own.
void MyMess::livePlotStep(double x, double y, int n)
{
    if (n <= 0)
        return;
    plotStepState(x, y, n);
    mc.curves().pB_zeichnenClicked();
}

void MyMess::plotStepState(double x, double y, int n)
{
    CurveStore &store = mc.store();
    const MeasurementWidgets &ui = mc.ui;
    // Step 1 appends the units, so running it twice for one series would leave a second entry in
    // both unit lists.
    if (n == 1) {
        store.xUnits.append(runXUnit(mc.mode, mc.mode.twoChannelKeyPress()));
        mc.xUnitLabel()->setText(store.xUnits.first());
        store.yUnits.append(unit.isEmpty() ? QStringLiteral("---") : unit);
        mc.yUnitLabel()->setText(store.yUnits.first());
        mc.xUnitLabel()->show();
        mc.yUnitLabel()->show();
        store.n = 1;
        // Checking one radio button unchecks another, so all three are silenced until the end of
        // the block; otherwise their signals would go out in the middle of a step, before the
        // bounds are set.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setChecked(true);
    } else {
        store.n = n;
        ui.label->show();
        // One value can only be a point; from the second on there is a line to draw, and the other
        // two styles are locked.
        if (n == 2) {
            const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
            ui.rB_LinienKurve->setChecked(true);
            ui.rB_PunkteKurve->setEnabled(false);
            ui.rB_PunkteLinienKurve->setEnabled(false);
        }
    }
    live::showAsOneCurve(store, n);
    // The values x and y matter for the bounds alone; everything above depends on n.
    live::extendBounds(store, x, y, n);
}
