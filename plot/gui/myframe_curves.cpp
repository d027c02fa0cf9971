// Dialog slots of the unit captions and the curve choice.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "plot/gui/curvedialogs.h"

#include <QLineEdit>

void MyFrame::ok_XY_einheiten()
{
    // Only the open units dialog edits, and only the curve it was opened for.
    if (!mainWindow || mainWindow->curveDialogs.units != this)
        return;
    const auto *xEdit = findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitX));
    const auto *yEdit = findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitY));
    if (xEdit && yEdit)
        mainWindow->setCurveUnits(mainWindow->curveDialogs.unitsCurve, xEdit->text(), yEdit->text());
}

void MyFrame::ok_kurvehide()
{
    const int k = checkedCurve(this);
    if (k > 0 && mainWindow && mainWindow->curveChoiceAllows(this, CurveRequestKind::Hide, k))
        mainWindow->hideCurve(k);
}

void MyFrame::ok_loeschKurve()
{
    const int k = checkedCurve(this);
    if (k > 0 && mainWindow && mainWindow->curveChoiceAllows(this, CurveRequestKind::Delete, k))
        mainWindow->deleteCurve(k);
}
