// Dialog slots of the unit captions and the curve choice.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/curvedialogs.h"
#include "plot/gui/mylabel.h"

#include <QLineEdit>

void MyFrame::ok_XY_einheiten()
{
    if (!mainWindow)
        return;
    const auto *xEdit = findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitX));
    const auto *yEdit = findChild<QLineEdit *>(QLatin1String(CurveDialogNames::unitY));
    if (!xEdit || !yEdit)
        return;
    MyWidget *w = mainWindow;
    MyLabel *clicked = w->lastClickedLabel;
    if (!clicked)
        return;
    if (clicked == w->xUnitLabel || clicked == w->yUnitLabel) {
        w->xUnitLabel->setText(colouredUnit(xEdit->text(), QStringLiteral("darkblue")));
        w->yUnitLabel->setText(colouredUnit(yEdit->text(), QStringLiteral("darkblue")));
    } else if (w->xUnitLabel2 && w->yUnitLabel2
               && (clicked == w->xUnitLabel2 || clicked == w->yUnitLabel2)) {
        w->xUnitLabel2->setText(colouredUnit(xEdit->text(), QStringLiteral("darkgreen")));
        w->yUnitLabel2->setText(colouredUnit(yEdit->text(), QStringLiteral("darkgreen")));
    }
}

void MyFrame::ok_kurvehide()
{
    const int k = checkedCurve(this);
    if (k > 0 && mainWindow)
        mainWindow->hideCurve(k);
}

void MyFrame::ok_loeschKurve()
{
    const int k = checkedCurve(this);
    if (k > 0 && mainWindow)
        mainWindow->deleteCurve(k);
}
