#include "measurement/gui/largedisplay.h"

#include "app/gui/myframe.h"

#include <QLabel>
#include <QLCDNumber>

namespace {

QLCDNumber *makeDigits(QWidget *parent, int digits)
{
    auto *lcd = new QLCDNumber(digits, parent);
    lcd->setSmallDecimalPoint(true);
    lcd->setMode(QLCDNumber::Dec);
    lcd->setFrameShape(QFrame::NoFrame);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    return lcd;
}

QLabel *makeUnitLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPixelSize(38);
    l->setFont(f);
    return l;
}

} // namespace

LargeDisplay::LargeDisplay(MyWidget *mainWindow)
{
    window = new MyFrame(mainWindow);
    window->setObjectName(QStringLiteral("grossanzeige"));
    window->setWindowTitle(QStringLiteral("Messwert - Großanzeige"));
    window->forwardsRunKeys = true;
    y = makeDigits(window, 5);
    x = makeDigits(window, 4);
    x->setObjectName(QStringLiteral("lcdNum_Xwert"));
    y2 = makeDigits(window, 5);
    x2 = makeDigits(window, 4);
    yUnit = makeUnitLabel(window);
    xUnit = makeUnitLabel(window);
    y2Unit = makeUnitLabel(window);
    x2Unit = makeUnitLabel(window);
    window->hide();
}

LargeDisplay::~LargeDisplay()
{
    delete window.data();
}

void LargeDisplay::layOut(bool twoChannels)
{
    if (!twoChannels) {
        y->setGeometry(270, 110, 391, 171);
        x->setGeometry(445, 302, 221, 71);
        yUnit->setGeometry(270 + 391 + 10, 190, 140, 80);
        xUnit->setGeometry(445 + 221 + 10, 328, 140, 60);
        for (QWidget *w : {static_cast<QWidget *>(y2), static_cast<QWidget *>(x2),
                           static_cast<QWidget *>(y2Unit), static_cast<QWidget *>(x2Unit)})
            w->hide();
        return;
    }
    y->setGeometry(270, 5, 450, 100);
    x->setGeometry(445, 115, 220, 71);
    y2->setGeometry(270, 285, 450, 100);
    x2->setGeometry(445, 395, 220, 71);
    yUnit->setGeometry(730, 55, 140, 60);
    xUnit->setGeometry(675, 142, 140, 60);
    y2Unit->setGeometry(730, 335, 140, 60);
    x2Unit->setGeometry(675, 420, 140, 60);
    for (QWidget *w : {static_cast<QWidget *>(y2), static_cast<QWidget *>(x2),
                       static_cast<QWidget *>(y2Unit), static_cast<QWidget *>(x2Unit)})
        w->show();
}

bool LargeDisplay::isShown() const
{
    return window && window->isVisible();
}
