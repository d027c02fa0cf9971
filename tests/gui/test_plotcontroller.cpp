// The overlays over the plot: each layer is painted over the layers
// before it in the fixed layer order, whichever registered first, and
// one layer's pen does not reach the next. The store cleared: the others
// hear it after the plot's own reset. The window's end takes the plot's
// open dialogs with it.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "plot/gui/punktlayer.h"
#include "plot/core/plotscene.h"
#include "plot/gui/plotcontroller.h"
#include "support/curvefixtures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPlotController : public QObject
{
    Q_OBJECT

private slots:
    void laterLayerPaintsOver_data();
    void laterLayerPaintsOver();
    void sceneOverlaysInLayerOrder();
    void storeClearedAfterPlotReset();
    void windowTakesPlotDialogs();
};

namespace {

// A window with curves of the given sizes, loaded from files in `dir`.
MyWidget *windowWithCurves(const QTemporaryDir &dir, const QVector<int> &counts)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    auto *mw = new MyWidget(1280, 800);
    CurveFixtures::loadCurves(*mw, counts);
    QDir::setCurrent(previous);
    return mw;
}

} // namespace

void TestPlotController::laterLayerPaintsOver_data()
{
    QTest::addColumn<bool>("bitmapFirst");
    QTest::newRow("evaluation registered first") << false;
    QTest::newRow("bitmap selection registered first") << true;
}

void TestPlotController::laterLayerPaintsOver()
{
    QFETCH(bool, bitmapFirst);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    MyWidget mw(1280, 800);
    CurveFixtures::loadCurves(mw, {12});
    QDir::setCurrent(previous);

    // Both layers fill the same square.
    const QRect square(400, 200, 20, 20);
    QStringList order;
    auto evaluation = [&](QPainter &p) {
        order << QStringLiteral("evaluation");
        p.fillRect(square, Qt::blue);
    };
    auto bitmap = [&](QPainter &p) {
        order << QStringLiteral("bitmap");
        p.fillRect(square.adjusted(5, 5, -5, -5), Qt::red);
    };
    PlotController &plot = *mw.plotController;
    if (bitmapFirst) {
        plot.setPaintOverlay(PlotLayer::BitmapSelection, bitmap);
        plot.setPaintOverlay(PlotLayer::Evaluation, evaluation);
    } else {
        plot.setPaintOverlay(PlotLayer::Evaluation, evaluation);
        plot.setPaintOverlay(PlotLayer::BitmapSelection, bitmap);
    }
    const QImage shot = mw.grab().toImage();
    QCOMPARE(order, QStringList({QStringLiteral("evaluation"), QStringLiteral("bitmap")}));
    QCOMPARE(QColor(shot.pixel(square.center())), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(square.topLeft() + QPoint(1, 1))), QColor(Qt::blue));

    // The evaluation's pen does not reach the bitmap selection.
    order.clear();
    plot.setPaintOverlay(PlotLayer::Evaluation, [&](QPainter &p) {
        order << QStringLiteral("evaluation");
        p.setPen(QPen(Qt::green, 9));
    });
    bool penLeaked = true;
    plot.setPaintOverlay(PlotLayer::BitmapSelection, [&](QPainter &p) {
        order << QStringLiteral("bitmap");
        penLeaked = p.pen().color() == QColor(Qt::green);
    });
    mw.grab();
    QCOMPARE(order.size(), 2);
    QVERIFY(!penLeaked);
}

// The scene (shown and exported) takes each layer's part in layer order:
// a later layer's value of a shared field wins; a cleared layer adds nothing.
void TestPlotController::sceneOverlaysInLayerOrder()
{
    MyWidget mw(1280, 800);
    PlotController &plot = *mw.plotController;
    plot.setSceneOverlay(PlotLayer::BitmapSelection, [](PlotScene &s) { s.granLine = QLineF(0, 0, 2, 2); });
    plot.setSceneOverlay(PlotLayer::Evaluation, [](PlotScene &s) {
        s.granLine = QLineF(0, 0, 1, 1);
        s.model.append(QPointF(1, 1));
    });
    PlotScene scene;
    plot.addOverlaysTo(scene);
    QCOMPARE(scene.granLine, QLineF(0, 0, 2, 2));
    QCOMPARE(scene.model.size(), 1);

    plot.setSceneOverlay(PlotLayer::Evaluation, {});
    PlotScene again;
    plot.addOverlaysTo(again);
    QVERIFY(again.model.isEmpty());
    QCOMPARE(again.granLine, QLineF(0, 0, 2, 2));
}

void TestPlotController::storeClearedAfterPlotReset()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<MyWidget> mw(windowWithCurves(dir, {8, 6}));
    PlotController &plot = *mw->plotController;
    QVERIFY(!plot.punkte.isEmpty());
    plot.kurve_verbergen(QStringLiteral("loeschen"));
    QVERIFY(plot.curveDialogs.choice);
    // The bounds window shows the bounds of curves about to go.
    plot.KoorSystemVeraendern();
    QVERIFY(plot.limitsDialog && plot.limitsDialog->isVisible());

    // What a listener finds when it hears of the empty store.
    int heard = 0;
    bool pointsGone = false, storeEmpty = false, choiceClosed = false, limitsClosed = false;
    connect(&plot, &PlotController::storeCleared, &plot, [&]() {
        ++heard;
        pointsGone = plot.punkte.isEmpty() && plot.punktLayer().isEmpty();
        storeEmpty = plot.curveStore().isEmpty();
        choiceClosed = !plot.curveDialogs.choice;
        limitsClosed = !plot.limitsDialog || !plot.limitsDialog->isVisible();
    });
    plot.clearStore();
    QCOMPARE(heard, 1);
    QVERIFY(pointsGone);
    QVERIFY(storeEmpty);
    QVERIFY(choiceClosed);
    QVERIFY(limitsClosed);
    QVERIFY(!plot.pointsDrawn);
}

// The plot's dialogs have no Qt parent; the window's end closes them, with
// an undo history and open curve dialogs, before the controllers go.
void TestPlotController::windowTakesPlotDialogs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MyWidget *mw = windowWithCurves(dir, {8, 6});
    PlotController &plot = *mw->plotController;
    plot.hideCurve(2);
    QVERIFY(plot.undoStack->canUndo());
    plot.KoorSystemVeraendern();
    plot.radius_groesse();
    plot.XYeinheit_label();
    plot.kurve_anzeigen();
    plot.kurve_verbergen(QStringLiteral("loeschen"));
    const QList<QPointer<MyFrame>> dialogs = {plot.limitsDialog, plot.pointSizeDialog, plot.curveDialogs.units,
                                              plot.curveDialogs.choice};
    for (const QPointer<MyFrame> &d : dialogs)
        QVERIFY(d && d->isVisible());
    delete mw;
    for (const QPointer<MyFrame> &d : dialogs)
        QVERIFY(!d);
}

QTEST_MAIN(TestPlotController)
#include "test_plotcontroller.moc"
