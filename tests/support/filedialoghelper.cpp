#include "support/filedialoghelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <memory>

namespace FileDialogHelper {

QFileDialog *visibleFileDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

namespace {

void whenDialogShows(std::function<void(QFileDialog *)> act, int timeoutMs)
{
    auto *timer = new QTimer;
    // Wall-clock time, not the count of ticks: on a loaded machine ticks come
    // late, and a helper still waiting after its test has ended would act on
    // the next test's file dialog with the ended test's `act`.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QFileDialog *d = visibleFileDialog();
        if (d || waited->elapsed() >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (d)
                act(d);
            else
                qWarning("FileDialogHelper: no file dialog appeared");
        }
    });
    timer->start();
}

} // namespace

void chooseInNextFileDialog(const QString &path, std::function<void(QFileDialog *)> inspect,
                            int timeoutMs)
{
    whenDialogShows([=](QFileDialog *d) {
        if (inspect)
            inspect(d);
        const QFileInfo info(path);
        const QString name = info.isAbsolute() ? info.fileName() : path;
        if (info.isAbsolute())
            d->setDirectory(info.absolutePath());
        d->selectFile(name);
        // selectFile leaves a focused name field alone; type the name as a user would.
        if (auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(name);
        static_cast<QDialog *>(d)->accept();  // runs QFileDialog::accept, as the button does
        // accept() refuses names it cannot take (an existing directory);
        // do not leave the test waiting on a modal dialog.
        if (d->isVisible()) {
            qWarning("FileDialogHelper: dialog did not accept '%s'", qPrintable(path));
            d->reject();
        }
    }, timeoutMs);
}

void cancelNextFileDialog(std::function<void(QFileDialog *)> inspect, int timeoutMs)
{
    whenDialogShows([=](QFileDialog *d) {
        if (inspect)
            inspect(d);
        d->reject();
    }, timeoutMs);
}

} // namespace FileDialogHelper
