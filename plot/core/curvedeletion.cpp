/*
 * Picks the wording and buttons of the deletion question from the curve count and the two-channel
 * flag, and returns them as plain data without touching the curves. Each button pairs its text
 * with the answer it stands for, and the cancelling button comes last in every case.
 */
#include "plot/core/curvedeletion.h"

CurveDeletionQuestion curveDeletionQuestion(int curveCount, bool firstCurveTwoChannel)
{
    CurveDeletionQuestion q;
    const bool several = curveCount >= 2;
    // The two-channel flag has no effect below two curves, so a count of 0 or 1 gets the yes/no
    // question.
    q.twoChannel = several && firstCurveTwoChannel;
    if (!several) {
        q.title = QStringLiteral("Messkurve löschen");
        q.text = QStringLiteral("Soll die Messkurve gelöscht werden?");
        q.buttons = {{QStringLiteral("nein"), CurveDeletionAnswer::Keep},
                     {QStringLiteral("ja"), CurveDeletionAnswer::DeleteAll}};
    } else if (!q.twoChannel) {
        q.title = QStringLiteral("Messkurven löschen");
        q.text = QStringLiteral("Sollen alle Messkurven gelöscht werden,")
            + QStringLiteral("\nkeine Kurve oder eine bestimmte Kurve?");
        q.buttons = {{QStringLiteral("eine Kurve"), CurveDeletionAnswer::ChooseOne},
                     {QStringLiteral("keine Kurve"), CurveDeletionAnswer::Keep},
                     {QStringLiteral("alle Kurven"), CurveDeletionAnswer::DeleteAll}};
    } else {
        q.title = QStringLiteral("Messkurven löschen");
        q.text = QStringLiteral("Sollen beide Messkurven gelöscht werden?");
        q.buttons = {{QStringLiteral("ja"), CurveDeletionAnswer::DeleteAll}};
    }
    q.buttons.append({QStringLiteral("Abbruch"), CurveDeletionAnswer::Cancel});
    return q;
}
