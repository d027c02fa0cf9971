// The bitmap export of the plot: the question for colour or black and
// white, the rubber band drawn with the mouse and saving the area as PNG.
#include "files/gui/filescontroller.h"

#include "app/core/systemerror.h"
#include "app/gui/shell.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include "files/core/filenames.h"
#include "files/gui/bitmapselection.h"
#include "app/gui/eventpos.h"

#include <QDateTime>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSlider>
#include <QWidget>

// Asks for the kind of image and arms the rubber band. The image is made later, when
// bitmapMouseRelease() hands the dragged area to captureBitmap().
void FilesController::Bitmap()
{
    if (curves.noValuesNotice())
        return;
    // Created once and reused by later exports. The mouse and paint handlers take a null pointer
    // to mean that no export was started yet.
    if (!bitmapSelection)
        bitmapSelection = new BitmapSelection;

    QMessageBox box(QMessageBox::Question, QStringLiteral("Auswahlbereich der Bitmap"),
                    QStringLiteral("<b>") + QStringLiteral("Den Bereich der Bitmap mit der Maus\n")
                        + QStringLiteral("bei gedrückter linker Maustaste (LMT) aufziehen!")
                        + QStringLiteral("</b>"),
                    QMessageBox::NoButton, shell.dialogParent());
    QPushButton *cancel = box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
    QPushButton *colourButton = box.addButton(QStringLiteral("Color-Grafik"), QMessageBox::AcceptRole);
    QPushButton *blackWhiteButton = box.addButton(QStringLiteral("SW-Grafik"), QMessageBox::AcceptRole);
    // Cancel is the default and the escape button, so a stray Enter or Escape chooses no kind.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();

    if (box.clickedButton() == colourButton) {
        bitmapSelection->begin(true);
    } else if (box.clickedButton() == blackWhiteButton) {
        bitmapSelection->begin(false);
    } else {
        bitmapSelection->blackWhite = false;
        return;
    }
    // Marks a drag as started; the user's own press restarts it at the real point.
    bitmapSelection->press(QPoint(0, 0));
}

void FilesController::bitmapMousePress(QMouseEvent *event)
{
    // Without a chosen kind, clicks in the window must not start a rubber band; other buttons and
    // an empty store are ignored too.
    if (!bitmapSelection || !bitmapSelection->selecting || store().isEmpty()
        || event->button() != Qt::LeftButton)
        return;
    bitmapSelection->press(eventPos(event));
}

void FilesController::bitmapMouseMove(QMouseEvent *event)
{
    // move() returns false without a drag and while the mouse is still settling, so ordinary mouse
    // movement causes no repaints.
    if (bitmapSelection && bitmapSelection->move(eventPos(event)))
        w.window->update();
}

void FilesController::bitmapMouseRelease(QMouseEvent *event)
{
    Q_UNUSED(event);
    if (!bitmapSelection)
        return;
    // Both values are read before finish(), which clears the selection mode and makes area()
    // return an empty rectangle.
    const bool selecting = bitmapSelection->selecting;
    const QRect area = bitmapSelection->area();
    bitmapSelection->finish();
    // A plain click drags no rectangle: nothing to capture.
    if (selecting && !area.isEmpty()) {
        // finish() has cleared the flags that paint() tests, so this draws the window without the
        // gray rectangle. repaint() acts at once, where update() would only queue the drawing
        // until after the capture.
        w.window->repaint();
        captureBitmap(area);
    }
}

// Hides the controls, grabs the window, cuts out the area, asks for a file name and writes the
// PNG. `area` is in window coordinates. The image is complete before the file dialog opens, so the
// dialog cannot appear in it.
void FilesController::captureBitmap(const QRect &area)
{
    w.valueList->hide();
    w.valueCount->hide();
    for (QWidget *b : qAsConst(w.styleButtons))
        b->hide();
    if (store().curveCount == 1) {
        w.sliderX->hide();
        w.sliderY->hide();
    }

    const bool blackWhite = bitmapSelection && bitmapSelection->blackWhite;
    // The whole window is rendered and then cut: a partial render hands the
    // paint handler an exposed region in pixmap coordinates, not window ones.
    const QPixmap window = w.window->grab();
    // On a scaled screen the pixmap has more pixels than the window has coordinates. With a ratio
    // of 2, an area at (10, 20) of 100 by 50 is cut at (20, 40) with 200 by 100 pixels.
    const qreal ratio = window.devicePixelRatio();
    QPixmap pixmap = window.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    // With the ratio set, the cut of 200 by 100 pixels again measures 100 by 50 in window units.
    pixmap.setDevicePixelRatio(ratio);
    QImage image = pixmap.toImage();
    // One bit per pixel. The threshold turns each pixel black or white by itself, so thin lines
    // and small text get no dither pattern.
    if (blackWhite)
        image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);

    QFileDialog dialog(shell.dialogParent(), QStringLiteral("Dateinamen übernehmen oder überschreiben"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(defaultBitmapName(QDateTime::currentDateTime(), blackWhite, QLocale::system()));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = dialog.selectedFiles();

    // Comes before the test for a cancelled dialog, so the style buttons return in either case.
    for (QWidget *b : qAsConst(w.styleButtons))
        b->show();
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty())
        return;

    const QString fileName = pngFileName(chosen.first());
    // For "dir/plot.png" the slash is at 3 and the name starts at 4. Without a slash lastIndexOf()
    // gives -1, so the start is 0 and the whole name is kept.
    const QString shortName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    QSaveFile file(fileName);
    // The chain stops at the first failure. commit() is then not reached, and an existing file of
    // that name keeps its content. Black and white is written from the one-bit image, colour
    // straight from the pixmap.
    const bool written = file.open(QIODevice::WriteOnly)
        && (blackWhite ? image.save(&file, "PNG") : pixmap.save(&file, "PNG")) && file.commit();
    if (written) {
        QMessageBox::information(shell.dialogParent(), QStringLiteral("Speichern der PNG-Bitmap"),
                                 QStringLiteral("Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!")
                                     + QStringLiteral("\n\nDateiname: ") + shortName);
    } else {
        // A bitmap that was not written must not be reported as saved.
        QMessageBox::warning(shell.dialogParent(), QStringLiteral("Speichern der PNG-Bitmap"),
                             QStringLiteral("Die PNG-Bitmap konnte nicht gespeichert werden!")
                                 + QStringLiteral("\n\nDateiname: ") + shortName + QStringLiteral("\n")
                                 + germanFileReason(file.error(), file.errorString()));
    }
    if (bitmapSelection) {
        // The choice is used up after a write attempt, successful or not; begin() sets both flags
        // anew for the next export.
        bitmapSelection->colour = false;
        bitmapSelection->blackWhite = false;
    }
}

void FilesController::paintBitmapSelection(QPainter &painter)
{
    // May be called at any time while the plot paints; BitmapSelection::paint() draws nothing
    // unless a drag is visible.
    if (bitmapSelection)
        bitmapSelection->paint(painter);
}
