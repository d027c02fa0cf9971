// The value list beside the plot: its rows, the value count label, showing
// and hiding it, and a row click that shows where its value lies.
#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"

#include "plot/core/valuelistrows.h"
#include "plot/gui/mypunkt.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

void MyWidget::alleWerteAnzeigen()
{
    if (ui.listWidget->count() == 0)
        return;
    ui.listWidget->show();
    ui.label->setText(QString::number(store.n) + QStringLiteral(" Messwerte"));
    ui.label->show();
    emit plotController->valueListShown();
}

void MyWidget::alleWerteAusblenden()
{
    ui.listWidget->hide();
    ui.label->hide();
}

void MyWidget::rebuildValueList()
{
    ui.listWidget->addRows(valueRows(store, false));
}

void MyWidget::hideWerte_inListWidget_einausblenden()
{
    ui.listWidget->clear();
    ui.listWidget->addRows(valueRows(store, true));
}

void MyWidget::in_list_click()
{
    // Lines only: switch to points with lines; its toggled signal redraws.
    if (ui.rB_LinienKurve->isChecked())
        ui.rB_PunkteLinienKurve->setChecked(true);
    const auto item = ui.listWidget->item(ui.listWidget->currentRow());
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
