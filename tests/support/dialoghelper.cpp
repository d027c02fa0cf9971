/*
 * Polls for a modal dialog with a timer and answers it from inside the dialog's own event loop, so
 * the answer has to be scheduled before the call that blocks. The first dialog found ends the
 * polling, is handed to the caller's `inspect` and then gets its button pressed. Several dialogs
 * in a row are answered by scheduling the next answer from within `inspect`.
 */
#include "support/dialoghelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace DialogHelper {

QWidget *activeDialog()
{
    if (QWidget *m = QApplication::activeModalWidget())
        return m;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog *>(w) && w->isModal())
            return w;
    }
    return nullptr;
}

bool pressButton(QWidget *dialog, const QString &buttonText)
{
    if (!dialog)
        return false;
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        QString t = b->text();
        // Shortcut markers are dropped, so "&OK" matches "OK".
        t.remove(QLatin1Char('&'));
        if (t == buttonText) {
            b->click();
            return true;
        }
    }
    return false;
}

QString messageText(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        return box->text();
    return QString();
}

void answerNextModal(const QString &buttonText, std::function<void(QWidget *)> inspect, int timeoutMs)
{
    auto *timer = new QTimer;
    // Wall-clock time, not the count of ticks: on a loaded machine ticks
    // come late, and a helper still waiting after its test has ended would
    // answer the next test's dialog with the ended test's `inspect`.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        // Giving up is silent here; the test notices through the result it waits for.
        if (waited->elapsed() >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget *d = activeDialog();
        if (d && d->isVisible()) {
            // Stopped before `inspect` and the press: either may run a nested event loop, where
            // further ticks would answer a second dialog.
            timer->stop();
            timer->deleteLater();
            if (inspect)
                inspect(d);
            if (!pressButton(d, buttonText)) {
                qWarning("DialogHelper: no button '%s' in dialog '%s'", qPrintable(buttonText),
                         qPrintable(d->windowTitle()));
                // Without the button the dialog is still ended, or its event loop would hold the
                // test.
                if (auto *dlg = qobject_cast<QDialog *>(d))
                    dlg->reject();
                else
                    d->close();
            }
            return;
        }
    });
    timer->start();
}

} // namespace DialogHelper
