// Dialog slots of the value conversions and deletions: they read their
// fields and hand the numbers to the main window.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "transform/core/conversions.h"
#include "transform/core/valuedeletion.h"
#include "transform/gui/transformdialogs.h"

#include <QLineEdit>

namespace {

QString fieldText(const MyFrame *frame, const char *name)
{
    const auto *edit = frame->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QString();
}

} // namespace

void MyFrame::ok_XY_umrechnen()
{
    const transform::NamedConversion named = transform::conversionByName(conversionKindName);
    if (!mainWindow || !named.ok)
        return;
    // The conversion may have been asked for before the values went away.
    if (mainWindow->store.isEmpty() || mainWindow->store.curveCount >= 2)
        return;
    const QString text = fieldText(this, TransformDialogNames::valueEdit);
    // A point is the decimal separator; text that is no number gives 0.
    const double number = text.toDouble();
    mainWindow->transform.conversionValue = number;
    mainWindow->applyConversion(named.kind, named.axis, number, text);
}

void MyFrame::ok_loeschBereich()
{
    if (!mainWindow)
        return;
    hide();
    mainWindow->deleteValueRange(transform::readBound(fieldText(this, TransformDialogNames::lowerEdit)),
                                 transform::readBound(fieldText(this, TransformDialogNames::upperEdit)));
}
