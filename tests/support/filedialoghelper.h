// Answers the program's file dialogs in widget tests. The program uses the
// toolkit's own (non-native) QFileDialog, so the test finds it among the
// top-level widgets, chooses a file as a user would type it, and accepts.
#pragma once

#include <QString>
#include <functional>

class QFileDialog;

namespace FileDialogHelper {

// Schedules: in the next visible QFileDialog, select `path` (absolute, or
// relative to the dialog's directory) and accept. `inspect` sees the dialog
// first (title, preset name, filters).
void chooseInNextFileDialog(const QString &path,
                            std::function<void(QFileDialog *dialog)> inspect = {},
                            int timeoutMs = 5000);

// Schedules a cancel of the next visible QFileDialog.
void cancelNextFileDialog(std::function<void(QFileDialog *dialog)> inspect = {},
                          int timeoutMs = 5000);

// The visible file dialog, if any.
QFileDialog *visibleFileDialog();

} // namespace FileDialogHelper
