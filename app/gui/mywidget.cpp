/*
 * Builds the main window, connects the controllers that do the work and passes events on to them.
 * Both constructors end in init, which creates the form, then the controllers, then places and
 * connects the widgets. The plot controller comes first because the others work on its curves
 * through curveHost(). Controllers talk to each other through signals connected here, or through
 * callbacks where one is needed before it exists. Mouse, key and paint events enter through the
 * overridden handlers and go to the plot, files or measurement controller.
 */
#include "app/gui/mywidget.h"
#include "evaluation/gui/evaluationcontroller.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/plotcontroller.h"
#include "evaluation/gui/titrationevaluator.h"

#include "app/core/placement.h"
#include "app/gui/myframe.h"
#include "app/gui/myonlinehelp.h"
#include "app/gui/textfit.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "transform/gui/transformcontroller.h"
#include "files/core/report.h"
#include "files/gui/filescontroller.h"
#include "plot/gui/mylabel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QComboBox>
#include <QTextEdit>
#include <functional>

namespace {

QSize primaryScreenSize()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    // Without a screen the design size applies, so both scale factors become 1.
    return QSize(1280, 800);
}

} // namespace

MyWidget::MyWidget(QWidget *parent)
    : QMainWindow(parent)
{
    const QSize s = primaryScreenSize();
    init(s.width(), s.height());
}

// Lays the window out for the given size, whatever the real screen is.
MyWidget::MyWidget(int screenWidth, int screenHeight, QWidget *parent)
    : QMainWindow(parent)
{
    init(screenWidth, screenHeight);
}

MyWidget::~MyWidget()
{
    // QWidget's destructor deletes the value list after this part of the
    // window is gone; its model then reports the rows removed, which must
    // no longer reach this window's handlers.
    disconnect(ui.listWidget->model(), nullptr, this, nullptr);
    // The help window was created without a parent, so nothing else deletes it.
    delete helpWindow;
    // Dialogs have no Qt parent: those still open or kept hidden would
    // outlive the window and call back into it.
    QList<QPointer<MyFrame>> frames;
    // The dialogs are collected first and deleted afterwards, since deleting one may take another
    // with it. Its QPointer then turns null, and deleting null does nothing.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *f = qobject_cast<MyFrame *>(w);
        if (f && f->shell == static_cast<Shell *>(this))
            frames.append(f);
    }
    for (const QPointer<MyFrame> &f : frames)
        delete f.data();
}

void MyWidget::init(int screenWidth, int screenHeight)
{
    // Texts that the fixed positions leave too little room are set smaller,
    // in this window and in every dialog.
    qApp->installEventFilter(new TextFitter(this));
    // Must come before the controllers, which are handed pointers to the widgets created here.
    ui.setupUi(this);
    layout = computeScreenLayout(screenWidth, screenHeight);
    // At a width of 1152 the factor is 0.9 and the font 8 points; at 1024 it would be 7.2 and
    // becomes 7, the smallest size allowed. Wider screens keep the default font here, and
    // scaleWidgets enlarges the main buttons.
    if (layout.fx == 1.0f)
        setFont(QFont(QStringLiteral("Sans"), 9));
    // On a smaller screen the buttons shrink with the screen; their texts
    // must shrink too, or the 11-point texts are cut off.
    else if (layout.fx < 1.0f)
        setFont(QFont(QStringLiteral("Sans"), qMax(7, qRound(9 * layout.fx))));

    // The plot first: the other controllers are given its curves.
    createPlotController();
    // Needs the plot controller, as it calls curveHost().
    createFilesController();
    // Plot and files need each other. The files controller takes the curves in its constructor, so
    // the plot gets the save question afterwards.
    plotController->setSaveQuestion(saveQuestion());
    plotController->setPaintOverlay(PlotLayer::BitmapSelection, [files = filesController](QPainter &painter) {
        files->paintBitmapSelection(painter);
    });
    connect(plotController, &PlotController::curveDeletionStarting, filesController,
            &FilesController::resetPreviewCells);
    connect(plotController, &PlotController::simulatedCurveAppended, filesController,
            &FilesController::showLoadedUnits);

    // ---- chemistry: calculators and titration simulation ----
    ChemistryWidgets chemistryWidgets;
    chemistryWidgets.valueList = ui.listWidget;
    chemistryWidgets.pointsStyle = ui.rB_PunkteKurve;
    chemistryWidgets.pointsLinesStyle = ui.rB_PunkteLinienKurve;
    // Must exist before the evaluation controller, which is given a reference to it.
    chemistryController = new ChemistryController(shell(), curveHost(), saveQuestion(), chemistryWidgets, this);

    // ---- transform: value conversions and deletions ----
    TransformWidgets transformWidgets;
    transformWidgets.valueList = ui.listWidget;
    transformWidgets.countLabel = ui.label;
    transformWidgets.pointsStyle = ui.rB_PunkteKurve;
    transformWidgets.linesStyle = ui.rB_LinienKurve;
    transformWidgets.pointsLinesStyle = ui.rB_PunkteLinienKurve;
    // The address of the pointer is passed, not the label: createCaptionLabels fills the pointers
    // only later in init, and the controller then finds the labels through them.
    transformWidgets.xUnitLabel = &xUnitLabel;
    transformWidgets.yUnitLabel = &yUnitLabel;
    transformController = new TransformController(shell(), curveHost(), saveQuestion(), transformWidgets, this);
    // The plot recognises the click, the transform controller deletes the value; the plot needs to
    // know nothing about it.
    connect(plotController, &PlotController::deletePointClicked, transformController,
            &TransformController::deletePointClicked);
    connect(plotController, &PlotController::rawValuesRestored, transformController,
            &TransformController::rawValuesRestored);
    connect(plotController, &PlotController::conversionWindowsOutdated, transformController,
            &TransformController::closeConversionDialogs);

    // ---- evaluation ----
    EvaluationWidgets evaluationWidgets;
    evaluationWidgets.valueList = ui.listWidget;
    evaluationWidgets.pointsStyle = ui.rB_PunkteKurve;
    evaluationWidgets.linesStyle = ui.rB_LinienKurve;
    evaluationWidgets.pointsAndLinesStyle = ui.rB_PunkteLinienKurve;
    evaluationController = new EvaluationController(shell(), curveHost(), saveQuestion(), plotCanvas(),
                                                    evaluationWidgets, *chemistryController, this);
    // The titration fit offers the inputs of the last simulation or content determination.
    connect(chemistryController, &ChemistryController::titrationInputsChosen, evaluationController->titrationEvaluator(),
            &TitrationEvaluator::takeInputs);
    {
        EvaluationController *e = evaluationController;
        connect(plotController, &PlotController::redrawStarting, e, &EvaluationController::redrawStarting);
        connect(plotController, &PlotController::pointsPlaced, e, &EvaluationController::pointsPlaced);
        connect(plotController, &PlotController::boundPointClicked, e, &EvaluationController::boundPointClicked);
        // A restored store and a new curve end in the same slot, since evaluation results belong
        // to the curves they were made from.
        connect(plotController, &PlotController::storeRestored, e, &EvaluationController::storeCleared);
        connect(plotController, &PlotController::newCurveComing, e, &EvaluationController::storeCleared);
        connect(plotController, &PlotController::curveChosen, e, &EvaluationController::ok_aep_kurve);
        connect(plotController, &PlotController::valueListShown, e, &EvaluationController::closePeakAreaWindow);
        connect(plotController, &PlotController::scenePainted, e, &EvaluationController::scenePainted);
        // The pointer is captured by value, because the callback outlives this block and its local
        // e.
        plotController->setSceneOverlay(PlotLayer::Evaluation, [e](PlotScene &scene) { e->addToScene(scene); });
    }
    // The others reset in a fixed order when the plot has emptied the store.
    connect(plotController, &PlotController::storeCleared, this, &MyWidget::resetSubsystems);
    // Follows the other controllers, and its own connections can be made only after this call.
    createMeasurementController();
    // What the measurement keeps for the curves that are deleted.
    connect(plotController, &PlotController::curveDeleting, measurementController, &MeasurementController::curveDeleted);
    // What the report takes from the evaluations and the last run, and the
    // journal of a run whose series is saved now.
    connect(filesController, &FilesController::completingReport, evaluationController,
            &EvaluationController::addEquationsToReport);
    // Qt calls slots in the order of their connection, so the equations enter the report before
    // the run does. Exchanging the two connects would exchange these parts.
    connect(filesController, &FilesController::completingReport, measurementController,
            &MeasurementController::addRunToReport);
    connect(filesController, &FilesController::seriesSaved, measurementController,
            &MeasurementController::seriesSaved);

    buildMenus();
    buildUndoActions();
    buildDataActions();
    buildToolBar();

    // Equal minimum and maximum fix the size, so the coordinates computed once in scaleWidgets
    // stay valid.
    setMinimumSize(layout.windowSize);
    setMaximumSize(layout.windowSize);
    resize(layout.windowSize);
    move(layout.windowPos);

    // The order matters: scaleWidgets also places the caption labels and would meet null pointers
    // without them.
    createCaptionLabels();
    scaleWidgets();
    connectWidgets();

    // Widgets without use in an empty window start hidden.
    ui.mess_group_frame->hide();
    ui.lE_Yaktuell->hide();
    ui.lE_Xaktuell->hide();
    ui.l_Yaktuell->hide();
    ui.l_Xaktuell->hide();
    ui.listWidget->hide();
    ui.label->hide();
    ui.pB_rechteYachse->hide();
    ui.pB_grossanzeige->hide();

    lastDirectory = QStringLiteral("~/");
    // Remembered now, because the current directory may change while the program runs.
    startDirectory = QDir::currentPath();
    // Empties the store and says so in the status bar.
    plotController->clearStore();

    // Has no Qt parent; the destructor finds it through its shell pointer, like the other dialogs.
    aboutFrame = new MyFrame(shell());
    helpWindow = new MyOnlineHelp;
    ui.slider_Xachse->hide();
    ui.slider_Yachse->hide();
}

// Creates the labels at their design positions for 1280 x 800; scaleWidgets moves them to the real
// screen afterwards.
void MyWidget::createCaptionLabels()
{
    auto makeLabel = [this](const QRect &r) {
        MyLabel *l = newCaptionLabel(this, plotController);
        l->setGeometry(r);
        return l;
    };
    yUnitLabel = makeLabel(QRect(200, 130, 81, 21));
    xUnitLabel = makeLabel(QRect(780, 460, 81, 21));
    // One line high: the captions of a second curve lie just below these.
    for (MyLabel *l : {yUnitLabel, xUnitLabel})
        l->resize(l->width(), captionHeight(l));
    // The size is scaled already here, as captionRect later changes only the position. The second
    // point belongs to the rectangle: at factor 1 it is (978, 263), which gives 88 x 198 pixels.
    // The left edge 891 is the plot's right end, 310 + 581.
    scaleLabel = makeLabel(QRect(QPoint(891, 66),
                                 QPoint(int(890 + 88 * layout.fx), int(65 + 198 * layout.fy))));
    scaleLabel->setToolTip(QStringLiteral("LMT-Klick: Koordinatensystem\nüber Schieberegler skalieren"));
}

// Takes the present geometries as design values and overwrites them, so it may run only once; a
// second call would scale the scaled values again. Widgets fall into groups: scaled in full, moved
// only, or moved and shrunk. Corrections for neighbours that come too close follow when the
// positions are final.
void MyWidget::scaleWidgets()
{
    const ScreenLayout &l = layout;
    QRect lr = ui.listWidget->geometry();
    // Only the height follows the screen; position and width of the list stay as designed.
    ui.listWidget->setGeometry(lr.x(), lr.y(), lr.width(), int(lr.height() * l.fy));

    for (QWidget *w : QWidgetList{
             ui.pB_einlesen, ui.pB_zeichnen, ui.pB_loeschen, ui.pB_beenden, ui.pB_messen,
             ui.pB_rechteYachse, ui.rB_LinienKurve, ui.rB_PunkteLinienKurve,
             ui.mess_group_frame, ui.l_wandlerdaten, ui.lE_Wandler, ui.pB_secml,
             ui.l_messwerte, ui.tE_ADWwerte, ui.l_messparam, ui.tE_param})
        w->setGeometry(l.scaled(w->geometry()));

    // These keep their size because their text or handle needs it, and so may run into a neighbour
    // on a small screen; the corrections below deal with that.
    for (QWidget *w : QWidgetList{
             ui.label, ui.rB_PunkteKurve, ui.slider_Xachse, ui.slider_Yachse,
             ui.lE_Yaktuell, ui.lE_Xaktuell, ui.l_Yaktuell, ui.l_Xaktuell})
        w->setGeometry(l.moved(w->geometry()));
    // Inside the panel, which shrinks with the screen, its buttons and boxes
    // shrink too, or they overlap each other on a small screen.
    // The large-display button stands at the right edge: on a narrow
    // screen its design width would leave the window.
    ui.pB_grossanzeige->setGeometry(movedShrunk(l, ui.pB_grossanzeige->geometry()));
    for (QWidget *w : QWidgetList{
             ui.pB_messparam, ui.pB_zeigeUSB, ui.pB_openttyusb, ui.pB_messstart,
             ui.cB_portBox, ui.lE_sendEdit_usb, ui.l_sendezeichen})
        w->setGeometry(movedShrunk(l, w->geometry()));

    // A widget that keeps its design width while its right neighbour moves
    // closer on a smaller screen ends before it.
    const auto endBefore = [](QWidget *w, const QWidget *next) {
        // Leaves a gap of 4 pixels: a widget at x = 300 with its neighbour at 400 becomes 96 wide
        // and ends at 395. A widget that already ends earlier is not touched.
        if (w->geometry().right() >= next->x())
            w->resize(next->x() - 4 - w->x(), w->height());
    };
    endBefore(ui.label, ui.pB_messen);
    endBefore(ui.rB_PunkteKurve, ui.rB_LinienKurve);
    // Likewise a widget above another whose position shrinks with the screen.
    const auto endAbove = [](QWidget *w, const QWidget *below) {
        // Here no gap is left: a widget at y = 100 above one at 115 becomes 15 high and its last
        // row is 114.
        if (w->geometry().bottom() >= below->y())
            w->resize(w->width(), below->y() - w->y());
    };
    // Only heights change, never positions, so the three calls do not influence each other.
    endAbove(ui.l_Yaktuell, ui.lE_Yaktuell);
    endAbove(ui.lE_Yaktuell, ui.l_Xaktuell);
    endAbove(ui.l_Xaktuell, ui.lE_Xaktuell);

    if (l.fx > 1.0f) {
        // A pixel size less 5 is used as a point size: 16 pixels give 11 points. The lower bound
        // keeps the value positive, which setPointSize requires.
        const int px = QFontInfo(font()).pixelSize() - 5;
        QFont f(QStringLiteral("Sans"));
        f.setPointSize(qMax(1, px));
        for (QWidget *w : QWidgetList{
                 ui.pB_einlesen, ui.pB_zeichnen, ui.pB_loeschen, ui.pB_beenden, ui.pB_messen})
            w->setFont(f);
    }

    // Keeps its height on short screens, while the two unit labels go up by 8 pixels, the same
    // amount by which computeScreenLayout raises the plot there. On 1024 x 600 the x label goes
    // from (780, 460) to (624, 452).
    scaleLabel->setGeometry(l.captionRect(scaleLabel->geometry(), true, 0));
    xUnitLabel->setGeometry(l.captionRect(xUnitLabel->geometry(), false, 8));
    yUnitLabel->setGeometry(l.captionRect(yUnitLabel->geometry(), false, 8));
    // On a narrow screen the caption would reach into the value list.
    const int listRight = ui.listWidget->geometry().right();
    // Runs last, as it corrects the position captionRect has just given.
    if (yUnitLabel->x() <= listRight)
        yUnitLabel->move(listRight + 2, yUnitLabel->y());
}

// Needs every controller named here, since connect takes the pointers as they are now.
void MyWidget::connectWidgets()
{
    connect(ui.pB_beenden, &QPushButton::clicked, this, &MyWidget::pB_beendenClicked);
    connect(ui.pB_zeichnen, &QPushButton::clicked, plotController, &PlotController::pB_zeichnenClicked);
    connect(ui.pB_loeschen, &QPushButton::clicked, plotController, &PlotController::pB_loeschenClicked);
    connect(ui.pB_einlesen, &QPushButton::clicked, filesController, &FilesController::pB_einlesenClicked);
    connect(ui.listWidget, &QListView::clicked, plotController, &PlotController::in_list_click);
    connect(ui.listWidget, &QListView::doubleClicked, transformController, &TransformController::in_list_dclick_delete);
    connect(ui.pB_messen, &QPushButton::clicked, measurementController, &MeasurementController::frame_tastenmessung);
    connect(ui.pB_rechteYachse, &QPushButton::clicked, plotController, &PlotController::daten_rechteY_Achse);
    connect(ui.slider_Xachse, &QSlider::valueChanged, plotController, &PlotController::skaliere_Xachse);
    connect(ui.slider_Yachse, &QSlider::valueChanged, plotController, &PlotController::skaliere_Yachse);
    connect(ui.pB_grossanzeige, &QPushButton::clicked, measurementController,
            &MeasurementController::pB_GrossanzeigeKlick);
    // Two of the three styles are enough: radio buttons that exclude each other also toggle one of
    // these two when rB_LinienKurve is switched on or off. Going from one of the two to the other
    // calls the slot twice.
    connect(ui.rB_PunkteKurve, &QRadioButton::toggled, plotController, &PlotController::pB_zeichnenClicked);
    connect(ui.rB_PunkteLinienKurve, &QRadioButton::toggled, plotController, &PlotController::pB_zeichnenClicked);

    // The three drawing styles are offered while the value list has rows.
    auto showStyles = [this]() {
        // The model reports insertions and removals after they are done, so the count is already
        // the new one.
        const bool values = ui.listWidget->count() > 0;
        for (QRadioButton *b : {ui.rB_PunkteKurve, ui.rB_LinienKurve, ui.rB_PunkteLinienKurve})
            b->setVisible(values);
    };
    const QAbstractItemModel *rows = ui.listWidget->model();
    // Naming this window as receiver matters: the disconnect in the destructor finds these
    // connections by it.
    connect(rows, &QAbstractItemModel::rowsInserted, this, showStyles);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, showStyles);
    connect(rows, &QAbstractItemModel::modelReset, this, showStyles);
    // Sets the state for the rows present now, before the model has reported a change.
    showStyles();
}

void MyWidget::notice(const QString &title, const QString &text)
{
    // The tags make Qt read the text as rich text, so "<" and "&" in it act as markup and a line
    // break needs <br>. The call returns only when the user has closed the box.
    QMessageBox::warning(this, title, QStringLiteral("<b>") + text + QStringLiteral("</b>"));
}

QString MyWidget::statusText() const
{
    // Empty when no message is shown, which showStatus takes as the order to clear; a caller can
    // thus save a message and put it back.
    return statusBar()->currentMessage();
}

void MyWidget::showStatus(const QString &text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

// A press has one receiver: what the plot takes does not reach the bitmap selection.
void MyWidget::mousePressEvent(QMouseEvent *event)
{
    // The plot takes clicks on its points and the right button.
    if (plotController->mousePress(event))
        return;
    if (event->button() == Qt::LeftButton)
        filesController->bitmapMousePress(event);
}

bool MyWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Qt sends tool tip events as QHelpEvent, so the cast needs no check.
        const auto *help = static_cast<QHelpEvent *>(event);
        // Returning true ends the handling here; away from a point the base class shows the usual
        // tool tip.
        if (plotController->showPunktToolTip(help->pos(), help->globalPos()))
            return true;
    }
    return QMainWindow::event(event);
}

void MyWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Not filtered like the press: releases also arrive for clicks the plot took, so the files
    // controller has to cope with a release that had no press before it.
    filesController->bitmapMouseRelease(event);
}

void MyWidget::mouseMoveEvent(QMouseEvent *event)
{
    filesController->bitmapMouseMove(event);
}

void MyWidget::keyPressEvent(QKeyEvent *event)
{
    // The measurement sees the key first but does not hold it back; the base class gets it in
    // either case.
    measurementController->measurementKeyPress(event);
    QMainWindow::keyPressEvent(event);
}

void MyWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Limits drawing to the part Qt asks for, though paintPlot is called for the whole plot.
    painter.setClipRegion(event->region());
    plotController->paintPlot(painter);
}

// ---- files ----

void MyWidget::createFilesController()
{
    FilesWindow window;
    window.window = this;
    window.valueList = ui.listWidget;
    window.valueCount = ui.label;
    window.styleButtons = {ui.rB_PunkteKurve, ui.rB_LinienKurve, ui.rB_PunkteLinienKurve};
    window.sliderX = ui.slider_Xachse;
    window.sliderY = ui.slider_Yachse;
    window.rightAxisButton = ui.pB_rechteYachse;
    // A function rather than the labels themselves, because they do not exist yet when init calls
    // this. It reads the pointers anew at each call.
    window.captions = [this]() {
        return UnitCaptions{xUnitLabel, yUnitLabel, plotController->xUnitLabel2, plotController->yUnitLabel2};
    };
    // Copies the plot pointer, which createPlotController has already set.
    window.placeCurve2Captions = [plot = plotController]() { plot->placeCurve2Labels(); };
    // The description is moved into the controller and must not be used after this line.
    filesController = new FilesController(shell(), curveHost(), std::move(window), this);
}

// ---- plot ----

void MyWidget::createPlotController()
{
    PlotWidgets widgets;
    widgets.valueList = ui.listWidget;
    widgets.countLabel = ui.label;
    widgets.pointsStyle = ui.rB_PunkteKurve;
    widgets.linesStyle = ui.rB_LinienKurve;
    widgets.pointsLinesStyle = ui.rB_PunkteLinienKurve;
    widgets.sliderX = ui.slider_Xachse;
    widgets.sliderY = ui.slider_Yachse;
    widgets.rightAxisButton = ui.pB_rechteYachse;
    // The labels and the tool button are created later, so the plot gets the addresses of the
    // pointers and must expect null until then.
    widgets.xUnitLabel = &xUnitLabel;
    widgets.yUnitLabel = &yUnitLabel;
    widgets.infoButton = &infoToolButton;
    PlotReadings readings;
    // The transform controller is created after the plot. The callbacks read the member only when
    // called, so they must not run before init has set it.
    readings.conversionCaption = [this](QChar axis) { return transformController->shownConversionCaption(axis); };
    readings.setConversionCaption = [this](QChar axis, bool present, const QString &text) {
        transformController->restoreConversionCaption(axis, present, text);
    };
    plotController = new PlotController(shell(), store, *this, widgets, std::move(readings), this);
}

// Valid only after createPlotController; the other controllers get the plot through this
// interface.
CurveHost &MyWidget::curveHost()
{
    return *plotController;
}

// The same object as curveHost(), seen through its drawing interface.
PlotCanvas &MyWidget::plotCanvas()
{
    return *plotController;
}

// Valid only after createFilesController, which is why init gives it to the plot in a separate
// step.
SaveQuestion &MyWidget::saveQuestion()
{
    return *filesController;
}

const SaveQuestion &MyWidget::saveQuestion() const
{
    return *filesController;
}
