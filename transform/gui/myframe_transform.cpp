// Dialog slots of the value conversions and deletions: they read their
// fields and hand the numbers to the main window.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "transform/core/conversions.h"
#include "transform/core/valuedeletion.h"
#include "transform/gui/transformdialogs.h"

#include <QLineEdit>
#include <QMessageBox>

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
    // The conversion may have been asked for before the values went away.
    if (!mainWindow || !named.ok || mainWindow->store.isEmpty() || mainWindow->store.curveCount >= 2) {
        delete_objekt();
        return;
    }
    const QString text = fieldText(this, TransformDialogNames::valueEdit);
    double number = 0;
    if (transform::takesNumber(named.kind)) {
        const transform::TypedNumber typed = transform::readConversionNumber(text);
        if (!typed.ok) {
            // A factor or summand that is no number would wipe out the values:
            // the dialog stays for a new entry.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Falsche Eingabe"),
                            transform::notANumberText(text), QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            if (auto *edit = findChild<QLineEdit *>(QLatin1String(TransformDialogNames::valueEdit))) {
                edit->selectAll();
                edit->setFocus();
            }
            return;
        }
        number = typed.value;
    }
    mainWindow->transform.conversionValue = number;
    MyWidget *w = mainWindow;
    delete_objekt();
    w->applyConversion(named.kind, named.axis, number, text);
}

void MyFrame::ok_loeschBereich()
{
    if (!mainWindow)
        return;
    hide();
    mainWindow->deleteValueRange(transform::readBound(fieldText(this, TransformDialogNames::lowerEdit)),
                                 transform::readBound(fieldText(this, TransformDialogNames::upperEdit)));
}
