// Answers modal dialogs in widget tests: finds the active modal widget and
// presses a button by its text, as a user would.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace DialogHelper {

// Schedules a press on the button with `buttonText` in the next modal
// dialog that appears (polls for up to timeoutMs). Optionally inspects the
// dialog first (for example to read its text or fill a field).
void answerNextModal(const QString &buttonText,
                     std::function<void(QWidget *dialog)> inspect = {},
                     int timeoutMs = 5000);

// The active modal widget or the active popup/top-level dialog, if any.
QWidget *activeDialog();

// Presses the button with the given text inside `dialog`; returns false if none.
bool pressButton(QWidget *dialog, const QString &buttonText);

// The text of a QMessageBox (empty for other widgets).
QString messageText(QWidget *dialog);

} // namespace DialogHelper
