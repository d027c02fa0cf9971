// The curve summary: number of curves and values and the value numbers of
// each curve; the tool tip of the "Infos" tool button.
#include "app/gui/mywidget.h"

#include <QMessageBox>
#include <QToolButton>

QString MyWidget::curveSummaryText() const
{
    // The curve being recorded is not finished yet and is not counted.
    const int k = qBound(0, store.curveCount - (measurementIsRunning() ? 1 : 0), int(CurveStore::MaxCurves));
    QString text = QStringLiteral("Anzahl Messkurven: %1\n").arg(k)
        + QStringLiteral("Anzahl Messwerte: %1\n").arg(store.x.size());
    for (int i = 1; i <= k; ++i) {
        const int first = store.curveRanges.value(2 * i - 2) + 1;
        const int end = store.curveRanges.value(2 * i - 1);
        // The store's last curve ends with the entry N, the number of its
        // last value; the other end entries are indexes.
        const int last = i == store.curveCount ? end : end + 1;
        text += CurveStore::curveCaption(i) + QStringLiteral(": Messwertnr. %1 bis %2").arg(first).arg(last);
        if (i < k)
            text += QLatin1Char('\n');
    }
    return text;
}

void MyWidget::kurven_infos()
{
    const QString text = curveSummaryText();
    infoToolButton->setToolTip(text);
    QMessageBox::information(this, QStringLiteral("Kurven-Infos"), text);
}
