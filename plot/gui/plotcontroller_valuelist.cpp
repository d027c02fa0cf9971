// The value list beside the plot: its rows, the value count label, showing
// and hiding it, and a row click that shows where its value lies.
#include "plot/gui/plotcontroller.h"

#include "app/gui/shell.h"
#include "plot/core/valuelistrows.h"
#include "plot/gui/mypunkt.h"
#include "plot/gui/valuelist.h"

#include <QLabel>
#include <QRadioButton>

bool PlotController::noValuesNotice()
{
    if (m_ui.valueList->count() > 0)
        return false;
    m_shell.notice(QStringLiteral("Es liegen keine Messwerte vor!"),
                   QStringLiteral("Zuerst eine Datei mit Messwerten laden!"));
    return true;
}

void PlotController::alleWerteAnzeigen()
{
    if (m_ui.valueList->count() == 0)
        return;
    m_ui.valueList->show();
    m_ui.countLabel->setText(QString::number(m_store.n) + QStringLiteral(" Messwerte"));
    m_ui.countLabel->show();
    emit valueListShown();
}

void PlotController::alleWerteAusblenden()
{
    m_ui.valueList->hide();
    m_ui.countLabel->hide();
}

void PlotController::rebuildValueList()
{
    m_ui.valueList->addRows(valueRows(m_store, false));
}

void PlotController::hideWerte_inListWidget_einausblenden()
{
    m_ui.valueList->clear();
    m_ui.valueList->addRows(valueRows(m_store, true));
}

void PlotController::in_list_click()
{
    // Lines only: switch to points with lines; its toggled signal redraws.
    if (m_ui.linesStyle->isChecked())
        m_ui.pointsLinesStyle->setChecked(true);
    const auto item = m_ui.valueList->item(m_ui.valueList->currentRow());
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
