// The point size dialog "Messpunktgröße".
#include "app/gui/mywidget.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "plot/core/numberformat.h"

#include <QComboBox>
#include <QPushButton>

// Opens the point size dialog in place of one still open. The size itself changes only in
// ok_radius().
void MyWidget::radius_groesse()
{
    if (pointSizeDialog)
        pointSizeDialog->close();
    auto *f = new MyFrame(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Messpunktgröße"));
    f->setFixedSize(320, 160);
    f->centreOverMainWindow();

    addLabel(f, QStringLiteral("aktuelle Messpunktgröße: %1").arg(formatGeneral(pointDiameter))
                    + QStringLiteral("\n\n") + QStringLiteral("neue Größe auswählen: "),
             QRect(25, 20, 190, 50));
    auto *combo = new QComboBox(f);
    // ok_radius() finds the box by this name; both places have to be changed together.
    combo->setObjectName(QStringLiteral("cB_radius"));
    combo->setGeometry(220, 50, 50, 25);
    combo->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                     QStringLiteral("8"), QStringLiteral("10")});
    // Start at the current size, so "übernehmen" alone changes nothing.
    const int current = combo->findText(formatGeneral(pointDiameter));
    // findText() gives -1 for a size not in the list, such as 7; the box then stays on its first
    // entry, 4.
    if (current >= 0)
        combo->setCurrentIndex(current);

    connect(addButton(f, QStringLiteral("übernehmen"), QRect(185, 105, 110, 25)),
            &QPushButton::clicked, this, &MyWidget::ok_radius);
    connect(addButton(f, QStringLiteral("abbrechen"), QRect(35, 105, 110, 25)),
            &QPushButton::clicked, f, &MyFrame::schliesse_fueber);

    pointSizeDialog = f;
    f->show();
}

// Takes over the chosen size and closes the dialog. Points get their diameter when they are
// created, so those already in the plot keep theirs until the next redraw.
void MyWidget::ok_radius()
{
    if (!pointSizeDialog)
        return;
    if (auto *combo = pointSizeDialog->findChild<QComboBox *>(QStringLiteral("cB_radius"))) {
        bool ok = false;
        const double d = combo->currentText().toDouble(&ok);
        // Only a positive number is accepted; with anything else the old size stays and the dialog
        // still closes.
        if (ok && d > 0)
            pointDiameter = d;
    }
    pointSizeDialog->schliesse_fueber();
}
