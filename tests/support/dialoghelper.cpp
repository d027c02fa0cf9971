#include "support/dialoghelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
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
    auto waited = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        *waited += 20;
        QWidget *d = activeDialog();
        if (d && d->isVisible()) {
            timer->stop();
            timer->deleteLater();
            if (inspect)
                inspect(d);
            if (!pressButton(d, buttonText)) {
                qWarning("DialogHelper: no button '%s' in dialog '%s'", qPrintable(buttonText),
                         qPrintable(d->windowTitle()));
                if (auto *dlg = qobject_cast<QDialog *>(d))
                    dlg->reject();
                else
                    d->close();
            }
            return;
        }
        if (*waited >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace DialogHelper
