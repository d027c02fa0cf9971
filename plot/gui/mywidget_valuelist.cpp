// The value list beside the plot: its rows, the value count label, showing
// and hiding it, and a row click that shows where its value lies.
#include "app/gui/mywidget.h"

#include "plot/core/numberformat.h"
#include "plot/gui/mypunkt.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>

void MyWidget::alleWerteAnzeigen()
{
    if (ui.listWidget->count() == 0)
        return;
    ui.listWidget->show();
    ui.label->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.label->show();
    closePeakAreaWindowHook();
}

void MyWidget::alleWerteAusblenden()
{
    ui.listWidget->hide();
    ui.label->hide();
}

void MyWidget::rebuildValueList()
{
    const int n = qMin(store.x.size(), store.y.size());
    QStringList rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append(valueRowText(i + 1, store.x.at(i), store.y.at(i)));
    ui.listWidget->addItems(rows);
}

void MyWidget::hideWerte_inListWidget_einausblenden()
{
    ui.listWidget->clear();
    const int n = qMin(store.x.size(), store.y.size());
    QStringList rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int curve = store.curveOfIndex(i);
        if (curve >= 1 && store.hidden[curve - 1])
            continue;
        rows.append(valueRowText(i + 1, store.x.at(i), store.y.at(i)));
    }
    ui.listWidget->addItems(rows);
}

void MyWidget::in_list_click()
{
    // Lines only: switch to points with lines; its toggled signal redraws.
    if (ui.rB_LinienKurve->isChecked())
        ui.rB_PunkteLinienKurve->setChecked(true);
    const QListWidgetItem *item = ui.listWidget->currentItem();
    if (!item)
        return;
    // A row starts with the value's number ("12.  2.5/7.125"); evaluation
    // rows have none and highlight nothing.
    const QString text = item->text();
    bool ok = false;
    const int number = text.left(text.indexOf(QLatin1Char('.'))).trimmed().toInt(&ok);
    if (!ok || number < 1)
        return;
    for (MyPunkt *p : qAsConst(punkte)) {
        if (p->number == number) {
            p->listHighlight = true;
            p->update();
            return;
        }
    }
}
