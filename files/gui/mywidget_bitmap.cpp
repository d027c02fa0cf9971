// The bitmap export of the plot: the question for colour or black and
// white, the rubber band drawn with the mouse and saving the area as PNG.
#include "app/gui/mywidget.h"
#include "app/core/systemerror.h"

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

// Only prepares the export: it asks for the colour mode and arms the selection. The picture is
// taken later, when bitmapMouseRelease ends the drag and calls captureBitmap.
void MyWidget::Bitmap()
{
    if (noValuesNotice())
        return;
    // Created at first use, owned by the window and used again for later exports.
    if (!bitmapSelection)
        bitmapSelection = new BitmapSelection(this);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Auswahlbereich der Bitmap"),
                    QStringLiteral("<b>") + QStringLiteral("Den Bereich der Bitmap mit der Maus\n")
                        + QStringLiteral("bei gedrückter linker Maustaste (LMT) aufziehen!")
                        + QStringLiteral("</b>"),
                    QMessageBox::NoButton, this);
    QPushButton *cancel = box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
    QPushButton *colourButton = box.addButton(QStringLiteral("Color-Grafik"), QMessageBox::AcceptRole);
    QPushButton *blackWhiteButton = box.addButton(QStringLiteral("SW-Grafik"), QMessageBox::AcceptRole);
    // "abbrechen" is both default and escape button, so neither Enter nor Escape starts a
    // selection by accident.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();

    // The buttons have their own texts and no standard codes, so the clicked one is compared by
    // pointer.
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

// Other buttons, an empty store or a selection not under way leave the state untouched, so
// ordinary clicks in the window do no harm here.
void MyWidget::bitmapMousePress(QMouseEvent *event)
{
    if (!bitmapSelection || !bitmapSelection->selecting || store.isEmpty()
        || event->button() != Qt::LeftButton)
        return;
    bitmapSelection->press(eventPos(event));
}

// move() tells whether the rubber band needs redrawing; other mouse movements cause no repaint.
void MyWidget::bitmapMouseMove(QMouseEvent *event)
{
    if (bitmapSelection && bitmapSelection->move(eventPos(event)))
        update();
}

void MyWidget::bitmapMouseRelease(QMouseEvent *event)
{
    Q_UNUSED(event);
    if (!bitmapSelection)
        return;
    // Mode and area are copied before finish() is called, as it may reset them.
    const bool selecting = bitmapSelection->selecting;
    const QRect area = bitmapSelection->area();
    bitmapSelection->finish();
    // A plain click drags no rectangle: nothing to capture.
    if (selecting && !area.isEmpty()) {
        // repaint() draws at once, where update() would wait for the event loop. The finished
        // selection is thus gone from the window before it is captured.
        repaint();
        captureBitmap(area);
    }
}

// Hides controls, renders the window, cuts out the area and then asks for the file name. `area` is
// in window coordinates.
void MyWidget::captureBitmap(const QRect &area)
{
    ui.listWidget->hide();
    ui.label->hide();
    // Kept as a list so that exactly these three can be shown again after the dialog.
    const QList<QWidget *> styleButtons = {ui.rB_PunkteKurve, ui.rB_LinienKurve, ui.rB_PunkteLinienKurve};
    for (QWidget *w : styleButtons)
        w->hide();
    if (store.curveCount == 1) {
        ui.slider_Xachse->hide();
        ui.slider_Yachse->hide();
    }

    const bool blackWhite = bitmapSelection && bitmapSelection->blackWhite;
    // The whole window is rendered and then cut: a partial render hands the
    // paint handler an exposed region in pixmap coordinates, not window ones.
    const QPixmap window = grab();
    // On a scaled screen the pixmap has more pixels than the window has units. With a ratio of 2,
    // an area at (10, 20) sized 100 x 50 is cut at (20, 40) with 200 x 100 pixels.
    const qreal ratio = window.devicePixelRatio();
    QPixmap pixmap = window.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    QImage image = pixmap.toImage();
    // One bit per pixel. The threshold turns each pixel fully black or white, without a dot
    // pattern that would break up thin lines.
    if (blackWhite)
        image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);

    // The picture is already taken, so the dialog cannot appear in it.
    QFileDialog dialog(this, QStringLiteral("Dateinamen übernehmen oder überschreiben"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(defaultBitmapName(QDateTime::currentDateTime(), blackWhite, QLocale::system()));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = dialog.selectedFiles();

    // Stands before the check for cancelling, so the buttons return in that case too.
    for (QWidget *w : styleButtons)
        w->show();
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty())
        return;

    const QString fileName = pngFileName(chosen.first());
    // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole name. In "ordner/bild.png"
    // the slash is at 6, so mid(7) gives "bild.png".
    const QString shortName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // QSaveFile writes to a temporary file and replaces the target at commit(). The chain below
    // stops at the first failure, so an existing file survives a failed attempt.
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly)
        && (blackWhite ? image.save(&file, "PNG") : pixmap.save(&file, "PNG")) && file.commit();
    if (written) {
        QMessageBox::information(this, QStringLiteral("Speichern der PNG-Bitmap"),
                                 QStringLiteral("Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!")
                                     + QStringLiteral("\n\nDateiname: ") + shortName);
    } else {
        // A bitmap that was not written must not be reported as saved.
        QMessageBox::warning(this, QStringLiteral("Speichern der PNG-Bitmap"),
                             QStringLiteral("Die PNG-Bitmap konnte nicht gespeichert werden!")
                                 + QStringLiteral("\n\nDateiname: ") + shortName + QStringLiteral("\n")
                                 + germanFileReason(file.error(), file.errorString()));
    }
    if (bitmapSelection) {
        bitmapSelection->colour = false;
        bitmapSelection->blackWhite = false;
    }
}
