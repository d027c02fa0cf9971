// Dialog slots of the curve evaluations.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "evaluation/core/boundselection.h"
#include "evaluation/gui/evaluationwindows.h"
#include "plot/gui/curvedialogs.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

void MyFrame::Ok_geklickt()
{
    MyWidget *w = mainWindow;
    // Only the dialog the evaluation currently holds may answer; any other frame is ignored.
    if (!w || w->evaluation.dialog != this)
        return;
    auto *edit = findChild<QLineEdit *>(QLatin1String(EvaluationNames::count));
    if (!edit)
        return;
    const CountInput in = parseEvaluationCount(edit->text(), w->evaluation.dialogKind);
    // A wrong count leaves dialog and evaluation state as they are, so the user can simply type
    // again.
    if (!in.valid) {
        QMessageBox::warning(this, QStringLiteral("Falsche Eingabe"), QStringLiteral("Eingabe wiederholen (1-3)"));
        edit->clear();
        edit->setFocus();
        return;
    }
    auto checked = [this](const char *name) {
        const auto *b = findChild<QRadioButton *>(QLatin1String(name));
        // The area dialog has no yes/no buttons, so both answers are false there.
        return b && b->isChecked();
    };
    // May run the whole evaluation at once if enough points were clicked while the dialog was
    // open.
    w->evaluationCountAccepted(in.count, checked(EvaluationNames::equivalenceYes),
                               checked(EvaluationNames::equationsYes));
    // Accepted, not rejected: the points keep their click mode.
    accept();
    // Deferred, because the button whose click is being handled belongs to this frame.
    deleteLater();
}

void MyFrame::ok_aep_kurve()
{
    MyWidget *w = mainWindow;
    const int k = checkedCurve(this);
    if (!w || (k != 1 && k != 2))
        return;
    (k == 1 ? w->evaluation.state.curve1Chosen : w->evaluation.state.curve2Chosen) = true;
    w->showSlopeEvaluation(k);
}
